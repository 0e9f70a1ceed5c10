#pragma once
// Height limit of glass standing on the floor (落地式, JGJ102-2003 7.1.1).

#include "calc/checks/check_record.h"

#include <array>
#include <optional>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

struct StandingHeightBand {
    double fromThickness; // mm
    double maxHeight;     // m
};

// JGJ102-2003 7.1.1: 10 to 14 mm 4 m, 15 to 18 mm 5 m, 19 mm and more 6 m; a thickness
// between the printed bands takes the lower one.
inline constexpr std::array<StandingHeightBand, 3> standingHeightBands{{
    {10, 4},
    {15, 5},
    {19, 6},
}};

struct SupportHeight {
    double thickness = 0;                // mm, the thinnest glass of panel and fin
    std::optional<double> allowedHeight; // m; none under 10 mm, which the table does not cover
    double b = 0;                        // m, glass height

    // b / allowed height; under 10 mm b / 4, not covered up to 4 m and failing above.
    CheckRecord record() const;
};

std::optional<double> allowedStandingHeight(double thickness);
// The thinner pane of a two-pane panel, the thinner ply of a laminated fin, the thinner of
// panel and fin.
double standingGlassThickness(const DesignInput& input);

SupportHeight supportHeight(const DesignInput& input);

} // namespace glassfin::basis2021
