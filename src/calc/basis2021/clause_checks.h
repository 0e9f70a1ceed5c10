#pragma once
// The single-clause checks and the rule of the 2021 conditions: the fin's least thickness
// (JGJ102-2003 7.3.1), the wind-tunnel advice (5.3.3), safety glass where people crowd or
// impact is likely (4.4.4), and what a check left undone waits for.

#include "calc/checks/check_record.h"
#include "calc/input/design_conditions_2021.h"
#include "calc/input/messages.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace glassfin {

struct DesignInput;

inline constexpr double minimumFinThickness2021 = 12; // mm, JGJ102-2003 7.3.1

// 12 / lt, JGJ102-2003 7.3.1.
CheckRecord finMinThicknessRecord2021(double lt);
// Z / 200, advisory, JGJ102-2003 5.3.3.
CheckRecord windTunnelRecord2021(double Z);

// JGJ102-2003 4.4.4: float glass (or an insulating panel of float panes) in an impact zone.
std::optional<InputStop> panelSafetyGlassRule2021(const DesignInput& input,
                                                  const DesignConditions2021& conditions);
std::optional<InputStop> finSafetyGlassRule2021(const DesignInput& input,
                                                const DesignConditions2021& conditions);

// The input a record not computed waits for.
Field missingInput2021(std::string_view id, const DesignConditions2021& conditions);

// The unit the demand and capacity of the records of these conditions are in ("kN", "mm"),
// and whether a record reads as a least value; none and false for the other records.
inline constexpr std::array<std::pair<std::string_view, const char*>, 11> conditionRecordUnits2021{{
    {"clamp_panel", "kN"},
    {"clamp_fin", "kN"},
    {"sealant_permanent", "N/mm²"},
    {"sealant_width_min", "mm"},
    {"sealant_thickness_min", "mm"},
    {"sealant_movement", "mm"},
    {"face_gap", "mm"},
    {"channel_gap", "mm"},
    {"bottom_gap", "mm"},
    {"fin_min_thickness", "mm"},
    {"wind_tunnel", "m"},
}};

constexpr const char* conditionRecordUnit2021(std::string_view id) {
    for (const auto& [key, unit] : conditionRecordUnits2021) {
        if (key == id) {
            return unit;
        }
    }
    return "";
}

constexpr bool conditionRecordIsMinimum2021(std::string_view id) {
    return id == "sealant_width_min" || id == "sealant_thickness_min" || id == "face_gap" ||
           id == "channel_gap" || id == "fin_min_thickness" || id == "bottom_gap";
}

} // namespace glassfin
