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
    return std::nullopt;
}

std::optional<InputStop> finSafetyGlassRule(const DesignInput& input,
                                            const DesignConditions2021& c) {
    if (c.impactZone && input.finKind == kinds::floatGlass) {
        return safetyGlassStop(Field::finKind);
    }
    return std::nullopt;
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
    if (id == CheckId::channelGap) {
        return Field::channelGap;
    }
    return id == CheckId::bottomGap ? Field::bottomGap : Field::faceGap;
}

} // namespace glassfin::basis2021
