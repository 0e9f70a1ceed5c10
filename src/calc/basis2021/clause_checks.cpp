#include "calc/basis2021/clause_checks.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/premises.h"
#include "calc/codes/fin_rules.h"
#include "calc/input/conditions_messages.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"

namespace glassfin::basis2021 {

CheckRecord finMinThicknessRecord(double lt) {
    return checkRecord(CheckId::finMinThickness, clause(ClauseId::jgj102_7_3_1),
                       minimumFinThickness, lt);
}

CheckRecord windTunnelRecord(double Z) {
    return advisoryRecord(CheckId::windTunnel, clause(ClauseId::jgj102_5_3_3), Z, windTunnelHeight);
}

std::optional<InputStop> panelSafetyGlassRule(const DesignInput& input,
                                              const DesignConditions2021& c) {
    if (!c.impactZone) {
        return std::nullopt;
    }
    if (input.panelKind == kinds::floatGlass) {
        return safetyGlassStop(Field::panelKind);
    }
    if (input.panelKind == kinds::insulating && input.panelPlyKind == kinds::floatGlass) {
        return safetyGlassStop(Field::panelPlyKind);
    }
    if (input.isLaminated && input.panelPlyKind == kinds::floatGlass) {
        return impactTemperedStop(Field::panelPlyKind);
    }
    return std::nullopt;
}

std::optional<InputStop> finSafetyGlassRule(const DesignInput& input,
                                            const DesignConditions2021& c) {
    if (!c.impactZone) {
        return std::nullopt;
    }
    if (input.finKind == kinds::floatGlass) {
        return safetyGlassStop(Field::finKind);
    }
    if (input.isLaminatedFin && input.finPlyKind == kinds::floatGlass) {
        return impactTemperedStop(Field::finPlyKind);
    }
    return std::nullopt;
}

double impactPanelThickness(const DesignInput& input) {
    // A laminated panel by its two plies together, the interlayer left out; each pane of an
    // insulating unit stands on its own.
    if (input.isLaminated) {
        return input.t1 + input.t2;
    }
    return input.isTwoPane ? thinnestPane(input) : input.t;
}

CheckRecord panelImpactRecord(const DesignInput& input) {
    return checkRecord(CheckId::impactThickness, clause(ClauseId::jgj113_7_2_1_2),
                       impactFramelessThickness, impactPanelThickness(input));
}

CheckRecord finImpactRecord(double lt) {
    return checkRecord(CheckId::impactThicknessFin, clause(ClauseId::jgj113_7_2_1_2),
                       impactFramelessThickness, lt);
}

Field missingInput(CheckId id, const DesignConditions2021& c) {
    if (id == CheckId::clampPanel || id == CheckId::clampFin) {
        return Field::clampRatedLoad;
    }
    if (id == CheckId::sealantMovement && c.jointThickness) {
        return Field::driftLimit;
    }
    if (id == CheckId::sealantThicknessMin || id == CheckId::sealantMovement) {
        return Field::jointThickness;
    }
    if (id == CheckId::igSealWidth) {
        return Field::igSealWidth;
    }
    if (id == CheckId::channelGap) {
        return Field::channelGap;
    }
    return id == CheckId::bottomGap ? Field::bottomGap : Field::faceGap;
}

} // namespace glassfin::basis2021
