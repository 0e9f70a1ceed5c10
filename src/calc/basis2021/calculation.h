#pragma once
// The steps of the 2021 basis in the order a command runs them, split where the command asks
// the engineer for the fin depth: the panel, the fin's required depth, then the checks of
// the chosen depth.

#include "calc/basis2021/combination.h"
#include "calc/basis2021/fin_load.h"
#include "calc/basis2021/glass_fin.h"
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

namespace glassfin {

struct Panel2021 {
    Premises2021 premises;
    WindLoad2021 wind;
    SeismicLoad2021 seismic;
    PanelStrength2021 strength;
    PanelDeflection2021 deflection;
    LoadCombination2021 loads;        // the whole panel's combinations
    std::vector<CheckRecord> records; // strength, deflection, thickness, laminated ply, wind tunnel
};

// Wind, seismic action, panel strength and deflection, panel minimums. Stops for a terrain,
// acceleration or ply kind the rules have no values for, and for a non-finite result.
std::variant<Panel2021, InputStop> calculatePanel2021(const DesignInput& input);

// After readFinPart: the fin's required depth and the width the prompt offers. Stops for a
// fin ply kind, type or style outside the lists, and for a non-finite depth.
std::variant<FinSizing2021, InputStop> finSizing2021(const DesignInput& input,
                                                     const Panel2021& panel);

struct FinChecks2021 {
    FinLoad2021 load; // at the chosen depth
    FinStrength2021 strength;
    FinDeflection2021 deflection;
    FinStability2021 stability;
    std::optional<SupportHeight2021> supportHeight; // 落地式 only
    SealantJoint2021 sealant;
    SealantGeometry2021 sealantGeometry;
    SelfWeight2021 weight;
    Movement2021 movement;
    // Every record of the case: the panel's, then the fin's, the sealant's, the clamps' and
    // the gaps'.
    std::vector<CheckRecord> records;
    std::size_t finRecordsFrom = 0;

    std::span<const CheckRecord> panelRecords() const;
    std::span<const CheckRecord> finAndSealantRecords() const;
};

// The checks of the chosen depth Lbxz (mm), the support height and the sealant joint.
std::variant<FinChecks2021, InputStop> finChecks2021(const DesignInput& input,
                                                     const Panel2021& panel,
                                                     const FinSizing2021& sizing, double Lbxz);

} // namespace glassfin
