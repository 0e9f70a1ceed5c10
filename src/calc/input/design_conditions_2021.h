#pragma once
// The design conditions of the 2021 basis read from the fields.

#include "calc/input/condition_entries_2021.h"
#include "calc/input/field_source.h"
#include "calc/input/messages.h"

#include <optional>
#include <string_view>

namespace glassfin {

std::string_view safetyGradeText(SafetyGrade grade);
std::string_view topographyText(Topography topography);

// Reads every condition; a list text that is none of its entries, a number that is none or
// lies outside its bounds, stops naming the field. 酸性 sealant on coated glass breaks
// JGJ102-2003 3.1.4 and stops as a rule.
std::optional<InputStop> readDesignConditions2021(const FieldSource& fields,
                                                  DesignConditions2021& conditions);

} // namespace glassfin
