#pragma once
// 二、大片玻璃强度校核, items 1 and 2: the seismic action and the load combination.

#include "calc/basis2003/seismic_action.h"
#include "calc/basis2003/wind_load.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

void writeSeismicSection(ReportWriter& w, const DesignInput& input, const basis2003::WindLoad& wind,
                         const basis2003::SeismicLoad& load);

} // namespace glassfin::report2003
