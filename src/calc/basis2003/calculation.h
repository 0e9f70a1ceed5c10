#pragma once
// The loads and panel checks of one case, in the order both commands run them.

#include "calc/basis2003/allowable_span.h"
#include "calc/basis2003/glass_fin.h"
#include "calc/basis2003/panel_stiffness.h"
#include "calc/basis2003/panel_strength.h"
#include "calc/basis2003/sealant_joint.h"
#include "calc/basis2003/seismic_action.h"
#include "calc/basis2003/wind_load.h"
#include "calc/input/design_input.h"
#include "calc/interfaces/command_interfaces.h"

#include <optional>
#include <variant>

namespace glassfin::basis2003 {

struct PanelCalculation {
    WindLoad wind;
    SeismicLoad seismic;
    PanelStrength strength;
    PanelStiffness stiffness;
    AllowableSpan span;
};

// Stops when a result is beyond what the number range holds.
std::variant<PanelCalculation, InputStop> calculatePanel(const DesignInput& input);

} // namespace glassfin::basis2003
