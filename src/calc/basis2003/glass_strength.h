#pragma once
// Strength design values of glass by thickness (JGJ102-2003 Table 5.2.1), as first built.

#include "calc/codes/jgj102.h"

namespace glassfin::basis2003 {

// The table's values (codes/jgj102.h) by thickness: the thin band below 15 mm, the middle one
// up to 19 mm, then the thick.
double bandValue(const GlassStrengthBands& bands, double thickness);

} // namespace glassfin::basis2003
