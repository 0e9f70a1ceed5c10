#include "case/case_field_source.h"

namespace glassfin {

std::string_view CaseFieldSource::text(Field field) const {
    const auto& given = fields_.text(field);
    return given ? std::string_view(*given) : startValue(field);
}

} // namespace glassfin
