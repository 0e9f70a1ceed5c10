#pragma once
// What the chapters of the design conditions share: how a factor, an input and a worked
// value print, and the check or the clause's requirement of a record.

#include "report/basis2021/book_sections.h"

#include <string>
#include <string_view>

namespace glassfin::book2021 {

// A value of the engine with three decimals, or a dash where none could be held.
book::RichText workedValue(double x);
// A factor with at least one decimal, as the codes print them ("1.0", "1.1").
std::string factorText(double x);
// An input as the engineer gave it, within a text.
std::string givenText(double x);
// The check of a record, or the clause's requirement when its input is not given.
void writeRecordOrRequirement(book::Book& b, const Case& c, CheckId id,
                              const book::RichText& demand, const book::RichText& capacity,
                              std::string_view requirement);

} // namespace glassfin::book2021
