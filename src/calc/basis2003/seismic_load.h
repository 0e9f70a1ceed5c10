#pragma once
// The combined load on the panel, as the panel checks read it (JGJ102-2003 5.3.4, 5.4.2).

#include <optional>
#include <string_view>

namespace glassfin::basis2003 {

struct SeismicLoad {
    std::optional<double> alphaMax; // αmax; no value for an intensity other than 6, 7, 8
    double GAK = 0;                 // N/m²
    double qEAk = 0;                // kN/m²
    double qEA = 0;                 // kN/m²
    double qk = 0;                  // kN/m²
    double q = 0;                   // kN/m²
    std::optional<double> q1;       // outer pane of a two-pane panel
    std::optional<double> q2;       // inner pane, held to four decimals

    std::optional<std::string_view> outOfRange() const;
};

} // namespace glassfin::basis2003
