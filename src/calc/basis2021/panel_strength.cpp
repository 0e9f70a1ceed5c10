#include "calc/basis2021/panel_strength.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

auto shareFormula(auto build, std::size_t pane, double t1, double t2) {
    auto thickness = [&](Symbol t, double value) { return f::power<3>(build.given(t, value)); };
    return thickness({"t", pane == 0 ? "1" : "2"}, pane == 0 ? t1 : t2) /
           (thickness({"t", "1"}, t1) + thickness({"t", "2"}, t2));
}

// The outer pane of insulating glass takes the wind directly, 1.1 times its share.
auto outerWindFormula(auto build, double r1, double wk) {
    return build.constant({}, outerPaneShare) * build.worked({"r", "1"}, r1) *
           build.worked({"w", "k"}, wk);
}

auto sharedFormula(auto build, const PaneSymbols& s, double r, Symbol load, double value) {
    return build.worked({"r", s.pane}, r) * build.worked(load, value);
}

// Each pane of insulating glass carries the earthquake of its own weight.
auto ownSeismicFormula(auto build, const PaneSymbols& s, double alphaMax, double t) {
    return build.constant({"β", "E"}, betaE) * build.worked({"α", "max"}, alphaMax) *
           build.number(glassUnitWeight) * build.given({"t", s.pane}, t) / build.number(1000);
}

} // namespace

PanelBuild panelBuild(const DesignInput& input) {
    if (!input.isTwoPane)
        return PanelBuild::single;
    return input.isLaminated ? PanelBuild::laminated : PanelBuild::insulating;
}

PanelStrength panelStrength(const DesignInput& input, Glass glass, const WindLoad& wind,
                            const SeismicLoad& seismic, double gamma0) {
    PanelStrength s;
    s.build = panelBuild(input);
    double wk = wind.Wk;
    double qEk = seismic.qEAk;
    s.a = input.a;
    s.wk = wk;
    s.qEk = qEk;
    s.alphaMax = seismic.alphaMax;
    s.gamma0 = gamma0;
    bool seismicCase = seismic.alphaMax > 0;
    auto loaded = [&](std::size_t i, double t, double wki, double qEki) {
        s.combined[i] = combinedPane(s.panes[i], t, glass, wki, qEki, input.a, gamma0, seismicCase);
    };
    if (s.build == PanelBuild::single) {
        loaded(0, input.t, wk, qEk);
        return s;
    }
    // Both builds part the load between the panes by their stiffness.
    double r1 = shareFormula(f::numbers, 0, input.t1, input.t2).value();
    double r2 = shareFormula(f::numbers, 1, input.t1, input.t2).value();
    PaneSymbols p1 = paneSymbols(2, 0);
    PaneSymbols p2 = paneSymbols(2, 1);
    if (s.build == PanelBuild::laminated) {
        loaded(0, input.t1, sharedFormula(f::numbers, p1, r1, {"w", "k"}, wk).value(),
               sharedFormula(f::numbers, p1, r1, {"q", "Ek"}, qEk).value());
        loaded(1, input.t2, sharedFormula(f::numbers, p2, r2, {"w", "k"}, wk).value(),
               sharedFormula(f::numbers, p2, r2, {"q", "Ek"}, qEk).value());
    } else {
        loaded(0, input.t1, outerWindFormula(f::numbers, r1, wk).value(),
               ownSeismicFormula(f::numbers, p1, seismic.alphaMax, input.t1).value());
        loaded(1, input.t2, sharedFormula(f::numbers, p2, r2, {"w", "k"}, wk).value(),
               ownSeismicFormula(f::numbers, p2, seismic.alphaMax, input.t2).value());
    }
    s.panes[0].share = r1;
    s.panes[1].share = r2;
    s.paneCount = 2;
    return s;
}

PaneWorking paneWorking(const PanelStrength& s, std::size_t i) {
    using f::working;
    const PaneStress& pane = s.panes[i];
    PaneSymbols names = paneSymbols(s.paneCount, i);
    PaneWorking w;
    if (s.paneCount == 2) {
        std::string_view clause = panelBuildClause(s.build);
        double t1 = s.panes[0].t;
        double t2 = s.panes[1].t;
        w.share = working({"r", names.pane}, clause, shareFormula(f::terms, i, t1, t2));
        Symbol wk{"w", names.k};
        Symbol qEk{"q", names.Ek};
        if (s.build == PanelBuild::laminated) {
            w.wk =
                working(wk, clause, sharedFormula(f::terms, names, pane.share, {"w", "k"}, s.wk));
            w.qEk = working(qEk, clause,
                            sharedFormula(f::terms, names, pane.share, {"q", "Ek"}, s.qEk));
        } else {
            w.wk = i == 0 ? working(wk, clause, outerWindFormula(f::terms, pane.share, s.wk))
                          : working(wk, clause,
                                    sharedFormula(f::terms, names, pane.share, {"w", "k"}, s.wk));
            w.qEk = working(qEk,
                            "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_3_4)) +
                                ", " + std::string(clauseNumber(ClauseId::jgj102_6_1_5)),
                            ownSeismicFormula(f::terms, names, s.alphaMax, pane.t));
        }
    }
    w.load = combinedLoadWorking(s.combined[i].governing, s.gamma0, pane.wk, pane.qEk, names,
                                 {"q", names.k}, {"q", names.pane});
    w.stress = paneStressWorking(pane, s.a, names);
    return w;
}

std::optional<std::string_view> PanelStrength::outOfRange() const {
    const PaneStress& p1 = panes[0];
    const PaneStress& p2 = panes[1];
    bool twoPanes = paneCount == 2;
    return firstOutOfRange(
        {{"θ", p1.theta}, {twoPanes ? "σt1" : "σ", p1.sigma}, {"θ", p2.theta}, {"σt2", p2.sigma}});
}

std::string_view panelBuildClause(PanelBuild build) {
    constexpr std::string_view clauses[] = {clause(ClauseId::jgj102_6_1_2),
                                            clause(ClauseId::jgj102_6_1_4),
                                            clause(ClauseId::jgj102_6_1_5)};
    return clauses[static_cast<std::size_t>(build)];
}

CheckId PanelStrength::recordId(std::size_t pane) const {
    if (paneCount == 1) {
        return CheckId::panelStrength;
    }
    return pane == 0 ? CheckId::panelStrengthOuter : CheckId::panelStrengthInner;
}

void PanelStrength::appendRecords(CheckList& records) const {
    std::string_view clause = panelBuildClause(build);
    for (std::size_t i = 0; i < paneCount; ++i) {
        records.push_back(checkRecord(recordId(i), clause, panes[i].sigma, panes[i].fg));
    }
}

} // namespace glassfin::basis2021
