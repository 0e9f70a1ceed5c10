#include "cli/cli_case.h"

namespace glassfin::cli {

std::string_view CaseFieldSource::text(Field field) const {
    const auto& given = fields_.text(field);
    return given ? std::string_view(*given) : startValue(field);
}

std::optional<std::string> CaseDialogs::prompt(const Prompt& p) {
    if (asked_++ > 0) {
        return std::nullopt;
    }
    return Lbxz_ ? *Lbxz_ : p.defaultAnswer;
}

} // namespace glassfin::cli
