#pragma once
// The steps of the 2021 basis in the order a command runs them, split where the command asks
// the engineer for the fin depth: the panel, the fin's required depth, then the checks of
// the chosen depth.

#include "basis_2021_input.h"
#include "check_record.h"
#include "design_input.h"
#include "glass_fin_2021.h"
#include "messages.h"
#include "panel_deflection_2021.h"
#include "panel_minimums_2021.h"
#include "panel_strength_2021.h"
#include "sealant_joint_2021.h"
#include "seismic_action_2021.h"
#include "support_height_2021.h"
#include "wind_load_2021.h"

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace glassfin {

struct Panel2021 {
    WindLoad2021 wind;
    SeismicLoad2021 seismic;
    PanelStrength2021 strength;
    PanelDeflection2021 deflection;
    std::vector<CheckRecord> records; // strength, deflection, thickness, laminated ply
};

// Wind, seismic action, panel strength and deflection, panel minimums. Stops for a terrain,
// acceleration or ply kind the rules have no values for, and for a non-finite result.
std::variant<Panel2021, InputStop> calculatePanel2021(const DesignInput& input,
                                                      const Inputs2021& inputs);

// After readFinPart: the fin's required depth and the width the prompt offers. Stops for a
// fin ply kind, type or style outside the lists, and for a non-finite depth.
std::variant<FinSizing2021, InputStop> finSizing2021(const DesignInput& input,
                                                     const Panel2021& panel);

struct FinChecks2021 {
    FinStrength2021 strength;
    FinDeflection2021 deflection;
    FinStability2021 stability;
    std::optional<SupportHeight2021> supportHeight; // 落地式 only
    SealantJoint2021 sealant;
    // Every record of the case: the panel's, then the fin's, then the sealant's.
    std::vector<CheckRecord> records;
    std::size_t finRecordsFrom = 0;

    std::span<const CheckRecord> panelRecords() const;
    std::span<const CheckRecord> finAndSealantRecords() const;
};

// The checks of the chosen depth Lbxz (mm), the support height and the sealant joint.
std::variant<FinChecks2021, InputStop> finChecks2021(const DesignInput& input,
                                                     const Inputs2021& inputs,
                                                     const Panel2021& panel,
                                                     const FinSizing2021& sizing, double Lbxz);

} // namespace glassfin
