#pragma once
// The single-clause checks and the rule of the 2021 conditions: the fin's least thickness
// (JGJ102-2003 7.3.1), the wind-tunnel advice (5.3.3), safety glass where people crowd or
// impact is likely (4.4.4) and its tempered glass (JGJ113-2015 7.2.1-2), and what a check left
// undone waits for.

#include "calc/checks/check_record.h"
#include "calc/input/design_conditions_2021.h"
#include "calc/input/messages.h"

#include <optional>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// 12 / lt, JGJ102-2003 7.3.1.
CheckRecord finMinThicknessRecord(double lt);
// Z / 200, advisory, JGJ102-2003 5.3.3.
CheckRecord windTunnelRecord(double Z);

// JGJ102-2003 4.4.4: float glass (or an insulating panel of float panes) in an impact zone.
std::optional<InputStop> panelSafetyGlassRule(const DesignInput& input,
                                              const DesignConditions2021& conditions);
std::optional<InputStop> finSafetyGlassRule(const DesignInput& input,
                                            const DesignConditions2021& conditions);

// JGJ113-2015 7.2.1-2 in an impact zone: 12 / t for the panel, 12 / lt for the fin. The
// panel counts its thickness by impactPanelThickness.
double impactPanelThickness(const DesignInput& input);
CheckRecord panelImpactRecord(const DesignInput& input);
CheckRecord finImpactRecord(double lt);

// The input a record not computed waits for.
Field missingInput(CheckId id, const DesignConditions2021& conditions);

} // namespace glassfin::basis2021
