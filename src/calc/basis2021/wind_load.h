#pragma once
// Wind load on the glass of the envelope (GB50009-2012 8.1.1-2, 8.1.2, 8.2.1, 8.3.3, 8.3.5,
// 8.6.1; GB55001-2021 3.1.13, 4.6.2, 4.6.5; JGJ102-2003 5.3.2).

#include "calc/basis2021/wind_tables.h"
#include "calc/codes/jgj102.h"
#include "calc/codes/terrain_category.h"
#include "calc/input/inputs_2021.h"
#include "calc/text/working.h"

#include <array>
#include <optional>
#include <string_view>

namespace glassfin::basis2021 {

struct TerrainProfile {
    double cutOffHeight;   // m, below it z is held here
    double gradientHeight; // m, above it z is held here
    double muZFactor;      // μz = factor × (z/10)^exponent
    double muZExponent;
    double I10;   // turbulence intensity at 10 m
    double alpha; // exponent of the turbulence profile
};

// GB50009-2012 8.2.1, 8.6.1 and their commentary's formulas, categories A to D.
inline constexpr std::array<TerrainProfile, 4> terrainProfiles{{
    {5, 300, 1.284, 0.24, 0.12, 0.12},
    {10, 350, 1.000, 0.30, 0.14, 0.15},
    {15, 450, 0.544, 0.44, 0.23, 0.22},
    {30, 550, 0.262, 0.60, 0.39, 0.30},
}};

inline constexpr double peakFactor = 2.5;      // g, GB50009-2012 8.6.1 commentary
inline constexpr double gustFloorFactor = 0.7; // βgz ≥ 1 + 0.7/√μz, GB55001-2021 4.6.5
inline constexpr double wallZoneShapeFactor =
    1.2; // μsl 墙面区 1.0 + 0.2, GB50009-2012 8.3.3, 8.3.5
inline constexpr double cornerZoneShapeFactor =
    1.6;                                  // μsl 墙角区 Sa 1.4 + 0.2, GB50009-2012 8.3.3, 8.3.5
inline constexpr double minimumW0 = 0.30; // kN/m², GB50009-2012 8.1.2, GB55001-2021 4.6.2
inline constexpr double windPartialFactor = 1.5; // γw, GB55001-2021 3.1.13
// The floor of Wk (minimumWk, JGJ102-2003 5.3.2) is the same in both bases.

struct WindLoad {
    TerrainCategory category = TerrainCategory::B;
    double Z = 0;             // m, as given
    double W0 = 0;            // kN/m², as given
    double z = 0;             // m, height held between cut-off and gradient height
    TableReading muZRow;      // Table 8.2.1 at z
    double muZ = 0;           // μz of flat ground, from Table 8.2.1
    double muZFormula = 0;    // the commentary's formula for μz, the book's cross-check
    double etaH = 1;          // ηh, GB50009-2012 8.2.2
    double muZh = 0;          // ηh μz, the μz the wind takes
    double etaD = 1;          // ηd, GB55001-2021 4.6.7
    TableReading betaGzRow;   // Table 8.6.1 at z
    double betaGz1 = 0;       // βgz of Table 8.6.1
    double betaGzFormula = 0; // the commentary's formula for βgz, the book's cross-check
    double betaGzFloor = 0;   // 1 + 0.7/√μz
    double betaGz = 0;        // the larger of the two
    double muSl = 0;          // μsl
    double w0 = 0;            // kN/m², W0 held to its minimum
    double WkBeforeFloor = 0; // kN/m²
    double Wk = 0;            // kN/m², never below 1.0
    double W = 0;             // kN/m²

    bool floored() const { return WkBeforeFloor < minimumWk; }
    std::optional<std::string_view> outOfRange() const;
};

const TerrainProfile& terrainProfile(TerrainCategory category);
double windHeight(double Z, TerrainCategory category);
// The commentary's formulas of 8.2.1 and 8.6.1, which the tables round to two decimals.
double heightVariation(double z, TerrainCategory category);
double gustFactor(double z, TerrainCategory category);
double localShapeFactor(WindZone zone);
double basicWindPressure(double W0);

// The working of each quantity, as the book prints it.
struct WindWorking {
    Working z, muZ, betaGz1, betaGzMin, betaGz, w0, WkBeforeFloor, Wk, W;
    Working muZFormula, betaGzFormula; // the commentary's formulas beside the tables
};
WindWorking windWorking(const WindLoad& w);

// μz and βgz are read from Tables 8.2.1 and 8.6.1 at z, as 8.2.1 and 8.6.1 require, straight
// between rows. ηh corrects μz itself (GB50009-2012 8.2.2), so the gust floor of 4.6.5 takes ηh μz;
// ηd multiplies the wind (GB55001-2021 4.6.1).
WindLoad windLoad(double W0, double Z, TerrainCategory category, WindZone zone, double etaH = 1,
                  double etaD = 1);

} // namespace glassfin::basis2021
