#pragma once
// The formulas of the wind load, the seismic action and the load combination.

#include "calc/input/design_input.h"
#include "report/report_writer.h"

#include <optional>

namespace glassfin::report2003 {

void writeFormulaExplanations(ReportWriter& w, const DesignInput& input,
                              std::optional<double> alphaMax);

} // namespace glassfin::report2003
