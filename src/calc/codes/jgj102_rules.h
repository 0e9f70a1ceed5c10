#pragma once
// Rules of JGJ102-2003 that both bases apply in the same way.

namespace glassfin {

// η of Table 6.1.2-2, interpolated linearly.
double reductionFactor(double theta);

// The deflection limit span/60 in mm, for a span `a` in metres (6.1.3).
double panelDeflectionLimit(double a);

} // namespace glassfin
