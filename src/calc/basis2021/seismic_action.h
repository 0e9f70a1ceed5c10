#pragma once
// Horizontal seismic action on the glass and its combination with the wind (JGJ102-2003
// 5.3.4, 5.4.1-5.4.3; GB55002-2021 4.2.2, 4.3.2).

#include "calc/text/working.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin::basis2021 {

// αmax comes with each acceleration (entries2021::accelerations, basis_2021_input.h).

inline constexpr double highestCoveredIntensity = 8; // JGJ102-2003 1.0.2: 6, 7 and 8
inline constexpr double seismicPartialFactor = 1.4;  // γEh, GB55002-2021 Table 4.3.2-2
inline constexpr double windCombinationFactor = 1.0; // ψw, wind leading, JGJ102-2003 5.4.3
// βE and the glass unit weight (JGJ102-2003 5.3.4) and ψE (5.4.3) are in codes/jgj102.h.

struct SeismicLevel {
    double alphaMax = 0;
    bool outsideScope = false; // beyond the intensities JGJ102-2003 covers
};

// αmax by acceleration; none below intensity 6. Intensity 9 (or an acceleration of 0.40g)
// takes the 0.40g value and is marked outside the scope. No value for an acceleration
// the table does not list.
std::optional<SeismicLevel> seismicLevel(double intensity, double acceleration);

// qEk of glass of the given thickness, kN/m²: βE × αmax × Gk/A.
double glassSeismicLoad(double alphaMax, double thickness);

struct SeismicLoad {
    double alphaMax = 0;
    bool outsideScope = false;
    double GAK = 0;  // Gk/A, N/m²
    double qEAk = 0; // qEk, kN/m²
    double qEA = 0;  // qE, kN/m²
    double qk = 0;   // kN/m², wk + 0.5 qEk
    double q = 0;    // kN/m², w + 0.5 qE

    std::optional<std::string_view> outOfRange() const;
};

// `t` is the total glass thickness, mm.
SeismicLoad seismicAction(const SeismicLevel& level, double t, double Wk, double W);

// The working of each quantity, as the book prints it.
struct SeismicWorking {
    Working GAK, qEAk, qEA, qk, q;
};
// `t` is the total glass thickness, mm; Wk and W the wind's.
SeismicWorking seismicWorking(const SeismicLoad& load, double t, double Wk, double W);

// The combination of one standard wind and one standard seismic share, kN/m².
double standardCombination(double wk, double qEk);
// The same shares with their partial factors.
double designCombination(double wk, double qEk);

// The warning a case outside the covered intensities carries, for window and report.
std::optional<std::string> scopeWarning(const SeismicLoad& load);

} // namespace glassfin::basis2021
