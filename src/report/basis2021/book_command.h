#pragma once
// 输 出 in the 2021 basis: the calculation book, written whole.

#include "calc/calculate_command.h"
#include "report/output_outcome.h"
#include "report/report_writer.h"

namespace glassfin::book2021 {

// The book of a case of the 2021 basis: written whole, and handed over only when the case
// has run to its end (a reviewer signs no half book). The caller has checked the lists.
OutputOutcome writeBook(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                        ReportWriter& writer);

} // namespace glassfin::book2021
