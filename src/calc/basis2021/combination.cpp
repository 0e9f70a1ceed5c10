#include "calc/basis2021/combination.h"

#include "calc/basis2021/pane_stress.h"
#include "calc/basis2021/panel_theta.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102_rules.h"

namespace glassfin {

std::string_view combinationName2021(Combination2021 combination) {
    constexpr std::string_view names[] = {"无地震组合", "JGJ102 5.4.1-2", "GB55002 4.3.2"};
    return names[static_cast<std::size_t>(combination)];
}

CombinedLoad2021 combinedLoad2021(Combination2021 combination, double gamma0, double wk,
                                  double qEk) {
    switch (combination) {
    case Combination2021::nonSeismic:
        return {wk, gamma0 * (windPartialFactor2021 * wk)};
    case Combination2021::windLeading:
        return {standardCombination2021(wk, qEk), designCombination2021(wk, qEk)};
    case Combination2021::seismicLeading:
        break;
    }
    return {qEk + seismicLeadingWindFactor2021 * wk,
            seismicPartialFactor2021 * qEk +
                seismicLeadingWindFactor2021 * (windPartialFactor2021 * wk)};
}

std::size_t largestOf2021(const double* values, std::size_t count) {
    std::size_t largest = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (values[i] > values[largest]) {
            largest = i;
        }
    }
    return largest;
}

LoadCombination2021 loadCombination2021(double gamma0, bool seismic, double wk, double qEk) {
    LoadCombination2021 c;
    c.gamma0 = gamma0;
    c.seismic = seismic;
    std::size_t formed = seismic ? combinationCount2021 : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        c.design[i] = combinedLoad2021(static_cast<Combination2021>(i), gamma0, wk, qEk).design;
    }
    std::size_t largest = largestOf2021(c.design.data(), formed);
    c.governing = static_cast<Combination2021>(largest);
    c.qd = c.design[largest];
    return c;
}

CombinedPane2021 combinedPane2021(PaneStress2021& pane, double t, Glass glass, double wk,
                                  double qEk, double a, double gamma0, bool seismic) {
    CombinedPane2021 result;
    std::array<PaneStress2021, combinationCount2021> panes{};
    std::size_t formed = seismic ? combinationCount2021 : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        PaneStress2021& p = panes[i];
        auto load = combinedLoad2021(static_cast<Combination2021>(i), gamma0, wk, qEk);
        p.t = t;
        p.fg = faceStrength2021(glass, t);
        p.wk = wk;
        p.qEk = qEk;
        p.qk = load.standard;
        p.q = load.design;
        p.theta = panelTheta2021(p.qk, a, t);
        p.eta = reductionFactor(p.theta);
        p.sigma = paneStress2021(p.q, a, p.eta, t);
        result.sigmas[i] = p.sigma;
    }
    std::size_t largest = largestOf2021(result.sigmas.data(), formed);
    result.governing = static_cast<Combination2021>(largest);
    pane = panes[largest];
    return result;
}

} // namespace glassfin
