#pragma once
// Mid-span deflection of the large panel under the standard wind load (JGJ102-2003 6.1.3).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"
#include "calc/codes/jgj102_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2003 {

struct PanelStiffness {
    double v = poissonRatio;
    double D = 0; // flexural rigidity, N·mm
    double mu = deflectionCoefficient;
    double df = 0;    // mm
    double dfLim = 0; // mm, span / 60

    std::optional<std::string_view> outOfRange() const;
};

// Uses t for a single panel and te for a two-pane panel, with the η of the strength check.
PanelStiffness panelStiffness(const DesignInput& input, double Wk, double E, double eta);

// df/df.lim; equality passes.
CheckRecord deflectionCheck(const PanelStiffness& stiffness);

std::string stiffnessLine(const CheckRecord& check);
void appendStiffnessLine(std::string& text, const CheckRecord& check);

} // namespace glassfin::basis2003
