#include "calc/basis2021/support_height.h"
#include "calc/codes/clauses.h"

#include "calc/input/design_input.h"

#include <algorithm>

namespace glassfin::basis2021 {

std::optional<double> allowedStandingHeight(double thickness) {
    std::optional<double> allowed;
    for (const StandingHeightBand& band : standingHeightBands) {
        if (thickness >= band.fromThickness) {
            allowed = band.maxHeight;
        }
    }
    return allowed;
}

double standingGlassThickness(const DesignInput& input) {
    double fin = input.isLaminatedFin ? std::min(input.finT1, input.finT2) : input.lt;
    return std::min(thinnestPane(input), fin);
}

SupportHeight supportHeight(const DesignInput& input) {
    SupportHeight s;
    s.thickness = standingGlassThickness(input);
    s.allowedHeight = allowedStandingHeight(s.thickness);
    s.b = input.b;
    return s;
}

CheckRecord SupportHeight::record() const {
    double capacity = allowedHeight.value_or(standingHeightBands.front().maxHeight);
    CheckRecord r =
        checkRecord(CheckId::supportHeight, clause(ClauseId::jgj102_7_1_1), b, capacity);
    if (!allowedHeight) {
        // Within the table's least limit the table does not say; above it the glass is too
        // tall whatever its thickness.
        r.verdict = b <= capacity ? Verdict::notCovered : Verdict::fails;
    }
    return r;
}

} // namespace glassfin::basis2021
