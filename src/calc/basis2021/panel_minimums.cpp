#include "calc/basis2021/panel_minimums.h"

#include "calc/input/design_input.h"

namespace glassfin {

void appendPanelMinimums2021(const DesignInput& input, std::vector<CheckRecord>& records) {
    constexpr std::string_view clause = "JGJ102-2003 7.2.1";
    double thinnest = thinnestPane(input);
    records.push_back(
        advisoryRecord(CheckId::panelThickness, clause, advisedPanelThickness, thinnest));
    if (input.isLaminated) {
        records.push_back(
            checkRecord(CheckId::laminatedPly, clause, minimumLaminatedPly, thinnest));
    }
}

} // namespace glassfin
