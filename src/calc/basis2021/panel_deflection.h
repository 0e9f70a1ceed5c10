#pragma once
// Mid-span deflection of the large panel under the standard wind load, with the reduction
// of its own θ (JGJ102-2003 6.1.3, 7.2.2, 7.2.3).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"
#include "calc/text/working.h"

#include <optional>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// ν and μ (JGJ102-2003 5.2.9, 6.1.3) and the limit a/60 (panelDeflectionLimit) are in
// codes/, as both bases take them.

struct PanelDeflection {
    double te = 0;    // mm: t of a single pane, the equivalent thickness of two
    double D = 0;     // flexural rigidity, N·mm
    double theta = 0; // θ from wk and te
    double eta = 1;   // η
    double df = 0;    // mm
    double dfLim = 0; // mm
    double v = poissonRatio;
    double mu = deflectionCoefficient;
    // What te and the deflection were worked out from, for their working.
    double a = 0;  // m
    double Wk = 0; // kN/m²
    double t1 = 0; // mm, the single pane's t or the outer pane's
    double t2 = 0; // mm, 0 for a single pane
    bool laminated = false;

    std::optional<std::string_view> outOfRange() const;
    CheckRecord record() const;
};

// D = E te³ / (12 (1 − ν²)).
double flexuralRigidity(double te);

PanelDeflection panelDeflection(const DesignInput& input, double Wk);

// Each quantity's working, as the book prints it.
struct DeflectionWorking {
    Working te, D, theta, eta, df, dfLim;
};
DeflectionWorking deflectionWorking(const PanelDeflection& d);

} // namespace glassfin::basis2021
