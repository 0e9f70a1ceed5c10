#pragma once
// Mid-span deflection of the large panel under the standard wind load (JGJ102-2003 6.1.3).

#include "calc/checks/check_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

struct DesignInput;

inline constexpr double poissonRatio = 0.2;            // v, JGJ102-2003 5.2.9
inline constexpr double deflectionCoefficient = 0.013; // μ, JGJ102-2003 6.1.3
inline constexpr double panelDeflectionDivisor = 60;   // the limit is the span over this

struct PanelStiffness {
    double v = poissonRatio;
    double D = 0; // flexural rigidity, N·mm
    double mu = deflectionCoefficient;
    double df = 0;    // mm
    double dfLim = 0; // mm, span / 60

    std::optional<std::string_view> outOfRange() const;
};

// The deflection limit span/60 in mm, for a span `a` in metres.
double panelDeflectionLimit(double a);

// The thickness the panel bends as: t of a single pane, the input's te of two
// ((t1³ + t2³)^(1/3), reduced by insulatingThicknessFactor for insulating glass).
double deflectionThickness(const DesignInput& input);

// Uses t for a single panel and te for a two-pane panel, with the η of the strength check.
PanelStiffness panelStiffness(const DesignInput& input, double Wk, double E, double eta);

// df/df.lim; equality passes.
CheckRecord deflectionCheck(const PanelStiffness& stiffness);

std::string stiffnessLine(const CheckRecord& check);

} // namespace glassfin
