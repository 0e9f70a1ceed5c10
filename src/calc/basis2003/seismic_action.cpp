#include "calc/basis2003/seismic_action.h"

#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

#include <cmath>

namespace glassfin::basis2003 {

std::optional<double> alphaMax(double intensity) {
    if (intensity == 6)
        return 0.04;
    if (intensity == 7)
        return 0.08;
    if (intensity == 8)
        return 0.16;
    return std::nullopt;
}

SeismicLoad seismicAction(double intensity, std::string_view panelKind, double t, double t1,
                          double t2, double Wk, double W) {
    SeismicLoad load;
    load.alphaMax = alphaMax(intensity);
    load.GAK = glassUnitWeight * t;
    load.qEAk = betaE * load.alphaMax.value_or(0) * load.GAK / 1000;
    load.qEA = seismicPartialFactor * load.qEAk;
    load.qk = Wk + seismicCombinationFactor * load.qEAk;
    load.q = W + seismicCombinationFactor * load.qEA;

    double t1Cubed = std::pow(t1, 3);
    double t2Cubed = std::pow(t2, 3);
    double cubes = t1Cubed + t2Cubed;
    if (panelKind == kinds::laminated) {
        load.q1 = load.q * t1Cubed / cubes;
    } else if (panelKind == kinds::insulating) {
        load.q1 = outerPaneShare * load.q * t1Cubed / cubes;
    }
    if (load.q1) {
        load.q2 = heldToFourDecimals(load.q * t2Cubed / cubes);
    }
    return load;
}

std::optional<std::string_view> SeismicLoad::outOfRange() const {
    return firstOutOfRange({{"GAK", GAK},
                            {"qEAk", qEAk},
                            {"qEA", qEA},
                            {"qk", qk},
                            {"q", q},
                            {"q1", q1.value_or(0)},
                            {"q2", q2.value_or(0)}});
}

} // namespace glassfin::basis2003
