#include "calc/basis2003/calculation.h"

#include "calc/text/numbers.h"

namespace glassfin {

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

std::optional<double> askFinWidth(Dialogs& dialogs, const Prompt& prompt,
                                  std::string_view decimalPoint) {
    while (true) {
        auto answer = dialogs.prompt(prompt);
        if (!answer) {
            return std::nullopt;
        }
        auto width = localeNumber(*answer, decimalPoint);
        if (width && *width > 0) {
            return width;
        }
    }
}

} // namespace glassfin
