#include "calc/basis2021/panel_theta.h"

#include "calc/codes/panel_rules.h"

namespace glassfin {
namespace {

namespace rules = panel_rules;

auto thetaOf(Symbol load, double qk, double a, Symbol t, double thickness, Digits digits) {
    return rules::thetaFormula(rules::perSquareMillimetre(load, qk), rules::spanFormula(a),
                               formula::Named<formula::Value>{{}, t, {{}, thickness}, digits});
}

} // namespace

double panelTheta2021(double qk, double a, double thickness) {
    return thetaOf({"q", "k"}, qk, a, {"t"}, thickness, Digits::given).value();
}

Working panelThetaWorking2021(Symbol theta, Symbol load, double qk, double a, Symbol t,
                              double thickness, Digits digits) {
    return formula::working(theta, "JGJ102-2003 6.1.2-3",
                            thetaOf(load, qk, a, t, thickness, digits));
}

} // namespace glassfin
