#pragma once
// Bending stress of the large panel on two opposite supports (JGJ102-2003 6.1.2).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"
#include "calc/codes/jgj102_rules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2003 {
struct SeismicLoad;

struct PanelStrength {
    int fg = 0; // strength design value of the large face, N/mm²
    double E = elasticModulus;
    double m = momentCoefficient;
    double theta = 0;              // θ
    double eta = 1;                // η
    std::optional<double> sigma;   // single panel
    std::optional<double> sigmaT1; // outer pane
    std::optional<double> sigmaT2; // inner pane

    std::optional<std::string_view> outOfRange() const;
};

// JGJ102-2003 Table 5.2.1: by thickness band, tempered or float.
int strengthDesignValue(bool tempered, double thickness);

PanelStrength panelStrength(const DesignInput& input, const SeismicLoad& load);

// One record for a single pane (σ/fg), two for two panes (σt1/fg, σt2/fg, both against the
// outer pane's fg); a stress passes up to and including fg.
CheckList strengthChecks(const PanelStrength& strength);

// The symbol of a strength record's stress: σ, σt1 or σt2.
std::string_view stressSymbol(const CheckRecord& check);

// One verdict line of the result panel.
std::string strengthLine(const CheckRecord& check);
void appendStrengthLine(std::string& text, const CheckRecord& check);

} // namespace glassfin::basis2003
