#include "calc/basis2021/calculation.h"

#include "calc/basis2021/clause_checks.h"
#include "calc/codes/fin_rules.h"

#include <cmath>

namespace glassfin::basis2021 {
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

std::optional<InputStop> calculatePanelInto(Panel& p, const DesignInput& input) {
    const Inputs2021& inputs = input.inputs2021;
    auto category = terrainCategory(input.terrain);
    if (!category) {
        return notAnEntryStop(Field::terrain);
    }
    auto level = seismicLevel(input.intensity, inputs.acceleration);
    if (!level) {
        return notAnEntryStop(Field::acceleration);
    }
    auto glass = glassOfKind(panelStrengthKind(input));
    if (!glass) {
        return notAnEntryStop(Field::panelPlyKind);
    }

    const DesignConditions2021& conditions = inputs.conditions;
    if (auto stop = panelSafetyGlassRule(input, conditions)) {
        return *stop;
    }

    p.premises = premises(conditions, input.Z);
    p.wind =
        windLoad(input.W0, input.Z, *category, inputs.windZone, p.premises.etaH, p.premises.etaD);
    if (auto stop = firstOutOfRangeStop(p.wind)) {
        return *stop;
    }
    p.seismic = seismicAction(*level, input.t, p.wind.Wk, p.wind.W);
    p.loads = loadCombination(p.premises.gamma0, p.seismic.alphaMax > 0, p.wind.Wk, p.seismic.qEAk);
    p.strength = panelStrength(input, *glass, p.wind, p.seismic, p.premises.gamma0);
    p.deflection = panelDeflection(input, p.wind.Wk);
    if (auto stop = firstOutOfRangeStop(p.seismic, p.strength, p.deflection)) {
        return *stop;
    }
    p.seal = insulatingSeal(p.strength, conditions);
    if (p.seal) {
        if (auto stop = firstOutOfRangeStop(*p.seal)) {
            return *stop;
        }
    }
    p.strength.appendRecords(p.records);
    p.records.push_back(p.deflection.record());
    appendPanelMinimums(input, p.records);
    if (conditions.impactZone) {
        p.records.push_back(panelImpactRecord(input));
    }
    if (p.seal) {
        appendInsulatingSealRecords(*p.seal, p.records);
    }
    p.records.push_back(windTunnelRecord(input.Z));
    return std::nullopt;
}

std::variant<Panel, InputStop> calculatePanel(const DesignInput& input) {
    Panel p;
    if (auto stop = calculatePanelInto(p, input)) {
        return *stop;
    }
    return p;
}

namespace {

double finCount(const DesignInput& input) {
    return finTypeRule(input.finType).blades;
}

} // namespace

std::variant<FinSizing, InputStop> finSizing(const DesignInput& input, const Panel& panel) {
    const Inputs2021& inputs = input.inputs2021;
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
    if (auto stop = finSafetyGlassRule(input, inputs.conditions)) {
        return *stop;
    }
    FinSizing sizing = glassFinSizing(input, *glass, panel.loads.qd);
    if (auto stop = firstOutOfRangeStop(sizing)) {
        return *stop;
    }
    // The fin's own weight adds to its load: the depth offered carries it too.
    double Wk = panel.wind.Wk;
    double qEk = panel.seismic.qEAk;
    double alphaMax = panel.seismic.alphaMax;
    double fins = finCount(input);
    sizing.offeredWidth = offeredFinDepth(panel.loads, Wk, qEk, alphaMax, fins, sizing);
    sizing.hrReq = finLoad(panel.loads, Wk, qEk, alphaMax, fins, sizing, sizing.offeredWidth).hrReq;
    if (auto stop = firstOutOfRangeStop(sizing)) {
        return *stop;
    }
    return sizing;
}

std::span<const CheckRecord> FinChecks::panelRecords() const {
    return records.span().first(finRecordsFrom);
}

std::span<const CheckRecord> FinChecks::finAndSealantRecords() const {
    return records.span().subspan(finRecordsFrom);
}

FinSizing withStableDepth(const DesignInput& input, const Panel& panel, FinSizing sizing) {
    double w = sealantGeometry(input, input.inputs2021.conditions).w;
    // The ratio at depth h, the load carrying the fin's own weight at that depth as finChecks
    // has it; none where the criterion is not given.
    auto ratioAt = [&](double h) -> std::optional<double> {
        FinLoad load = finLoad(panel.loads, panel.wind.Wk, panel.seismic.qEAk,
                               panel.seismic.alphaMax, finCount(input), sizing, h);
        auto buckling = finBucklingOf(input, h, load.Wd, sizing.fg, w);
        return buckling ? buckling->ratio : std::nullopt;
    };
    auto offered = ratioAt(sizing.offeredWidth);
    if (!offered || !std::isfinite(*offered)) {
        return sizing;
    }
    sizing.stabilityAsked = true;
    if (*offered <= 1) {
        sizing.stableWidth = sizing.offeredWidth;
        return sizing;
    }
    if (!(sizing.offeredWidth < deepestStableFin)) {
        return sizing;
    }
    auto deepest = ratioAt(deepestStableFin);
    if (!deepest || !(*deepest <= 1)) {
        return sizing;
    }
    // M_cr grows with the depth faster than M_Ed: the ratio falls as h grows, and the least
    // passing whole millimetre lies between a failing and a passing depth.
    double fails = sizing.offeredWidth;
    double passes = deepestStableFin;
    while (passes - fails > 1) {
        double mid = std::floor((fails + passes) / 2);
        auto r = ratioAt(mid);
        (r && *r <= 1 ? passes : fails) = mid;
    }
    sizing.stableWidth = passes;
    return sizing;
}

std::variant<FinChecks, InputStop> finChecks(const DesignInput& input, const Panel& panel,
                                             const FinSizing& sizing, double hr) {
    FinChecks c;
    if (auto stop = finChecksInto(c, input, panel, sizing, hr)) {
        return *stop;
    }
    return c;
}

std::optional<InputStop> finChecksInto(FinChecks& c, const DesignInput& input, const Panel& panel,
                                       const FinSizing& sizing, double hr) {
    if (std::isnan(hr) || hr <= 0) {
        return finWidthNotPositiveStop2021();
    }
    if (std::isinf(hr)) {
        return outOfRangeStop("Lbxz");
    }
    const DesignConditions2021& conditions = input.inputs2021.conditions;
    double alphaMax = panel.seismic.alphaMax;
    c.supportHeight.reset();
    c.load = finLoad(panel.loads, panel.wind.Wk, panel.seismic.qEAk, alphaMax, finCount(input),
                     sizing, hr);
    FinSizing atDepth = sizing;
    atDepth.hrReq = c.load.hrReq;
    c.strength = finStrength(atDepth, hr);
    c.deflection =
        finDeflection(sizing, input.finType, panel.wind.Wk, hr, conditions.doubleFinCoefficient);
    c.sealantGeometry = sealantGeometry(input, conditions);
    c.sealant = sealantJoint(input, panel.loads.qd, conditions.jointWidth);
    c.weight = selfWeight(input, conditions, panel.premises.gamma0, alphaMax, hr, c.load.Wd,
                          c.sealantGeometry.w);
    c.movement = movement(input, conditions, alphaMax > 0);
    if (auto stop = firstOutOfRangeStop(c.load, c.strength, c.deflection, c.sealant,
                                        c.sealantGeometry, c.weight, c.movement)) {
        return *stop;
    }
    c.stability = finStability(input.b);
    if (auto buckling = finBucklingOf(input, hr, c.load.Wd, c.strength.fg, c.sealantGeometry.w)) {
        c.stability.buckling = std::make_shared<const FinBuckling>(*buckling);
    }
    if (input.inputs2021.support == Support::standing) {
        c.supportHeight = supportHeight(input);
    }

    bool hung = input.inputs2021.support == Support::hung;
    c.records = panel.records;
    c.finRecordsFrom = c.records.size();
    c.records.push_back(c.strength.record());
    c.records.push_back(finMinDepthRecord(hr));
    c.records.push_back(finMinThicknessRecord(input.lt));
    if (conditions.impactZone) {
        c.records.push_back(finImpactRecord(input.lt));
    }
    c.records.push_back(c.deflection.record());
    c.records.push_back(c.stability.record());
    if (c.supportHeight) {
        c.records.push_back(c.supportHeight->record());
    }
    c.records.push_back(c.sealant.record());
    appendSealantGeometryRecords(c.sealantGeometry, c.records);
    appendSelfWeightRecords(c.weight, conditions, hung, c.records);
    appendGapRecords(c.movement, conditions, hung, c.records);
    return std::nullopt;
}

} // namespace glassfin::basis2021
