#include "calc/basis2021/pane_stress.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/panel_theta.h"
#include "calc/codes/panel_rules.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;
namespace rules = panel_rules;

auto stressFormula(auto build, double q, double a, double eta, double t, const PaneSymbols& s) {
    return rules::bendingStressFormula(
        build, rules::perSquareMillimetre(build, {"q", s.pane}, q), rules::spanFormula(build, a),
        build.worked({"η", s.pane}, eta), build.given({"t", s.pane}, t));
}

} // namespace

PaneSymbols paneSymbols(std::size_t paneCount, std::size_t pane) {
    if (paneCount == 1) {
        return {"", "k", "Ek"};
    }
    return pane == 0 ? PaneSymbols{"1", "k1", "Ek1"} : PaneSymbols{"2", "k2", "Ek2"};
}

double paneStress(double q, double a, double eta, double thickness) {
    return stressFormula(f::numbers, q, a, eta, thickness, {}).value();
}

PaneStressWorking paneStressWorking(const PaneStress& p, double a, const PaneSymbols& s) {
    return {
        panelThetaWorking({"θ", s.pane}, {"q", s.k}, p.qk, a, {"t", s.pane}, p.t, Digits::given),
        reductionWorking({"η", s.pane}, {"θ", s.pane}, p.theta),
        f::working({"σ", s.pane},
                   "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_6_1_2_1)) + ", " +
                       std::string(clauseNumber(ClauseId::jgj102_7_2_2)),
                   stressFormula(f::terms, p.q, a, p.eta, p.t, s)),
    };
}

} // namespace glassfin::basis2021
