#pragma once
// 二.4 and 二.5: the panel's stiffness and the allowable span.

#include "calc/allowable_span.h"
#include "calc/design_input.h"
#include "calc/panel_stiffness.h"
#include "calc/panel_strength.h"
#include "calc/wind_load.h"
#include "report_writer.h"

namespace glassfin::report {

void writeStiffnessAndSpanSection(ReportWriter& w, const DesignInput& input, const WindLoad& wind,
                                  const PanelStrength& strength, const PanelStiffness& stiffness,
                                  const AllowableSpan& span);

} // namespace glassfin::report
