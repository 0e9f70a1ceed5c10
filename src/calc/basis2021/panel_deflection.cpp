#include "calc/basis2021/panel_deflection.h"

#include "calc/basis2021/panel_theta.h"
#include "calc/basis2021/powers.h"
#include "calc/codes/jgj102_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

namespace glassfin {

double flexuralRigidity2021(double te) {
    return elasticModulus * cube(te) / (12 * (1 - square(poissonRatio)));
}

PanelDeflection2021 panelDeflection2021(const DesignInput& input, double Wk) {
    PanelDeflection2021 d;
    d.te = deflectionThickness(input);
    d.D = flexuralRigidity2021(d.te);
    d.theta = panelTheta2021(Wk, input.a, d.te);
    d.eta = reductionFactor(d.theta);
    d.df = d.mu * (Wk / 1000) * fourthPower(1000 * input.a) * d.eta / d.D;
    d.dfLim = panelDeflectionLimit(input.a);
    return d;
}

std::optional<std::string_view> PanelDeflection2021::outOfRange() const {
    return firstOutOfRange({{"te", te}, {"D", D}, {"θ", theta}, {"df", df}, {"df_lim", dfLim}});
}

CheckRecord PanelDeflection2021::record() const {
    return checkRecord(CheckId::panelDeflection, "JGJ102-2003 7.2.3", df, dfLim);
}

} // namespace glassfin
