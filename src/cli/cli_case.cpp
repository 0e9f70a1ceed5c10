/*
 * Answers the first prompt with the case's Lbxz, else the prompt's default, and later ones with no
 * value.
 */
#include "cli/cli_case.h"

namespace glassfin::cli {

std::optional<std::string> CaseDialogs::prompt(const Prompt& p) {
    if (asked_++ > 0) {
        return std::nullopt;
    }
    return Lbxz_ ? *Lbxz_ : p.defaultAnswer;
}

} // namespace glassfin::cli
