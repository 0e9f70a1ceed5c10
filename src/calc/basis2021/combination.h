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

namespace glassfin::basis2021 {

inline constexpr double seismicLeadingWindFactor = 0.2; // ψw, GB55002-2021 Table 4.3.2-1

enum class Combination { nonSeismic, windLeading, seismicLeading };
inline constexpr std::size_t combinationCount = 3;

// "无地震组合", "JGJ102 5.4.1-2", "GB55002 4.3.2".
std::string_view combinationName(Combination combination);

// One combination's standard and design loads, kN/m².
struct CombinedLoad {
    double standard = 0;
    double design = 0;
};

// The combination's loads from one standard wind and one standard seismic share.
CombinedLoad combinedLoad(Combination combination, double gamma0, double wk, double qEk);

struct LoadCombination {
    double gamma0 = 1;
    bool seismic = false;                          // αmax > 0: the seismic combinations are formed
    std::array<double, combinationCount> design{}; // q_ns, q_jgj, q_gb
    double qd = 0;
    Combination governing = Combination::nonSeismic;
    double wk = 0; // the loads combined, kN/m²
    double qEk = 0;
};

// The same loads as the book prints them: the standard and design loads of a pane (or of the
// whole panel, its symbols "k" and "Ek"), written as `standard` and `design`.
struct CombinedLoadWorking {
    Working standard, design;
};
CombinedLoadWorking combinedLoadWorking(Combination combination, double gamma0, double wk,
                                        double qEk, const PaneSymbols& symbols, Symbol standard,
                                        Symbol design);

// The whole panel's loads; without earthquake only the first combination.
LoadCombination loadCombination(double gamma0, bool seismic, double wk, double qEk);

// The working of each design load formed, q_ns, q_jgj and q_gb, as the book prints them.
std::array<Working, combinationCount> loadCombinationWorking(const LoadCombination& c);

// The index of the largest of the formed values; the first at a tie.
std::size_t largestOf(const double* values, std::size_t count);

// A pane under each combination formed, θ and η from that combination's standard load; the
// pane of the largest stress is kept, with the stresses of the others.
struct CombinedPane {
    std::array<double, combinationCount> sigmas{};
    Combination governing = Combination::nonSeismic;
};

// Fills `pane` with the governing combination's loads and stress.
CombinedPane combinedPane(PaneStress& pane, double t, Glass glass, double wk, double qEk, double a,
                          double gamma0, bool seismic);

} // namespace glassfin::basis2021
