#include "case/case_field_source.h"

namespace glassfin {

std::string_view CaseFieldSource::text(Field field) const {
    const auto& given = fields_.text(field);
    return given ? std::string_view(*given) : startValue(field);
}

std::optional<std::string> CaseFieldSource::siteTableCity(Field field) const {
    return tableCityOf(fields_.cityRecord ? &*fields_.cityRecord : nullptr, field, text(field));
}

} // namespace glassfin
