#pragma once
// 二.3: the strength of the large panel, or of each of its panes.

#include "calc/design_input.h"
#include "calc/panel_strength.h"
#include "calc/seismic_action.h"
#include "report_writer.h"

namespace glassfin::report {

void writeStrengthSection(ReportWriter& w, const DesignInput& input, const SeismicLoad& load,
                          const PanelStrength& strength);

} // namespace glassfin::report
