#include "calc/basis2021/calculation.h"

#include <cmath>

namespace glassfin {
namespace {

// The first value of the steps that is not a finite number, as a stop.
template <typename... Steps> std::optional<InputStop> firstOutOfRangeStop(const Steps&... steps) {
    std::optional<InputStop> stop;
    auto check = [&stop](const auto& step) {
        if (!stop) {
            if (auto symbol = step.outOfRange()) {
                stop = outOfRangeStop(*symbol);
            }
        }
    };
    (check(steps), ...);
    return stop;
}

} // namespace

std::variant<Panel2021, InputStop> calculatePanel2021(const DesignInput& input) {
    const Inputs2021& inputs = input.inputs2021;
    auto category = terrainCategory(input.terrain);
    if (!category) {
        return notAnEntryStop(Field::terrain);
    }
    auto level = seismicLevel2021(input.intensity, inputs.acceleration);
    if (!level) {
        return notAnEntryStop(Field::acceleration);
    }
    auto glass = glassOfKind(panelStrengthKind(input));
    if (!glass) {
        return notAnEntryStop(Field::panelPlyKind);
    }

    Panel2021 p;
    p.wind = windLoad2021(input.W0, input.Z, *category, inputs.windZone);
    if (auto stop = firstOutOfRangeStop(p.wind)) {
        return *stop;
    }
    p.seismic = seismicAction2021(*level, input.t, p.wind.Wk, p.wind.W);
    p.strength = panelStrength2021(input, *glass, p.wind, p.seismic);
    p.deflection = panelDeflection2021(input, p.wind.Wk);
    if (auto stop = firstOutOfRangeStop(p.seismic, p.strength, p.deflection)) {
        return *stop;
    }
    p.records.reserve(5);
    p.strength.appendRecords(p.records);
    p.records.push_back(p.deflection.record());
    appendPanelMinimums2021(input, p.records);
    return p;
}

std::variant<FinSizing2021, InputStop> finSizing2021(const DesignInput& input,
                                                     const Panel2021& panel) {
    auto glass = glassOfKind(finStrengthKind(input));
    if (!glass) {
        return notAnEntryStop(Field::finPlyKind);
    }
    if (input.finType != kinds::singleFin && input.finType != kinds::doubleFin) {
        return notAnEntryStop(Field::finType);
    }
    if (input.finStyle != kinds::fixedStyle && input.finStyle != kinds::flushStyle) {
        return notAnEntryStop(Field::finStyle);
    }
    FinSizing2021 sizing = glassFinSizing2021(input, *glass, panel.seismic.q);
    if (auto stop = firstOutOfRangeStop(sizing)) {
        return *stop;
    }
    return sizing;
}

std::span<const CheckRecord> FinChecks2021::panelRecords() const {
    return std::span<const CheckRecord>(records).first(finRecordsFrom);
}

std::span<const CheckRecord> FinChecks2021::finAndSealantRecords() const {
    return std::span<const CheckRecord>(records).subspan(finRecordsFrom);
}

std::variant<FinChecks2021, InputStop> finChecks2021(const DesignInput& input,
                                                     const Panel2021& panel,
                                                     const FinSizing2021& sizing, double Lbxz) {
    if (std::isnan(Lbxz) || Lbxz <= 0) {
        return finWidthNotPositiveStop2021();
    }
    if (std::isinf(Lbxz)) {
        return outOfRangeStop("Lbxz");
    }
    FinChecks2021 c;
    c.strength = finStrength2021(sizing, Lbxz);
    c.deflection = finDeflection2021(sizing, input.finType, panel.wind.Wk, Lbxz);
    c.sealant = sealantJoint2021(input, panel.seismic.q);
    if (auto stop = firstOutOfRangeStop(c.strength, c.deflection, c.sealant)) {
        return *stop;
    }
    c.stability = finStability2021(input.b);
    if (input.inputs2021.support == Support::standing) {
        c.supportHeight = supportHeight2021(input);
    }

    c.records.reserve(panel.records.size() + 6);
    c.records = panel.records;
    c.finRecordsFrom = c.records.size();
    c.records.push_back(c.strength.record());
    c.records.push_back(finMinDepthRecord2021(Lbxz));
    c.records.push_back(c.deflection.record());
    c.records.push_back(c.stability.record());
    if (c.supportHeight) {
        c.records.push_back(c.supportHeight->record());
    }
    c.records.push_back(c.sealant.record());
    return c;
}

} // namespace glassfin
