#pragma once
// Minimum thicknesses of the panel glass (JGJ102-2003 7.2.1).

#include "check_record.h"

#include <optional>
#include <vector>

namespace glassfin {

struct DesignInput;

inline constexpr double advisedPanelThickness2021 = 10; // mm, 不宜小于, JGJ102-2003 7.2.1
inline constexpr double minimumLaminatedPly2021 = 8;    // mm, 不应小于, JGJ102-2003 7.2.1

struct PanelMinimums2021 {
    double thinnestPane = 0;          // mm
    std::optional<double> thinnerPly; // mm, laminated panels only

    // panel_thickness (10 / t, advisory); laminated_ply (8 / ply) for a laminated panel.
    void appendRecords(std::vector<CheckRecord>& records) const;
};

PanelMinimums2021 panelMinimums2021(const DesignInput& input);

} // namespace glassfin
