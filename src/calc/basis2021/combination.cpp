#include "calc/basis2021/combination.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/pane_stress.h"
#include "calc/basis2021/panel_theta.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102_rules.h"
#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// Each combination's loads from one pane's shares; the whole panel's are those of subscripts
// "k" and "Ek".
struct Shares {
    double wk;
    double qEk;
    PaneSymbols s;

    auto w(auto build) const { return build.worked({"w", s.k}, wk); }
    auto qE(auto build) const { return build.worked({"q", s.Ek}, qEk); }
    static auto gammaW(auto build) { return build.constant({"γ", "w"}, windPartialFactor); }
    static auto gammaE(auto build) { return build.constant({"γ", "Eh"}, seismicPartialFactor); }
    static auto psiW(auto build) { return build.constant({"ψ", "w"}, windCombinationFactor); }
    static auto psiE(auto build) { return build.constant({"ψ", "E"}, seismicCombinationFactor); }
    static auto psiWLeading(auto build) { return build.number(seismicLeadingWindFactor); }
};

auto nonSeismicStandard(auto build, const Shares& x) {
    return x.w(build);
}
auto nonSeismicDesign(auto build, double gamma0, const Shares& x) {
    return build.constant({"γ", "0"}, gamma0) * (Shares::gammaW(build) * x.w(build));
}
auto windLeadingStandard(auto build, const Shares& x) {
    return Shares::psiW(build) * x.w(build) + Shares::psiE(build) * x.qE(build);
}
auto windLeadingDesign(auto build, const Shares& x) {
    return Shares::psiW(build) * (Shares::gammaW(build) * x.w(build)) +
           Shares::psiE(build) * (Shares::gammaE(build) * x.qE(build));
}
auto seismicLeadingStandard(auto build, const Shares& x) {
    return x.qE(build) + Shares::psiWLeading(build) * x.w(build);
}
auto seismicLeadingDesign(auto build, const Shares& x) {
    return Shares::gammaE(build) * x.qE(build) +
           Shares::psiWLeading(build) * (Shares::gammaW(build) * x.w(build));
}

} // namespace

std::string_view combinationName(Combination combination) {
    // Named by the clause of each, the code without its edition: "JGJ102 5.4.1-2".
    static const std::string names[] = {"无地震组合",
                                        std::string(clauseCodeName(ClauseId::jgj102_5_4_1_2)) +
                                            " " +
                                            std::string(clauseNumber(ClauseId::jgj102_5_4_1_2)),
                                        std::string(clauseCodeName(ClauseId::gb55002_4_3_2)) + " " +
                                            std::string(clauseNumber(ClauseId::gb55002_4_3_2))};
    return names[static_cast<std::size_t>(combination)];
}

CombinedLoad combinedLoad(Combination combination, double gamma0, double wk, double qEk) {
    Shares x{wk, qEk, paneSymbols(1, 0)};
    switch (combination) {
    case Combination::nonSeismic:
        return {nonSeismicStandard(f::numbers, x).value(),
                nonSeismicDesign(f::numbers, gamma0, x).value()};
    case Combination::windLeading:
        return {windLeadingStandard(f::numbers, x).value(),
                windLeadingDesign(f::numbers, x).value()};
    case Combination::seismicLeading:
        break;
    }
    return {seismicLeadingStandard(f::numbers, x).value(),
            seismicLeadingDesign(f::numbers, x).value()};
}

CombinedLoadWorking combinedLoadWorking(Combination combination, double gamma0, double wk,
                                        double qEk, const PaneSymbols& symbols, Symbol standard,
                                        Symbol design) {
    using f::working;
    Shares x{wk, qEk, symbols};
    switch (combination) {
    case Combination::nonSeismic:
        return {working(standard, clause(ClauseId::jgj102_5_1_6), nonSeismicStandard(f::terms, x)),
                working(design,
                        "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_1_6)) +
                            ", GB55001-2021 " + std::string(clauseNumber(ClauseId::gb55001_3_1_12)),
                        nonSeismicDesign(f::terms, gamma0, x))};
    case Combination::windLeading:
        return {working(standard,
                        "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1)) + ", " +
                            std::string(clauseNumber(ClauseId::jgj102_5_4_3)),
                        windLeadingStandard(f::terms, x)),
                working(design,
                        "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1)) + ", " +
                            std::string(clauseNumber(ClauseId::jgj102_5_4_3)),
                        windLeadingDesign(f::terms, x))};
    case Combination::seismicLeading:
        break;
    }
    return {working(standard, clause(ClauseId::gb55002_4_3_2), seismicLeadingStandard(f::terms, x)),
            working(design, clause(ClauseId::gb55002_4_3_2), seismicLeadingDesign(f::terms, x))};
}

std::size_t largestOf(const double* values, std::size_t count) {
    std::size_t largest = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (values[i] > values[largest]) {
            largest = i;
        }
    }
    return largest;
}

LoadCombination loadCombination(double gamma0, bool seismic, double wk, double qEk) {
    LoadCombination c;
    c.gamma0 = gamma0;
    c.seismic = seismic;
    c.wk = wk;
    c.qEk = qEk;
    std::size_t formed = seismic ? combinationCount : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        c.design[i] = combinedLoad(static_cast<Combination>(i), gamma0, wk, qEk).design;
    }
    std::size_t largest = largestOf(c.design.data(), formed);
    c.governing = static_cast<Combination>(largest);
    c.qd = c.design[largest];
    return c;
}

std::array<Working, combinationCount> loadCombinationWorking(const LoadCombination& c) {
    constexpr std::array<std::string_view, combinationCount> names{"ns", "jgj", "gb"};
    std::array<Working, combinationCount> designs{};
    std::size_t formed = c.seismic ? combinationCount : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        designs[i] = combinedLoadWorking(static_cast<Combination>(i), c.gamma0, c.wk, c.qEk,
                                         paneSymbols(1, 0), {"q", "k"}, {"q", names[i]})
                         .design;
    }
    return designs;
}

CombinedPane combinedPane(PaneStress& pane, double t, Glass glass, double wk, double qEk, double a,
                          double gamma0, bool seismic) {
    CombinedPane result;
    std::array<PaneStress, combinationCount> panes{};
    std::size_t formed = seismic ? combinationCount : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        PaneStress& p = panes[i];
        auto load = combinedLoad(static_cast<Combination>(i), gamma0, wk, qEk);
        p.t = t;
        p.fg = faceStrength(glass, t);
        p.wk = wk;
        p.qEk = qEk;
        p.qk = load.standard;
        p.q = load.design;
        p.theta = panelTheta(p.qk, a, t);
        p.eta = reductionFactor(p.theta);
        p.sigma = paneStress(p.q, a, p.eta, t);
        result.sigmas[i] = p.sigma;
    }
    std::size_t largest = largestOf(result.sigmas.data(), formed);
    result.governing = static_cast<Combination>(largest);
    pane = panes[largest];
    return result;
}

} // namespace glassfin::basis2021
