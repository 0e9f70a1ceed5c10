#pragma once
// 输 出: the calculation book of the case in the basis it names, handed to the engineer.

#include "calc/calculate_command.h"
#include "calc/input/text_limits.h"
#include "report/output_outcome.h"
#include "report/report_writer.h"

namespace glassfin {

OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& writer);

} // namespace glassfin
