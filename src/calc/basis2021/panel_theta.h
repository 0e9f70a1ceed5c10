#pragma once
// The parameter θ of a panel on two opposite edges, which the stress and the deflection
// both reduce by (JGJ102-2003 6.1.2-3, 6.1.3).

namespace glassfin {

// θ = qk × a⁴ / (E t⁴) and its table reduction, JGJ102-2003 6.1.2-3.
double panelTheta2021(double qk, double a, double thickness);

} // namespace glassfin
