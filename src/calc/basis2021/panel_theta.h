#pragma once
// The parameter θ of a panel on two opposite edges, which the stress and the deflection
// both reduce by (JGJ102-2003 6.1.2-3, 6.1.3).

#include "calc/text/working.h"

namespace glassfin::basis2021 {

// θ = qk × a⁴ / (E t⁴), JGJ102-2003 6.1.2-3, qk in kN/m² and a in metres.
double panelTheta(double qk, double a, double thickness);

// The same θ as the book prints it, with the symbols of its load and thickness: a pane's
// thickness as given, te as worked out.
Working panelThetaWorking(Symbol theta, Symbol load, double qk, double a, Symbol t,
                          double thickness, Digits digits);

} // namespace glassfin::basis2021
