#include "calc/basis2021/fin_load.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/fin_sizing.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto finSeismicFormula(auto build, double alphaMax, double lt, double hr) {
    return build.constant({"β", "E"}, betaE) * build.constant({"α", "max"}, alphaMax) *
           build.constant({"γ", "g"}, glassUnitWeight) * build.given({"l", "t"}, lt) *
           build.given({"h", "r"}, hr) / build.number(1e6);
}

auto windShare(auto build, const FinLoad& l) {
    return build.constant({"γ", "w"}, windPartialFactor) * build.worked({"w", "k"}, l.wk);
}

// The fin's own seismic action on each joint: its blades, by γEh.
auto ownShare(auto build, const FinLoad& l) {
    return build.constant({"n", "f"}, l.finCount) *
           build.constant({"γ", "Eh"}, seismicPartialFactor) *
           build.worked({"q", "Ek,fin"}, l.qEkFin);
}

auto spacing(auto build, const FinLoad& l) {
    return build.given({"a"}, l.a);
}

auto nonSeismicFormula(auto build, const FinLoad& l) {
    return build.constant({"γ", "0"}, l.gamma0) * windShare(build, l) * spacing(build, l);
}

// The panel's share is designCombination's, in its order.
auto windLeadingFormula(auto build, const FinLoad& l) {
    return (f::unlessOne(build.number(windCombinationFactor)) * windShare(build, l) +
            build.number(seismicCombinationFactor) *
                (build.constant({"γ", "Eh"}, seismicPartialFactor) *
                 build.worked({"q", "Ek"}, l.qEk))) *
               spacing(build, l) +
           build.number(seismicCombinationFactor) * ownShare(build, l);
}

auto seismicLeadingFormula(auto build, const FinLoad& l) {
    return build.constant({"γ", "Eh"}, seismicPartialFactor) * build.worked({"q", "Ek"}, l.qEk) *
               spacing(build, l) +
           ownShare(build, l) +
           build.number(seismicLeadingWindFactor) * windShare(build, l) * spacing(build, l);
}

auto largestFormula(auto build, const FinLoad& l) {
    return f::max(build.worked({"W", "d1"}, l.Wds[0]), build.worked({"W", "d2"}, l.Wds[1]),
                  build.worked({"W", "d3"}, l.Wds[2]));
}

// hrReq = √(3Wdb²/(kfglt)), Wd in kN/m = N/mm and b in mm.
auto depthFormula(auto build, double Wd, const FinSizing& s) {
    return f::sqrt(
        build.number(3) * build.worked({"W", "d"}, Wd) *
        f::power<2>(build.named({"b"}, build.number(1000) * build.given({}, s.b), Digits::given)) /
        (build.constant({"k"}, s.k) * build.constant({"f", "g"}, s.fg) *
         build.given({"l", "t"}, s.lt)));
}

} // namespace

double finSeismicLoad(double alphaMax, double lt, double hr) {
    return finSeismicFormula(f::numbers, alphaMax, lt, hr).value();
}

FinLoad finLoad(const LoadCombination& panel, double wk, double qEk, double alphaMax,
                double finCount, const FinSizing& sizing, double hr) {
    FinLoad f;
    f.hr = hr;
    f.gamma0 = panel.gamma0;
    f.seismic = panel.seismic;
    f.wk = wk;
    f.qEk = qEk;
    f.alphaMax = alphaMax;
    f.finCount = finCount;
    f.a = sizing.a;
    f.sizing = sizing;
    f.qEkFin = finSeismicLoad(alphaMax, sizing.lt, hr);
    f.Wds[0] = nonSeismicFormula(f::numbers, f).value();
    std::size_t formed = 1;
    if (panel.seismic) {
        f.Wds[1] = windLeadingFormula(f::numbers, f).value();
        f.Wds[2] = seismicLeadingFormula(f::numbers, f).value();
        formed = combinationCount;
    }
    std::size_t largest = largestOf(f.Wds.data(), formed);
    f.governing = static_cast<Combination>(largest);
    f.Wd = f.Wds[largest];
    f.hrReq = depthFormula(f::numbers, f.Wd, sizing).value();
    return f;
}

double offeredFinDepth(const LoadCombination& panel, double wk, double qEk, double alphaMax,
                       double finCount, const FinSizing& sizing) {
    double alone = depthFormula(f::numbers, panel.qd * sizing.a, sizing).value();
    double h = std::ceil(std::max(alone, minimumFinWidth));
    // hrReq grows with h ever more slowly: from below, h ← ⌈hrReq(h)⌉ climbs to the least depth
    // that holds, in a step or two.
    for (int step = 0; step < 64 && std::isfinite(h); ++step) {
        double hrReq = finLoad(panel, wk, qEk, alphaMax, finCount, sizing, h).hrReq;
        if (!(hrReq > h)) {
            break;
        }
        h = std::ceil(hrReq);
    }
    return h;
}

FinLoadWorking finLoadWorking(const FinLoad& l) {
    using f::working;
    FinLoadWorking w;
    w.qEkFin = working({"q", "Ek,fin"}, clause(ClauseId::jgj102_5_3_6),
                       finSeismicFormula(f::terms, l.alphaMax, l.sizing.lt, l.hr));
    w.hrReq = working({"h", "r,req"}, clause(ClauseId::jgj102_7_3_2),
                      depthFormula(f::terms, l.Wd, l.sizing));
    const std::string nonSeismicClause =
        citation({ClauseId::jgj102_5_1_6, ClauseId::gb55001_3_1_12});
    if (!l.seismic) {
        // One combination: it is Wd.
        w.Wds[0] = working({"W", "d"}, nonSeismicClause, nonSeismicFormula(f::terms, l));
        return w;
    }
    w.Wds[0] = working({"W", "d1"}, nonSeismicClause, nonSeismicFormula(f::terms, l));
    w.Wds[1] = working({"W", "d2"},
                       "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1)) + ", " +
                           std::string(clauseNumber(ClauseId::jgj102_5_4_3)),
                       windLeadingFormula(f::terms, l));
    w.Wds[2] =
        working({"W", "d3"}, clause(ClauseId::gb55002_4_3_2), seismicLeadingFormula(f::terms, l));
    w.Wd = working({"W", "d"}, clause(ClauseId::jgj102_5_4_1), largestFormula(f::terms, l));
    return w;
}

std::optional<std::string_view> FinLoad::outOfRange() const {
    return firstOutOfRange({{"qEk,fin", qEkFin}, {"Wd", Wd}, {"Lb", hrReq}});
}

} // namespace glassfin::basis2021
