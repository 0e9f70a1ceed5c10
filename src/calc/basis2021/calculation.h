#pragma once
// The steps of the 2021 basis in the order a command runs them, split where the command asks
// the engineer for the fin depth: the panel, the fin's required depth, then the checks of
// the chosen depth.

#include "calc/basis2021/combination.h"
#include "calc/basis2021/fin_load.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/insulating_seal.h"
#include "calc/basis2021/movement.h"
#include "calc/basis2021/panel_deflection.h"
#include "calc/basis2021/panel_minimums.h"
#include "calc/basis2021/panel_strength.h"
#include "calc/basis2021/premises.h"
#include "calc/basis2021/sealant_geometry.h"
#include "calc/basis2021/sealant_joint.h"
#include "calc/basis2021/seismic_action.h"
#include "calc/basis2021/self_weight.h"
#include "calc/basis2021/support_height.h"
#include "calc/basis2021/wind_load.h"
#include "calc/checks/check_record.h"
#include "calc/input/design_input.h"
#include "calc/input/inputs_2021.h"
#include "calc/input/messages.h"

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace glassfin::basis2021 {

struct Panel {
    Premises premises;
    WindLoad wind;
    SeismicLoad seismic;
    PanelStrength strength;
    PanelDeflection deflection;
    LoadCombination loads;              // the whole panel's combinations
    std::optional<InsulatingSeal> seal; // an insulating panel's edge seal
    CheckList records; // strength, deflection, thickness, laminated ply, wind tunnel
};

// Wind, seismic action, panel strength and deflection, panel minimums. Stops for a terrain,
// acceleration or ply kind the rules have no values for, and for a non-finite result.
std::variant<Panel, InputStop> calculatePanel(const DesignInput& input);
// The same written into a fresh `p`, whole only when no stop is returned: the steps hold it
// where it is made, not moved there with its records.
std::optional<InputStop> calculatePanelInto(Panel& p, const DesignInput& input);

// After readFinPart: the fin's required depth and the width the prompt offers. Stops for a
// fin ply kind, type or style outside the lists, and for a non-finite depth.
std::variant<FinSizing, InputStop> finSizing(const DesignInput& input, const Panel& panel);
// `sizing` with the least depth at which the fin's stability passes too, where its criterion
// is given: for the prompt, not for every option design mode tries.
FinSizing withStableDepth(const DesignInput& input, const Panel& panel, FinSizing sizing);

struct FinChecks {
    FinLoad load; // at the chosen depth
    FinStrength strength;
    FinDeflection deflection;
    FinStability stability;
    std::optional<SupportHeight> supportHeight; // 落地式 only
    SealantJoint sealant;
    SealantGeometry sealantGeometry;
    SelfWeight weight;
    Movement movement;
    // Every record of the case: the panel's, then the fin's, the sealant's, the clamps' and
    // the gaps'.
    CheckList records;
    std::size_t finRecordsFrom = 0;

    std::span<const CheckRecord> panelRecords() const;
    std::span<const CheckRecord> finAndSealantRecords() const;
};

// The checks of the chosen depth hr (mm), the support height and the sealant joint.
std::variant<FinChecks, InputStop> finChecks(const DesignInput& input, const Panel& panel,
                                             const FinSizing& sizing, double hr);
// The same written into `c`, for a search that checks depth after depth; `c` is whole only
// when no stop is returned.
std::optional<InputStop> finChecksInto(FinChecks& c, const DesignInput& input, const Panel& panel,
                                       const FinSizing& sizing, double hr);

} // namespace glassfin::basis2021
