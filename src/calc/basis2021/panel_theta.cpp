#include "calc/basis2021/panel_theta.h"
#include "calc/codes/clauses.h"

#include "calc/codes/panel_rules.h"

namespace glassfin::basis2021 {
namespace {

namespace rules = panel_rules;

auto thetaOf(auto build, Symbol load, double qk, double a, Symbol t, double thickness,
             Digits digits) {
    return rules::thetaFormula(build, rules::perSquareMillimetre(build, load, qk),
                               rules::spanFormula(build, a),
                               build.named(t, build.number(thickness), digits));
}

} // namespace

double panelTheta(double qk, double a, double thickness) {
    return thetaOf(formula::numbers, {"q", "k"}, qk, a, {"t"}, thickness, Digits::given).value();
}

Working panelThetaWorking(Symbol theta, Symbol load, double qk, double a, Symbol t,
                          double thickness, Digits digits) {
    return formula::working(theta, clause(ClauseId::jgj102_6_1_2_3),
                            thetaOf(formula::terms, load, qk, a, t, thickness, digits));
}

} // namespace glassfin::basis2021
