#include "calc/basis2003/calculation.h"

#include "calc/text/numbers.h"

namespace glassfin::basis2003 {

std::variant<PanelCalculation, InputStop> calculatePanel(const DesignInput& input) {
    PanelCalculation c;
    c.wind = windLoad(input.W0, input.Z, terrainCategory(input.terrain));
    if (auto symbol = c.wind.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    c.seismic = seismicAction(input.intensity, input.panelKind, input.t, input.t1, input.t2,
                              c.wind.Wk, c.wind.W);
    if (auto symbol = c.seismic.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    c.strength = panelStrength(input, c.seismic);
    if (auto symbol = c.strength.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    c.stiffness = panelStiffness(input, c.wind.Wk, c.strength.E, c.strength.eta);
    if (auto symbol = c.stiffness.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    c.span = allowableSpan(input, c.wind.Wk);
    if (auto symbol = c.span.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    return c;
}

} // namespace glassfin::basis2003
