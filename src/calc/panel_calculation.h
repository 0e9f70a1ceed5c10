#pragma once
// The loads and panel checks of one case, in the order both commands run them.

#include "allowable_span.h"
#include "command_interfaces.h"
#include "design_input.h"
#include "glass_fin.h"
#include "panel_stiffness.h"
#include "panel_strength.h"
#include "sealant_joint.h"
#include "seismic_action.h"
#include "wind_load.h"

#include <optional>
#include <variant>

namespace glassfin {

struct PanelCalculation {
    WindLoad wind;
    SeismicLoad seismic;
    PanelStrength strength;
    PanelStiffness stiffness;
    AllowableSpan span;
};

// Stops when a result is beyond what the number range holds.
std::variant<PanelCalculation, InputStop> calculatePanel(const DesignInput& input);

// Asks for the fin width until the answer is a number greater than 0 (read with the
// given decimal point). No value when the engineer cancels.
std::optional<double> askFinWidth(Dialogs& dialogs, const Prompt& prompt,
                                  std::string_view decimalPoint);

} // namespace glassfin
