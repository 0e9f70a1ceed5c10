#pragma once
// Title, basic parameters, design basis and the ground roughness categories.

#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

void writeFrontMatter(ReportWriter& w, const DesignInput& input);

} // namespace glassfin::report2003
