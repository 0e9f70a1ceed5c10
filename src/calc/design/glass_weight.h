#pragma once
// The glass a wall carries per square metre, for ranking build-ups by weight.

#include <string_view>

namespace glassfin {

struct DesignInput;

// The blades a fin type stands for: one for 单肋, two for 双肋.
int finBlades(std::string_view finType);

// The panel's glass plus its fins' glass (every blade, lt × hr, once per fin spacing a),
// kN/m² of wall, with the engine's glass density. hr in mm.
double wallGlassWeight(const DesignInput& input, double hr);
// The same with the fin's blades counted before, for a fin tried at depth after depth.
double wallGlassWeight(const DesignInput& input, int blades, double hr);

// The depth a search gives a fin: the least width the rules allow, rounded up to the step.
double steppedFinDepth(double requiredWidth, double step);

} // namespace glassfin
