#include "calc/design/glass_weight.h"

#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"

#include <cmath>

namespace glassfin {

int finBlades(std::string_view finType) {
    return finTypeRule(finType).blades;
}

double wallGlassWeight(const DesignInput& input, double hr) {
    return wallGlassWeight(input, finBlades(input.finType), hr);
}

double wallGlassWeight(const DesignInput& input, int blades, double hr) {
    // The fins' glass spread over the wall, as a thickness in mm.
    double finThickness = blades * input.lt * hr / (1000 * input.a);
    return (input.t + finThickness) * glassUnitWeight / 1000;
}

double steppedFinDepth(double requiredWidth, double step) {
    double depth = std::ceil(requiredWidth / step) * step;
    // The quotient may round down past a whole step.
    return depth < requiredWidth ? depth + step : depth;
}

} // namespace glassfin
