#pragma once
// 计 算: one complete design check of the case, its verdicts written to the result panel.

#include "calc/case_run.h"
#include "calc/input/field_source.h"
#include "calc/interfaces/command_interfaces.h"

namespace glassfin {

using CalculateOutcome = CaseOutcome;

// `options.finWidth`: a width the case gives (a case file, a schedule row), never asked for.
CalculateOutcome calculate(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs,
                           WindowState& state, const CaseRunOptions& options = {});

} // namespace glassfin
