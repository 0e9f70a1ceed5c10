#include "calc/basis2021/fin_load.h"

#include "calc/basis2021/fin_sizing.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102.h"
#include "calc/input/range_check.h"

#include <algorithm>
#include <cmath>

namespace glassfin {
namespace {

// hr = sqrt(3 Wd b² / (k fg lt)), Wd in kN/m = N/mm.
double depthFor(double Wd, const FinSizing2021& s) {
    return std::sqrt(3 * Wd * (1000 * s.b) * (1000 * s.b) / (s.k * s.fg * s.lt));
}

} // namespace

double finSeismicLoad2021(double alphaMax, double lt, double Lbxz) {
    return betaE * alphaMax * glassUnitWeight * lt * Lbxz / 1e6;
}

FinLoad2021 finLoad2021(const LoadCombination2021& panel, double wk, double qEk, double alphaMax,
                        double finCount, const FinSizing2021& sizing, double Lbxz) {
    FinLoad2021 f;
    f.Lbxz = Lbxz;
    f.qEkFin = finSeismicLoad2021(alphaMax, sizing.lt, Lbxz);
    double a = sizing.a;
    double w = windPartialFactor2021 * wk;
    double own = finCount * seismicPartialFactor2021 * f.qEkFin;
    f.Wds[0] = panel.gamma0 * w * a;
    std::size_t formed = 1;
    if (panel.seismic) {
        f.Wds[1] = designCombination2021(wk, qEk) * a + seismicCombinationFactor * own;
        f.Wds[2] = seismicPartialFactor2021 * qEk * a + own + seismicLeadingWindFactor2021 * w * a;
        formed = combinationCount2021;
    }
    std::size_t largest = largestOf2021(f.Wds.data(), formed);
    f.governing = static_cast<Combination2021>(largest);
    f.Wd = f.Wds[largest];
    f.hr = depthFor(f.Wd, sizing);
    return f;
}

double offeredFinDepth2021(const LoadCombination2021& panel, double wk, double qEk, double alphaMax,
                           double finCount, const FinSizing2021& sizing) {
    double alone = depthFor(panel.qd * sizing.a, sizing);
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

std::optional<std::string_view> FinLoad2021::outOfRange() const {
    return firstOutOfRange({{"qEk,fin", qEkFin}, {"Wd", Wd}, {"Lb", hr}});
}

} // namespace glassfin
