#include "calc/basis2021/panel_minimums.h"
#include "calc/codes/clauses.h"

#include "calc/input/design_input.h"

namespace glassfin::basis2021 {

void appendPanelMinimums(const DesignInput& input, CheckList& records) {
    constexpr std::string_view cited = clause(ClauseId::jgj102_7_2_1);
    double thinnest = thinnestPane(input);
    records.push_back(
        advisoryRecord(CheckId::panelThickness, cited, advisedPanelThickness, thinnest));
    if (input.isLaminated) {
        records.push_back(checkRecord(CheckId::laminatedPly, cited, minimumLaminatedPly, thinnest));
    }
}

} // namespace glassfin::basis2021
