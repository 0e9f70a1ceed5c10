/*
 * Takes the thinnest glass of a panel from the input and compares it with the minimum thicknesses:
 * advisory for the panel, and an ordinary check for a laminated ply.
 */
#include "panel_minimums_2021.h"

#include "design_input.h"

#include <algorithm>

namespace glassfin {

PanelMinimums2021 panelMinimums2021(const DesignInput& input) {
    PanelMinimums2021 m;
    // The thinner pane decides: with t1 = 8 and t2 = 6, both records use 6.
    m.thinnestPane = input.isTwoPane ? std::min(input.t1, input.t2) : input.t;
    if (input.isLaminated) {
        m.thinnerPly = m.thinnestPane;
    }
    return m;
}

void PanelMinimums2021::appendRecords(std::vector<CheckRecord>& records) const {
    constexpr std::string_view clause = "JGJ102-2003 7.2.1";
    records.push_back(advisoryRecord("panel_thickness", "大片玻璃厚度", clause,
                                     advisedPanelThickness2021, thinnestPane));
    if (thinnerPly) {
        records.push_back(checkRecord("laminated_ply", "夹层玻璃单片厚度", clause,
                                      minimumLaminatedPly2021, *thinnerPly));
    }
}

} // namespace glassfin
