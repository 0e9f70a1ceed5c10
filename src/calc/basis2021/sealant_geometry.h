#pragma once
// The structural joint's geometry: its width and thickness minimums and the thickness the
// main structure's drift requires (JGJ102-2003 5.6.1, 5.6.5, 7.4.2-3, 7.4.3).

#include "calc/checks/check_record.h"
#include "calc/input/design_conditions_2021.h"
#include "calc/text/working.h"

#include <optional>
#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

inline constexpr double minimumSealantWidth = 7;     // mm, JGJ102-2003 5.6.1
inline constexpr double minimumSealantThickness = 6; // mm, JGJ102-2003 7.4.2-3, 5.6.1
inline constexpr double maximumWidthToThickness = 2; // w ≤ 2 ts, JGJ102-2003 5.6.1 (不宜)

struct SealantGeometry {
    double codeWidth = 0;     // mm, tj (平齐或突出式) or lt (骑缝或后置式)
    double w = 0;             // mm, the width the joint has
    bool widened = false;     // a width other than the code's: strips of 7.4.3
    bool widthGiven = false;  // the engineer's width, not the code's
    std::optional<double> ts; // mm
    double delta = 0;         // δ
    bool deltaAssumed = true; // the default, not the maker's value
    std::optional<double> n;  // θ = 1/n
    bool spanEdge = false;    // hg = a rather than b
    double edge = 0;          // m, a or b
    double hg = 0;            // mm
    double us = 0;            // mm, θ hg
    double tsRequired = 0;    // mm, us / √(δ(2 + δ))

    std::optional<std::string_view> outOfRange() const;
};

// The code's bond width: the panel glass at the joint (two joints) or the fin's thickness.
double codeJointWidth(const DesignInput& input);

SealantGeometry sealantGeometry(const DesignInput& input, const DesignConditions2021& conditions);

// The working of us and ts,req, as the book prints them.
struct SealantGeometryWorking {
    Working us, tsRequired;
};
SealantGeometryWorking sealantGeometryWorking(const SealantGeometry& geometry);

// sealant_width_min, sealant_thickness_min and sealant_movement; the last two not computed
// without the thickness (and the drift limit). With both the width and the thickness given,
// the advisory sealant_width_thickness of 5.6.1: "不宜大于厚度的2倍".
void appendSealantGeometryRecords(const SealantGeometry& geometry,
                                  std::vector<CheckRecord>& records);

} // namespace glassfin::basis2021
