#include "form/fit_text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace glassfin::form {
namespace {

// The width the edit field gives its text: the style's field, less the line edit's margins.
int textRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.rect = QRect(QPoint(0, 0), list->size());
    QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, list);
    constexpr int lineEditMargins = 2 * 2; // QLineEdit's own horizontal margin on each side
    return field.width() - lineEditMargins;
}

int widestEntry(const QComboBox* list, const QFont& font) {
    QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    }
    return widest;
}

} // namespace

void fitEntriesToList(QComboBox* list) {
    int room = textRoom(list);
    QFont font = list->font();
    while (widestEntry(list, font) > room && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    if (font != list->font()) {
        list->setFont(font);
    }
}

} // namespace glassfin::form
