#include "calc/basis2021/panel_deflection.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/panel_theta.h"
#include "calc/codes/jgj102_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;
namespace rules = panel_rules;

auto rigidityOf(auto build, double te) {
    return rules::rigidityFormula(build, build.worked({"t", "e"}, te));
}

auto deflectionFormula(auto build, const PanelDeflection& d) {
    return build.constant({"μ"}, d.mu) * rules::perSquareMillimetre(build, {"w", "k"}, d.Wk) *
           f::power<4>(rules::spanFormula(build, d.a)) * build.worked({"η"}, d.eta) /
           build.worked({"D"}, d.D);
}

} // namespace

double flexuralRigidity(double te) {
    return rigidityOf(f::numbers, te).value();
}

PanelDeflection panelDeflection(const DesignInput& input, double Wk) {
    PanelDeflection d;
    d.a = input.a;
    d.Wk = Wk;
    d.t1 = input.isTwoPane ? input.t1 : input.t;
    d.t2 = input.isTwoPane ? input.t2 : 0;
    d.laminated = input.isLaminated;
    d.te = deflectionThickness(input);
    d.D = flexuralRigidity(d.te);
    d.theta = panelTheta(Wk, input.a, d.te);
    d.eta = reductionFactor(d.theta);
    d.df = deflectionFormula(f::numbers, d).value();
    d.dfLim = panelDeflectionLimit(input.a);
    return d;
}

DeflectionWorking deflectionWorking(const PanelDeflection& d) {
    using f::working;
    Symbol te{"t", "e"};
    bool twoPanes = d.t2 > 0;
    return {
        twoPanes
            ? working(te,
                      d.laminated ? clause(ClauseId::jgj102_6_1_4) : clause(ClauseId::jgj102_6_1_5),
                      rules::equivalentThicknessFormula(f::terms, d.t1, d.t2, d.laminated))
            : working(te, clause(ClauseId::jgj102_6_1_3), f::worked({}, d.te)),
        working({"D"}, clause(ClauseId::jgj102_6_1_3_1), rigidityOf(f::terms, d.te)),
        panelThetaWorking({"θ"}, {"w", "k"}, d.Wk, d.a, te, d.te, Digits::worked),
        reductionWorking({"η"}, {"θ"}, d.theta),
        working({"d", "f"},
                "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_6_1_3_2)) + ", " +
                    std::string(clauseNumber(ClauseId::jgj102_7_2_2)),
                deflectionFormula(f::terms, d)),
        working({"d", "f,lim"}, clause(ClauseId::jgj102_7_2_3),
                rules::deflectionLimitFormula(f::terms, d.a)),
    };
}

std::optional<std::string_view> PanelDeflection::outOfRange() const {
    return firstOutOfRange({{"te", te}, {"D", D}, {"θ", theta}, {"df", df}, {"df_lim", dfLim}});
}

CheckRecord PanelDeflection::record() const {
    return checkRecord(CheckId::panelDeflection, clause(ClauseId::jgj102_7_2_3), df, dfLim);
}

} // namespace glassfin::basis2021
