#pragma once
// The stress of one pane of the panel under its share of the load (JGJ102-2003 6.1.2).

#include "calc/text/working.h"

#include <cstddef>
#include <string_view>

namespace glassfin::basis2021 {

struct PaneStress {
    double t = 0;     // pane thickness, mm
    double share = 1; // r, the pane's share of the panel's load by stiffness
    double fg = 0;    // the pane's own face strength, N/mm²
    double wk = 0;    // wind share, kN/m²
    double qEk = 0;   // seismic share, kN/m²
    double qk = 0;    // standard combination, kN/m²
    double q = 0;     // design combination, kN/m²
    double theta = 0; // θ, from the standard combination
    double eta = 1;   // η
    double sigma = 0; // N/mm²
};

// The subscripts of one pane's symbols: the pane's own ("", "1" or "2"), that of its standard
// load ("k", "k1") and of its seismic share ("Ek", "Ek1").
struct PaneSymbols {
    std::string_view pane;
    std::string_view k;
    std::string_view Ek;
};
PaneSymbols paneSymbols(std::size_t paneCount, std::size_t pane);

// σ = 6 m q a² η / t², JGJ102-2003 6.1.2-1, for a span `a` in metres.
double paneStress(double q, double a, double eta, double thickness);

// θ, η and σ of a pane as the book prints them.
struct PaneStressWorking {
    Working theta, eta, sigma;
};
PaneStressWorking paneStressWorking(const PaneStress& pane, double a, const PaneSymbols& symbols);

} // namespace glassfin::basis2021
