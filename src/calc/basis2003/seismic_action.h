#pragma once
// Horizontal seismic action perpendicular to the glass (JGJ102-2003 5.3.4) and its
// combination with the wind load (JGJ102-2003 5.4.2, SW + 0.5 SE).

#include "calc/basis2003/seismic_load.h"
#include "calc/codes/jgj102.h"

#include <optional>
#include <string_view>

namespace glassfin::basis2003 {

inline constexpr double seismicPartialFactor = 1.3; // rE, JGJ102-2003 5.4.2

// JGJ102-2003 Table 5.3.4: 0.04, 0.08, 0.16 for intensity 6, 7, 8.
std::optional<double> alphaMax(double intensity);

// `t` is the total glass thickness; the load is divided between the panes for the two
// two-pane kinds only.
SeismicLoad seismicAction(double intensity, std::string_view panelKind, double t, double t1,
                          double t2, double Wk, double W);

} // namespace glassfin::basis2003
