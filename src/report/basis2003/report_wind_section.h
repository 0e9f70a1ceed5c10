#pragma once
// 一、风荷载计算: the wind load at the height of the design point, step by step.

#include "calc/basis2003/wind_load.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

void writeWindSection(ReportWriter& w, const DesignInput& input, const basis2003::WindLoad& wind);

} // namespace glassfin::report2003
