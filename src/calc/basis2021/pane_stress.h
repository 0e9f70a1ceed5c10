#pragma once
// The stress of one pane of the panel under its share of the load (JGJ102-2003 6.1.2).

namespace glassfin {

struct PaneStress2021 {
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

// σ = 6 m q a² η / t², JGJ102-2003 6.1.2-1.
double paneStress2021(double q, double a, double eta, double thickness);

} // namespace glassfin
