#pragma once
// Bending stress of the large panel on two opposite supports (JGJ102-2003 6.1.2).

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

struct DesignInput;
struct SeismicLoad;

inline constexpr double elasticModulus = 1e5 * 0.72; // E, N/mm², JGJ102-2003 5.2.8
inline constexpr double momentCoefficient = 0.125;   // m, JGJ102-2003 6.1.2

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
// JGJ102-2003 Table 6.1.2-2, interpolated linearly.
double reductionFactor(double theta);

PanelStrength panelStrength(const DesignInput& input, const SeismicLoad& load);

// A stress passes up to and including fg.
inline bool strengthPasses(double sigma, int fg) {
    return sigma <= fg;
}

// One verdict line of the result panel, for the pane named by `symbol` (σ, σt1 or σt2).
std::string strengthLine(std::string_view symbol, double sigma, int fg);

} // namespace glassfin
