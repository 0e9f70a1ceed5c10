#pragma once
// Constants that both bases take from the same clause of JGJ102-2003.

namespace glassfin {

inline constexpr double elasticModulus = 1e5 * 0.72;   // E, N/mm², JGJ102-2003 5.2.8
inline constexpr double poissonRatio = 0.2;            // ν, JGJ102-2003 5.2.9
inline constexpr double glassUnitWeight = 25.6;        // N/m² per mm of glass (25.6 kN/m³), 5.3.1
inline constexpr double betaE = 5.0;                   // βE, dynamic amplification, 5.3.4
inline constexpr double minimumWk = 1.0;               // kN/m², the floor of wk, 5.3.2
inline constexpr double sealantStrength = 0.2;         // f1, N/mm², 5.6.2
inline constexpr double momentCoefficient = 0.125;     // m, 6.1.2
inline constexpr double deflectionCoefficient = 0.013; // μ, 6.1.3
inline constexpr double panelDeflectionDivisor =
    60; // the panel's limit is the span over this, 6.1.3
// Above this height the wind load is advised to be found by a wind-tunnel test, m, 5.3.3.
inline constexpr double windTunnelHeight = 200;

// The least values and heights the checks compare with (JGJ102-2003 as printed).
inline constexpr double advisedPanelThickness = 10;   // mm, 不宜小于, 7.2.1
inline constexpr double minimumLaminatedPly = 8;      // mm, 不应小于, 7.2.1
inline constexpr double minimumInsulatingCavity = 9;  // mm, 不应小于, 3.4.3-1
inline constexpr double stabilityAdvisedHeight = 8;   // m, 宜验算平面外稳定, 7.3.7
inline constexpr double stabilityRequiredHeight = 12; // m, 应验算平面外稳定, 7.3.7

inline constexpr double seismicCombinationFactor = 0.5; // ψE, SW + 0.5 SE, 5.4.3
// The directly loaded outer pane of insulating glass takes this times its share, 6.1.5.
inline constexpr double outerPaneShare = 1.1;
// The fin's deflection limit is its span over this, 7.3.4.
inline constexpr double finDeflectionDivisor = 200;

// Strength design values of glass, N/mm², Table 5.2.1, in the table's three thickness bands.
// Which band a thickness between the printed ones takes is each basis's own reading.
struct GlassStrengthBands {
    double thin;   // printed 5~12 mm
    double middle; // printed 15~19 mm
    double thick;  // printed 20 mm and more
};
inline constexpr GlassStrengthBands temperedFaceStrength{84.0, 72.0, 59.0}; // 大面
inline constexpr GlassStrengthBands floatFaceStrength{28.0, 24.0, 20.0};
inline constexpr GlassStrengthBands temperedEdgeStrength{58.8, 50.4, 41.3}; // 侧面
inline constexpr GlassStrengthBands floatEdgeStrength{19.5, 17.0, 14.0};

// Floor-reaching frameless glass where impact is likely: tempered, at least this nominal
// thickness, mm (JGJ113-2015 7.2.1-2, read by the 2021 basis).
inline constexpr double impactFramelessThickness = 12;

} // namespace glassfin
