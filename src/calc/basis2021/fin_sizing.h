#pragma once
// The required depth of a fin and what it was found from (JGJ102-2003 7.3.2).

#include <optional>
#include <string_view>

namespace glassfin::basis2021 {

// The deepest fin the prompt looks at for its stability, mm.
inline constexpr double deepestStableFin = 1000;

struct FinSizing {
    double lt = 0;           // fin thickness, mm (both plies of a laminated fin, 7.3.6)
    double fg = 0;           // edge strength, N/mm²
    double k = 0;            // 4 单肋, 8 双肋
    double q = 0;            // the panel's design load, kN/m²
    double a = 0;            // m, fin spacing
    double b = 0;            // m, fin height between supports
    double hrReq = 0;        // required depth, mm
    double offeredWidth = 0; // mm, max(hrReq, 100) rounded up to a whole millimetre
    // Found for the prompt alone, where the fin's stability has its criterion: the least whole
    // depth from offeredWidth up to deepestStableFin at which it passes too; none if none does.
    bool stabilityAsked = false;
    std::optional<double> stableWidth; // mm

    std::optional<std::string_view> outOfRange() const;
};

} // namespace glassfin::basis2021
