#include "case/case_dialogs.h"

namespace glassfin {

std::optional<std::string> CaseDialogs::prompt(const Prompt& p) {
    if (asked_++ > 0) {
        return std::nullopt;
    }
    return hr_ ? *hr_ : p.defaultAnswer;
}

} // namespace glassfin
