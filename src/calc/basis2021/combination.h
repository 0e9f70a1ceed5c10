#pragma once
// The three combinations of loads normal to the wall, the largest governing (JGJ102-2003
// 5.1.6, 5.4.1-2, 5.4.3; GB55002-2021 4.3.2): without earthquake, with γ0; JGJ102's seismic
// combination with wind leading; GB55002's with the earthquake leading and ψw = 0.2. The
// seismic ones are compared with R/γRE = R and take no γ0.

#include "calc/basis2021/glass_strength.h"
#include "calc/basis2021/pane_stress.h"
#include "calc/text/working.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace glassfin {

inline constexpr double seismicLeadingWindFactor2021 = 0.2; // ψw, GB55002-2021 Table 4.3.2-1

enum class Combination2021 { nonSeismic, windLeading, seismicLeading };
inline constexpr std::size_t combinationCount2021 = 3;

// "无地震组合", "JGJ102 5.4.1-2", "GB55002 4.3.2".
std::string_view combinationName2021(Combination2021 combination);

// One combination's standard and design loads, kN/m².
struct CombinedLoad2021 {
    double standard = 0;
    double design = 0;
};

// The combination's loads from one standard wind and one standard seismic share.
CombinedLoad2021 combinedLoad2021(Combination2021 combination, double gamma0, double wk,
                                  double qEk);

struct LoadCombination2021 {
    double gamma0 = 1;
    bool seismic = false; // αmax > 0: the seismic combinations are formed
    std::array<double, combinationCount2021> design{}; // q_ns, q_jgj, q_gb
    double qd = 0;
    Combination2021 governing = Combination2021::nonSeismic;
    double wk = 0; // the loads combined, kN/m²
    double qEk = 0;
};

// The same loads as the book prints them: the standard and design loads of a pane (or of the
// whole panel, its symbols "k" and "Ek"), written as `standard` and `design`.
struct CombinedLoadWorking2021 {
    Working standard, design;
};
CombinedLoadWorking2021 combinedLoadWorking2021(Combination2021 combination, double gamma0,
                                                double wk, double qEk,
                                                const PaneSymbols2021& symbols, Symbol standard,
                                                Symbol design);

// The whole panel's loads; without earthquake only the first combination.
LoadCombination2021 loadCombination2021(double gamma0, bool seismic, double wk, double qEk);

// The working of each design load formed, q_ns, q_jgj and q_gb, as the book prints them.
std::array<Working, combinationCount2021> loadCombinationWorking2021(const LoadCombination2021& c);

// The index of the largest of the formed values; the first at a tie.
std::size_t largestOf2021(const double* values, std::size_t count);

// A pane under each combination formed, θ and η from that combination's standard load; the
// pane of the largest stress is kept, with the stresses of the others.
struct CombinedPane2021 {
    std::array<double, combinationCount2021> sigmas{};
    Combination2021 governing = Combination2021::nonSeismic;
};

// Fills `pane` with the governing combination's loads and stress.
CombinedPane2021 combinedPane2021(PaneStress2021& pane, double t, Glass glass, double wk,
                                  double qEk, double a, double gamma0, bool seismic);

} // namespace glassfin
