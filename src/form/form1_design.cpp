// 计算 → 自动选型…: the form's case searched over the build-up catalogue, and the option
// chosen filled into the fields as if typed.

#include "form/design_dialog.h"
#include "form/form1.h"
#include "form/utf8_text.h"

#include <QComboBox>

namespace glassfin::form {

void Form1::openDesignDialog(const FieldSource& fields) {
    std::optional<AdoptedDesign> adopted = chooseDesign(fields, this);
    if (!adopted) {
        return; // 取消: nothing changes
    }
    const AdoptedDesign& chosen = *adopted;
    for (const BuildUpKey& key : chosen.keys) {
        if (auto* list = qobject_cast<QComboBox*>(fieldWidget(key.field))) {
            list->setCurrentText(fromUtf8(key.text));
        }
    }
    // As if the kinds were chosen from their lists: the second ply follows them.
    panelKindChosen();
    finKindChosen();
    if (auto* offering = dynamic_cast<OfferedWidthDialogs*>(dialogs_.get())) {
        offering->offer(chosen.hr);
    } else {
        dialogs_ = std::make_unique<OfferedWidthDialogs>(std::move(dialogs_), chosen.hr);
    }
}

} // namespace glassfin::form
