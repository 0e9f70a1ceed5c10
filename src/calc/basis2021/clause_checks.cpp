#include "calc/basis2021/clause_checks.h"

#include "calc/basis2021/premises.h"
#include "calc/input/conditions_messages.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"

namespace glassfin {

CheckRecord finMinThicknessRecord2021(double lt) {
    return checkRecord("fin_min_thickness", "玻璃肋最小截面厚度", "JGJ102-2003 7.3.1",
                       minimumFinThickness2021, lt);
}

CheckRecord windTunnelRecord2021(double Z) {
    return advisoryRecord("wind_tunnel", "风洞试验高度", "JGJ102-2003 5.3.3", Z,
                          windTunnelHeight2021);
}

std::optional<InputStop> panelSafetyGlassRule2021(const DesignInput& input,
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

std::optional<InputStop> finSafetyGlassRule2021(const DesignInput& input,
                                                const DesignConditions2021& c) {
    if (c.impactZone && input.finKind == kinds::floatGlass) {
        return safetyGlassStop(Field::finKind);
    }
    return std::nullopt;
}

Field missingInput2021(std::string_view id, const DesignConditions2021& c) {
    if (id == "clamp_panel" || id == "clamp_fin") {
        return Field::clampRatedLoad;
    }
    if (id == "sealant_movement" && c.jointThickness) {
        return Field::driftLimit;
    }
    if (id == "sealant_thickness_min" || id == "sealant_movement") {
        return Field::jointThickness;
    }
    if (id == "channel_gap") {
        return Field::channelGap;
    }
    return id == "bottom_gap" ? Field::bottomGap : Field::faceGap;
}

} // namespace glassfin
