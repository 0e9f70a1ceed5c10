#include "calc/basis2021/panel_minimums.h"

#include "calc/input/design_input.h"

namespace glassfin {

void appendPanelMinimums2021(const DesignInput& input, std::vector<CheckRecord>& records) {
    constexpr std::string_view clause = "JGJ102-2003 7.2.1";
    double thinnest = thinnestPane(input);
    records.push_back(advisoryRecord("panel_thickness", "大片玻璃厚度", clause,
                                     advisedPanelThickness2021, thinnest));
    if (input.isLaminated) {
        records.push_back(checkRecord("laminated_ply", "夹层玻璃单片厚度", clause,
                                      minimumLaminatedPly2021, thinnest));
    }
}

} // namespace glassfin
