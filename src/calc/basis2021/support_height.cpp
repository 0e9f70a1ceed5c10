#include "calc/basis2021/support_height.h"
#include "calc/codes/clauses.h"

#include "calc/input/design_input.h"

#include <algorithm>

namespace glassfin {

std::optional<double> allowedStandingHeight2021(double thickness) {
    std::optional<double> allowed;
    for (const StandingHeightBand2021& band : standingHeightBands2021) {
        if (thickness >= band.fromThickness) {
            allowed = band.maxHeight;
        }
    }
    return allowed;
}

double standingGlassThickness2021(const DesignInput& input) {
    double fin = input.isLaminatedFin ? std::min(input.finT1, input.finT2) : input.lt;
    return std::min(thinnestPane(input), fin);
}

SupportHeight2021 supportHeight2021(const DesignInput& input) {
    SupportHeight2021 s;
    s.thickness = standingGlassThickness2021(input);
    s.allowedHeight = allowedStandingHeight2021(s.thickness);
    s.b = input.b;
    return s;
}

CheckRecord SupportHeight2021::record() const {
    double capacity = allowedHeight.value_or(standingHeightBands2021.front().maxHeight);
    CheckRecord r =
        checkRecord(CheckId::supportHeight, clause(ClauseId::jgj102_7_1_1), b, capacity);
    if (!allowedHeight) {
        // Within the table's least limit the table does not say; above it the glass is too
        // tall whatever its thickness.
        r.verdict = b <= capacity ? Verdict::notCovered : Verdict::fails;
    }
    return r;
}

} // namespace glassfin
