/*
 * Declares the writer that turns finished stiffness and allowable-span results into report rows on
 * the ReportWriter it is handed.
 */
#pragma once
// 二.4 and 二.5: the panel's stiffness and the allowable span.

#include "calc/basis2003/allowable_span.h"
#include "calc/basis2003/panel_stiffness.h"
#include "calc/basis2003/panel_strength.h"
#include "calc/basis2003/wind_load.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

// The results must all come from one case: the deflection row alone combines Wk, D and eta from
// three of them.
void writeStiffnessAndSpanSection(ReportWriter& w, const DesignInput& input,
                                  const basis2003::WindLoad& wind,
                                  const basis2003::PanelStrength& strength,
                                  const basis2003::PanelStiffness& stiffness,
                                  const basis2003::AllowableSpan& span);

} // namespace glassfin::report2003
