#include "calc/basis2021/fin_load.h"

#include "calc/basis2021/fin_sizing.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto finSeismicFormula(double alphaMax, double lt, double Lbxz) {
    return f::constant({"β", "E"}, betaE) * f::constant({"α", "max"}, alphaMax) *
           f::constant({"γ", "g"}, glassUnitWeight) * f::given({"l", "t"}, lt) *
           f::given({"h", "r"}, Lbxz) / f::number(1e6);
}

auto windShare(const FinLoad2021& l) {
    return f::constant({"γ", "w"}, windPartialFactor2021) * f::worked({"w", "k"}, l.wk);
}

// The fin's own seismic action on each joint: its blades, by γEh.
auto ownShare(const FinLoad2021& l) {
    return f::constant({"n", "f"}, l.finCount) *
           f::constant({"γ", "Eh"}, seismicPartialFactor2021) *
           f::worked({"q", "Ek,fin"}, l.qEkFin);
}

auto spacing(const FinLoad2021& l) {
    return f::given({"a"}, l.a);
}

auto nonSeismicFormula(const FinLoad2021& l) {
    return f::constant({"γ", "0"}, l.gamma0) * windShare(l) * spacing(l);
}

// The panel's share is designCombination2021's, in its order.
auto windLeadingFormula(const FinLoad2021& l) {
    return (f::unlessOne(f::number(windCombinationFactor2021)) * windShare(l) +
            f::number(seismicCombinationFactor) *
                (f::constant({"γ", "Eh"}, seismicPartialFactor2021) *
                 f::worked({"q", "Ek"}, l.qEk))) *
               spacing(l) +
           f::number(seismicCombinationFactor) * ownShare(l);
}

auto seismicLeadingFormula(const FinLoad2021& l) {
    return f::constant({"γ", "Eh"}, seismicPartialFactor2021) * f::worked({"q", "Ek"}, l.qEk) *
               spacing(l) +
           ownShare(l) + f::number(seismicLeadingWindFactor2021) * windShare(l) * spacing(l);
}

auto largestFormula(const FinLoad2021& l) {
    return f::max(f::worked({"W", "d1"}, l.Wds[0]), f::worked({"W", "d2"}, l.Wds[1]),
                  f::worked({"W", "d3"}, l.Wds[2]));
}

// hr = √(3Wdb²/(kfglt)), Wd in kN/m = N/mm and b in mm.
auto depthFormula(double Wd, const FinSizing2021& s) {
    return f::sqrt(
        f::number(3) * f::worked({"W", "d"}, Wd) *
        f::power<2>(f::named({"b"}, f::number(1000) * f::given({}, s.b), Digits::given)) /
        (f::constant({"k"}, s.k) * f::constant({"f", "g"}, s.fg) * f::given({"l", "t"}, s.lt)));
}

} // namespace

double finSeismicLoad2021(double alphaMax, double lt, double Lbxz) {
    return finSeismicFormula(alphaMax, lt, Lbxz).value();
}

FinLoad2021 finLoad2021(const LoadCombination2021& panel, double wk, double qEk, double alphaMax,
                        double finCount, const FinSizing2021& sizing, double Lbxz) {
    FinLoad2021 f;
    f.Lbxz = Lbxz;
    f.gamma0 = panel.gamma0;
    f.seismic = panel.seismic;
    f.wk = wk;
    f.qEk = qEk;
    f.alphaMax = alphaMax;
    f.finCount = finCount;
    f.a = sizing.a;
    f.sizing = sizing;
    f.qEkFin = finSeismicLoad2021(alphaMax, sizing.lt, Lbxz);
    f.Wds[0] = nonSeismicFormula(f).value();
    std::size_t formed = 1;
    if (panel.seismic) {
        f.Wds[1] = windLeadingFormula(f).value();
        f.Wds[2] = seismicLeadingFormula(f).value();
        formed = combinationCount2021;
    }
    std::size_t largest = largestOf2021(f.Wds.data(), formed);
    f.governing = static_cast<Combination2021>(largest);
    f.Wd = f.Wds[largest];
    f.hr = depthFormula(f.Wd, sizing).value();
    return f;
}

double offeredFinDepth2021(const LoadCombination2021& panel, double wk, double qEk, double alphaMax,
                           double finCount, const FinSizing2021& sizing) {
    double alone = depthFormula(panel.qd * sizing.a, sizing).value();
    double h = std::ceil(std::max(alone, minimumFinWidth));
    // hr grows with h ever more slowly: from below, h ← ⌈hr(h)⌉ climbs to the least depth
    // that holds, in a step or two.
    for (int step = 0; step < 64 && std::isfinite(h); ++step) {
        double hr = finLoad2021(panel, wk, qEk, alphaMax, finCount, sizing, h).hr;
        if (!(hr > h)) {
            break;
        }
        h = std::ceil(hr);
    }
    return h;
}

FinLoadWorking2021 finLoadWorking2021(const FinLoad2021& l) {
    using f::working;
    FinLoadWorking2021 w;
    w.qEkFin = working({"q", "Ek,fin"}, "JGJ102-2003 5.3.6",
                       finSeismicFormula(l.alphaMax, l.sizing.lt, l.Lbxz));
    w.hr = working({"h", "r,req"}, "JGJ102-2003 7.3.2", depthFormula(l.Wd, l.sizing));
    constexpr std::string_view nonSeismicClause = "JGJ102-2003 5.1.6, GB55001-2021 3.1.12";
    if (!l.seismic) {
        // One combination: it is Wd.
        w.Wds[0] = working({"W", "d"}, nonSeismicClause, nonSeismicFormula(l));
        return w;
    }
    w.Wds[0] = working({"W", "d1"}, nonSeismicClause, nonSeismicFormula(l));
    w.Wds[1] = working({"W", "d2"}, "JGJ102-2003 5.4.1, 5.4.3", windLeadingFormula(l));
    w.Wds[2] = working({"W", "d3"}, "GB55002-2021 4.3.2", seismicLeadingFormula(l));
    w.Wd = working({"W", "d"}, "JGJ102-2003 5.4.1", largestFormula(l));
    return w;
}

std::optional<std::string_view> FinLoad2021::outOfRange() const {
    return firstOutOfRange({{"qEk,fin", qEkFin}, {"Wd", Wd}, {"Lb", hr}});
}

} // namespace glassfin
