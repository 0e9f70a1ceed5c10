#pragma once
// 输 出 in the 2003 basis: the calculation report 全玻幕墙设计计算书, typed into a new document.

#include "calc/calculate_command.h"
#include "report/output_outcome.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

// Reads the case anew from `fields`, whose lists the caller has checked; only the fin width
// carries over from the last calculation, through `state`, and is asked for while it is not
// greater than 0.
OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& writer);

} // namespace glassfin::report2003
