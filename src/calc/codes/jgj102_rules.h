#pragma once
// Rules of JGJ102-2003 that both bases apply in the same way.

namespace glassfin {

struct DesignInput;

// η of Table 6.1.2-2, interpolated linearly.
double reductionFactor(double theta);

// The deflection limit span/60 in mm, for a span `a` in metres (6.1.3).
double panelDeflectionLimit(double a);

// The thickness the panel bends as: t of a single pane, the input's te of two
// ((t1³ + t2³)^(1/3), reduced by insulatingThicknessFactor for insulating glass).
double deflectionThickness(const DesignInput& input);

} // namespace glassfin
