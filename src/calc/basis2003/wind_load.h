#pragma once
// Standard and design value of the wind load on the wall (GB50009-2001 7.2, 7.5;
// JGJ102-2003 5.3.2).

#include "calc/codes/jgj102.h"
#include "calc/codes/terrain_category.h"
#include <optional>
#include <string_view>

namespace glassfin::basis2003 {

inline constexpr double wallShapeFactor = 1.2; // μs of a wall area (墙面区), GB50009-2001 7.3

struct WindLoad {
    // Without a category these have no value and count as 0.
    std::optional<double> muF;    // μf, fluctuation coefficient
    std::optional<double> betaGz; // βgz, gust factor; category A holds it to four decimals
    std::optional<double> muZ;    // μz, height variation coefficient
    double muS = wallShapeFactor; // μs, shape coefficient of a wall area
    double WkBeforeFloor = 0;     // kN/m²
    double Wk = 0;                // kN/m², never below 1.0
    double W = 0;                 // kN/m²

    bool floored() const { return WkBeforeFloor < minimumWk; }
    // The symbol of the first value that is not a finite number, if any.
    std::optional<std::string_view> outOfRange() const;
};

inline constexpr double windPartialFactor = 1.4; // rw, JGJ102-2003 5.4.2

WindLoad windLoad(double W0, double Z, std::optional<TerrainCategory> category);

} // namespace glassfin::basis2003
