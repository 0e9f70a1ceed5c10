#pragma once
// Strength design values of glass by kind and thickness (JGJ102-2003 Table 5.2.1).

#include <array>
#include <optional>
#include <string_view>

namespace glassfin {

enum class Glass { tempered, floatGlass };

// 钢化玻璃 or 浮法玻璃; other kinds have no strength of their own.
std::optional<Glass> glassOfKind(std::string_view kind);

struct StrengthBands2021 {
    double upTo12;  // t ≤ 12 mm (printed band 5~12)
    double below20; // 12 < t < 20 (printed 15~19; the gap takes the weaker band)
    double from20;  // t ≥ 20
};

// N/mm², JGJ102-2003 Table 5.2.1, face (大面) and edge (侧面).
inline constexpr StrengthBands2021 temperedFace2021{84.0, 72.0, 59.0};
inline constexpr StrengthBands2021 floatFace2021{28.0, 24.0, 20.0};
inline constexpr StrengthBands2021 temperedEdge2021{58.8, 50.4, 41.3};
inline constexpr StrengthBands2021 floatEdge2021{19.5, 17.0, 14.0};

double bandValue2021(const StrengthBands2021& bands, double thickness);
double faceStrength2021(Glass glass, double thickness);
double edgeStrength2021(Glass glass, double thickness);

} // namespace glassfin
