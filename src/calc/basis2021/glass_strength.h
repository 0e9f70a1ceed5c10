#pragma once
// Strength design values of glass by kind and thickness (JGJ102-2003 Table 5.2.1).

#include "calc/codes/jgj102.h"

#include <optional>
#include <string_view>

namespace glassfin::basis2021 {

enum class Glass { tempered, floatGlass };

// 钢化玻璃 or 浮法玻璃; other kinds have no strength of their own.
std::optional<Glass> glassOfKind(std::string_view kind);

// The table's values (codes/jgj102.h) by thickness: the thin band up to 12 mm, the middle one
// below 20 mm (the gap between the printed 12 and 15 takes the weaker band), then the thick.
double bandValue(const GlassStrengthBands& bands, double thickness);
double faceStrength(Glass glass, double thickness);
double edgeStrength(Glass glass, double thickness);

} // namespace glassfin::basis2021
