#include "calc/basis2021/wind_load.h"

#include "calc/codes/clauses.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto heightFormula(double Z, const TerrainProfile2021& p) {
    return f::min(f::max(f::given({"Z"}, Z), f::constant({"z", "s"}, p.cutOffHeight)),
                  f::constant({"z", "G"}, p.gradientHeight));
}

// Category B's factor is 1 and is not written.
auto heightVariationFormula(double z, const TerrainProfile2021& p) {
    return f::unlessOne(f::number(p.muZFactor)) *
           f::pow(f::given({"z"}, z) / f::number(10), f::number(p.muZExponent));
}

auto gustFormula(double z, const TerrainProfile2021& p) {
    return f::number(1) +
           f::number(2) * f::constant({"g"}, peakFactor2021) * f::constant({"I", "10"}, p.I10) *
               f::pow(f::given({"z"}, z) / f::number(10), -f::constant({"α"}, p.alpha));
}

// ηh μz, the μz the wind takes: ηh is written only where the ground is not flat.
auto correctedHeightVariation(const WindLoad2021& w) {
    return f::unlessOne(f::worked({"η", "h"}, w.etaH)) * f::worked({"μ", "z"}, w.muZ);
}

auto gustFloorFormula(const WindLoad2021& w) {
    return f::number(1) +
           f::constant({}, gustFloorFactor2021) / f::sqrt(correctedHeightVariation(w));
}

auto gustChoiceFormula(const WindLoad2021& w) {
    return f::max(f::worked({"β", "gz1"}, w.betaGzTable),
                  f::worked({"β", "gz,min"}, w.betaGzFloor));
}

auto basicPressureFormula(double W0) {
    return f::max(f::given({"W", "0"}, W0), f::constant({}, minimumW0_2021));
}

auto windFormula(const WindLoad2021& w) {
    return f::worked({"β", "gz"}, w.betaGz) * f::constant({"μ", "sl"}, w.muSl) *
           correctedHeightVariation(w) * f::unlessOne(f::given({"η", "d"}, w.etaD)) *
           f::given({"w", "0"}, w.w0);
}

auto flooredWindFormula(const WindLoad2021& w) {
    return f::max(f::worked({"w", "k0"}, w.WkBeforeFloor), f::constant({}, minimumWk));
}

auto designWindFormula(const WindLoad2021& w) {
    return f::constant({"γ", "w"}, windPartialFactor2021) * f::worked({"w", "k"}, w.Wk);
}

} // namespace

const TerrainProfile2021& terrainProfile2021(TerrainCategory category) {
    return terrainProfiles2021[static_cast<std::size_t>(category)];
}

double windHeight2021(double Z, TerrainCategory category) {
    return heightFormula(Z, terrainProfile2021(category)).value();
}

double heightVariation2021(double z, TerrainCategory category) {
    return heightVariationFormula(z, terrainProfile2021(category)).value();
}

double gustFactor2021(double z, TerrainCategory category) {
    return gustFormula(z, terrainProfile2021(category)).value();
}

double gustFactorFloor2021(double muZ) {
    WindLoad2021 w;
    w.muZ = muZ;
    return gustFloorFormula(w).value();
}

double localShapeFactor2021(WindZone zone) {
    return zone == WindZone::corner ? cornerZoneShapeFactor2021 : wallZoneShapeFactor2021;
}

double basicWindPressure2021(double W0) {
    return basicPressureFormula(W0).value();
}

WindLoad2021 windLoad2021(double W0, double Z, TerrainCategory category, WindZone zone, double etaH,
                          double etaD) {
    WindLoad2021 w;
    w.category = category;
    w.Z = Z;
    w.W0 = W0;
    w.z = windHeight2021(Z, category);
    w.muZ = heightVariation2021(w.z, category);
    w.betaGzTable = gustFactor2021(w.z, category);
    w.etaH = etaH;
    w.muZh = correctedHeightVariation(w).value();
    w.etaD = etaD;
    w.betaGzFloor = gustFloorFormula(w).value();
    w.betaGz = gustChoiceFormula(w).value();
    w.muSl = localShapeFactor2021(zone);
    w.w0 = basicWindPressure2021(W0);
    w.WkBeforeFloor = windFormula(w).value();
    w.Wk = flooredWindFormula(w).value();
    w.W = designWindFormula(w).value();
    return w;
}

WindWorking2021 windWorking2021(const WindLoad2021& w) {
    const TerrainProfile2021& p = terrainProfile2021(w.category);
    using f::working;
    return {
        working({"z"}, std::string(clause(ClauseId::gb50009_8_2_1)), heightFormula(w.Z, p)),
        working({"μ", "z"}, article(ClauseId::gb50009_8_2_1) + "条文说明公式",
                heightVariationFormula(w.z, p)),
        working({"β", "gz1"}, article(ClauseId::gb50009_8_6_1) + "条文说明公式",
                gustFormula(w.z, p)),
        working({"β", "gz,min"}, std::string(clause(ClauseId::gb55001_4_6_5)), gustFloorFormula(w)),
        working({"β", "gz"}, std::string(clause(ClauseId::gb55001_4_6_5)), gustChoiceFormula(w)),
        working({"w", "0"}, citation({ClauseId::gb50009_8_1_2, ClauseId::gb55001_4_6_2}),
                basicPressureFormula(w.W0)),
        working({"w", "k0"}, std::string(clause(ClauseId::gb50009_8_1_1_2)), windFormula(w)),
        working({"w", "k"}, std::string(clause(ClauseId::jgj102_5_3_2)), flooredWindFormula(w)),
        working({"w"}, std::string(clause(ClauseId::gb55001_3_1_13)), designWindFormula(w)),
    };
}

std::optional<std::string_view> WindLoad2021::outOfRange() const {
    return firstOutOfRange({{"w0", w0}, {"Wk", WkBeforeFloor}, {"W", W}});
}

} // namespace glassfin
