#pragma once
// Minimum thicknesses of the panel glass (JGJ102-2003 7.2.1).

#include "calc/checks/check_record.h"

#include <vector>

namespace glassfin {

struct DesignInput;

inline constexpr double advisedPanelThickness2021 = 10; // mm, 不宜小于, JGJ102-2003 7.2.1
inline constexpr double minimumLaminatedPly2021 = 8;    // mm, 不应小于, JGJ102-2003 7.2.1

// panel_thickness (10 / thinnest pane, advisory); laminated_ply (8 / thinner ply) for a
// laminated panel.
void appendPanelMinimums2021(const DesignInput& input, std::vector<CheckRecord>& records);

} // namespace glassfin
