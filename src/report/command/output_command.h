#pragma once
// 输 出: the calculation book of the case in the basis it names, handed to the engineer.

#include "calc/calculate_command.h"
#include "report/output_outcome.h"
#include "report/report_writer.h"

namespace glassfin {

// The longest project name, design organisation or project number the book lays out, in
// characters: far above any real one, and a cover and running head that still fit a page.
inline constexpr std::size_t bookTextLimit = 200;

OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& writer);

} // namespace glassfin
