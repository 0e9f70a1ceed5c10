#pragma once
// Minimum thicknesses of the panel glass (JGJ102-2003 7.2.1).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"

#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// panel_thickness (advisedPanelThickness / thinnest pane, advisory); laminated_ply
// (minimumLaminatedPly / thinner ply) for a laminated panel; both in codes/jgj102.h.
void appendPanelMinimums(const DesignInput& input, CheckList& records);

} // namespace glassfin::basis2021
