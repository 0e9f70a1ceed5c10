#pragma once
// The fin's design line load: the panel's load of each combination over the span a, with the
// fin's own seismic action added in the seismic combinations (JGJ102-2003 5.3.6, 5.4.1-2;
// GB55002-2021 4.3.2), and the depth it requires (7.3.2). The fin's own weight grows with its
// depth, so the depth offered is the least whole millimetre that carries it.

#include "calc/basis2021/combination.h"
#include "calc/basis2021/fin_sizing.h"
#include "calc/text/working.h"

#include <array>
#include <optional>
#include <string_view>

namespace glassfin::basis2021 {

struct FinLoad {
    double hr = 0;                              // mm, the depth the own weight is taken at
    double qEkFin = 0;                          // kN/m per fin, 5 αmax γg lt hr
    std::array<double, combinationCount> Wds{}; // kN/m
    double Wd = 0;                              // kN/m, the largest
    Combination governing = Combination::nonSeismic;
    double hrReq = 0; // mm
    // What the load was found from, for its working.
    double gamma0 = 1;
    bool seismic = false;
    double wk = 0;  // kN/m²
    double qEk = 0; // kN/m²
    double alphaMax = 0;
    double finCount = 1; // blades at each joint
    double a = 0;        // m
    FinSizing sizing;

    std::optional<std::string_view> outOfRange() const;
};

// qEk,fin = βE αmax γg lt hr / 10⁶, kN/m.
double finSeismicLoad(double alphaMax, double lt, double hr);

// `panel` the panel's combinations; `wk`, `qEk` the panel's standard loads, kN/m²; `finCount`
// 1 单肋 or 2 双肋.
FinLoad finLoad(const LoadCombination& panel, double wk, double qEk, double alphaMax,
                double finCount, const FinSizing& sizing, double hr);

// The working of each quantity, as the book prints it: without earthquake Wds[0] is Wd, and
// Wd has no working of its own.
struct FinLoadWorking {
    Working qEkFin;
    std::array<Working, combinationCount> Wds;
    Working Wd;
    Working hrReq;
};
FinLoadWorking finLoadWorking(const FinLoad& load);

// The least whole millimetre h ≥ 100, from the depth of the panel's load alone, whose hrReq at
// depth h is not above h.
double offeredFinDepth(const LoadCombination& panel, double wk, double qEk, double alphaMax,
                       double finCount, const FinSizing& sizing);

} // namespace glassfin::basis2021
