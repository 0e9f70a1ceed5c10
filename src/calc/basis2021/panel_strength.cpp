#include "calc/basis2021/panel_strength.h"

#include "calc/basis2021/powers.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

#include <cmath>

namespace glassfin {

PanelBuild panelBuild(const DesignInput& input) {
    if (!input.isTwoPane)
        return PanelBuild::single;
    return input.isLaminated ? PanelBuild::laminated : PanelBuild::insulating;
}

double stiffnessShare2021(double ti, double t1, double t2) {
    return cube(ti) / (cube(t1) + cube(t2));
}

PaneStress2021 loadedPane2021(double t, Glass glass, double wk, double qEk, double a) {
    PaneStress2021 p;
    p.t = t;
    p.fg = faceStrength2021(glass, t);
    p.wk = wk;
    p.qEk = qEk;
    p.qk = standardCombination2021(wk, qEk);
    p.q = designCombination2021(wk, qEk);
    p.theta = panelTheta2021(p.qk, a, t);
    p.eta = reductionFactor(p.theta);
    p.sigma = paneStress2021(p.q, a, p.eta, t);
    return p;
}

PanelStrength2021 panelStrength2021(const DesignInput& input, Glass glass, const WindLoad2021& wind,
                                    const SeismicLoad2021& seismic, double gamma0) {
    PanelStrength2021 s;
    s.build = panelBuild(input);
    double wk = wind.Wk;
    double qEk = seismic.qEAk;
    bool seismicCase = seismic.alphaMax > 0;
    auto loaded = [&](std::size_t i, double t, double wki, double qEki) {
        s.combined[i] =
            combinedPane2021(s.panes[i], t, glass, wki, qEki, input.a, gamma0, seismicCase);
    };
    if (s.build == PanelBuild::single) {
        loaded(0, input.t, wk, qEk);
        return s;
    }
    // Both builds part the load between the panes by their stiffness.
    double r1 = stiffnessShare2021(input.t1, input.t1, input.t2);
    double r2 = stiffnessShare2021(input.t2, input.t1, input.t2);
    if (s.build == PanelBuild::laminated) {
        loaded(0, input.t1, r1 * wk, r1 * qEk);
        loaded(1, input.t2, r2 * wk, r2 * qEk);
    } else {
        // The outer pane takes the wind directly; each pane carries its own weight.
        loaded(0, input.t1, outerPaneShare * r1 * wk,
               glassSeismicLoad2021(seismic.alphaMax, input.t1));
        loaded(1, input.t2, r2 * wk, glassSeismicLoad2021(seismic.alphaMax, input.t2));
    }
    s.panes[0].share = r1;
    s.panes[1].share = r2;
    s.paneCount = 2;
    return s;
}

std::optional<std::string_view> PanelStrength2021::outOfRange() const {
    const PaneStress2021& p1 = panes[0];
    const PaneStress2021& p2 = panes[1];
    bool twoPanes = paneCount == 2;
    return firstOutOfRange(
        {{"θ", p1.theta}, {twoPanes ? "σt1" : "σ", p1.sigma}, {"θ", p2.theta}, {"σt2", p2.sigma}});
}

std::string_view panelBuildClause(PanelBuild build) {
    constexpr std::string_view clauses[] = {"JGJ102-2003 6.1.2", "JGJ102-2003 6.1.4",
                                            "JGJ102-2003 6.1.5"};
    return clauses[static_cast<std::size_t>(build)];
}

CheckId PanelStrength2021::recordId(std::size_t pane) const {
    if (paneCount == 1) {
        return CheckId::panelStrength;
    }
    return pane == 0 ? CheckId::panelStrengthOuter : CheckId::panelStrengthInner;
}

void PanelStrength2021::appendRecords(std::vector<CheckRecord>& records) const {
    std::string_view clause = panelBuildClause(build);
    for (std::size_t i = 0; i < paneCount; ++i) {
        records.push_back(checkRecord(recordId(i), clause, panes[i].sigma, panes[i].fg));
    }
}

} // namespace glassfin
