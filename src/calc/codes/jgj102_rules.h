#pragma once
// Rules of JGJ102-2003 that both bases apply in the same way.

#include "calc/codes/panel_rules.h"

namespace glassfin {

// The deflection limit span/60 in mm, for a span `a` in metres (6.1.3).
double panelDeflectionLimit(double a);

} // namespace glassfin
