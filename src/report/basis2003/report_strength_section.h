#pragma once
// 二.3: the strength of the large panel, or of each of its panes.

#include "calc/basis2003/panel_strength.h"
#include "calc/basis2003/seismic_action.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

void writeStrengthSection(ReportWriter& w, const DesignInput& input,
                          const basis2003::SeismicLoad& load,
                          const basis2003::PanelStrength& strength);

} // namespace glassfin::report2003
