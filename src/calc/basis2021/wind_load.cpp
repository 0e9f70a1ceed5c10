#include "calc/basis2021/wind_load.h"

#include "calc/codes/clauses.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto heightFormula(auto build, double Z, const TerrainProfile& p) {
    return f::min(f::max(build.given({"Z"}, Z), build.constant({"z", "s"}, p.cutOffHeight)),
                  build.constant({"z", "G"}, p.gradientHeight));
}

// Category B's factor is 1 and is not written.
auto heightVariationFormula(auto build, double z, const TerrainProfile& p) {
    return f::unlessOne(build.number(p.muZFactor)) *
           f::pow(build.given({"z"}, z) / build.number(10), build.number(p.muZExponent));
}

auto gustFormula(auto build, double z, const TerrainProfile& p) {
    return build.number(1) +
           build.number(2) * build.constant({"g"}, peakFactor) *
               build.constant({"I", "10"}, p.I10) *
               f::pow(build.given({"z"}, z) / build.number(10), -build.constant({"α"}, p.alpha));
}

// A table's value between the two rows z falls between, in the order TableReading takes.
auto tableLineFormula(auto build, const TableReading& row, double z, Symbol lower, Symbol upper) {
    auto z1 = [&] { return build.constant({"z", "1"}, row.lowerHeight); };
    auto v1 = [&] { return build.table2(lower, row.lower); };
    return v1() + (build.table2(upper, row.upper) - v1()) * (build.given({"z"}, z) - z1()) /
                      (build.constant({"z", "2"}, row.upperHeight) - z1());
}

constexpr Symbol muZRowSymbols[] = {{"μ", "z1"}, {"μ", "z2"}};
constexpr Symbol betaGzRowSymbols[] = {{"β", "gz1"}, {"β", "gz2"}};

double tableValue(const TableReading& row, double z, const Symbol (&rows)[2]) {
    return row.interpolated() ? tableLineFormula(f::numbers, row, z, rows[0], rows[1]).value()
                              : row.value;
}

Working tableWorking(Symbol symbol, std::string_view cited, const TableReading& row, double z,
                     const Symbol (&rows)[2]) {
    if (row.interpolated()) {
        return f::working(symbol, cited, tableLineFormula(f::terms, row, z, rows[0], rows[1]));
    }
    return f::working(symbol, cited, f::terms.table2(symbol, row.value));
}

// ηh μz, the μz the wind takes: ηh is written only where the ground is not flat.
auto correctedHeightVariation(auto build, const WindLoad& w) {
    return f::unlessOne(build.worked({"η", "h"}, w.etaH)) * build.worked({"μ", "z"}, w.muZ);
}

auto gustFloorFormula(auto build, const WindLoad& w) {
    return build.number(1) +
           build.constant({}, gustFloorFactor) / f::sqrt(correctedHeightVariation(build, w));
}

auto gustChoiceFormula(auto build, const WindLoad& w) {
    return f::max(build.worked({"β", "gz0"}, w.betaGz1),
                  build.worked({"β", "gz,min"}, w.betaGzFloor));
}

auto basicPressureFormula(auto build, double W0) {
    return f::max(build.given({"W", "0"}, W0), build.constant({}, minimumW0));
}

auto windFormula(auto build, const WindLoad& w) {
    return build.worked({"β", "gz"}, w.betaGz) * build.constant({"μ", "sl"}, w.muSl) *
           correctedHeightVariation(build, w) * f::unlessOne(build.given({"η", "d"}, w.etaD)) *
           build.given({"w", "0"}, w.w0);
}

auto flooredWindFormula(auto build, const WindLoad& w) {
    return f::max(build.worked({"w", "k0"}, w.WkBeforeFloor), build.constant({}, minimumWk));
}

auto designWindFormula(auto build, const WindLoad& w) {
    return build.constant({"γ", "w"}, windPartialFactor) * build.worked({"w", "k"}, w.Wk);
}

} // namespace

const TerrainProfile& terrainProfile(TerrainCategory category) {
    return terrainProfiles[static_cast<std::size_t>(category)];
}

double windHeight(double Z, TerrainCategory category) {
    return heightFormula(f::numbers, Z, terrainProfile(category)).value();
}

double heightVariation(double z, TerrainCategory category) {
    return heightVariationFormula(f::numbers, z, terrainProfile(category)).value();
}

double gustFactor(double z, TerrainCategory category) {
    return gustFormula(f::numbers, z, terrainProfile(category)).value();
}

double localShapeFactor(WindZone zone) {
    return zone == WindZone::corner ? cornerZoneShapeFactor : wallZoneShapeFactor;
}

double basicWindPressure(double W0) {
    return basicPressureFormula(f::numbers, W0).value();
}

WindLoad windLoad(double W0, double Z, TerrainCategory category, WindZone zone, double etaH,
                  double etaD) {
    WindLoad w;
    w.category = category;
    w.Z = Z;
    w.W0 = W0;
    w.z = windHeight(Z, category);
    w.muZRow = heightVariationTable2012(w.z, category);
    w.muZ = tableValue(w.muZRow, w.z, muZRowSymbols);
    w.muZFormula = heightVariation(w.z, category);
    w.betaGzRow = gustFactorTable2012(w.z, category);
    w.betaGz1 = tableValue(w.betaGzRow, w.z, betaGzRowSymbols);
    w.betaGzFormula = gustFactor(w.z, category);
    w.etaH = etaH;
    w.muZh = correctedHeightVariation(f::numbers, w).value();
    w.etaD = etaD;
    w.betaGzFloor = gustFloorFormula(f::numbers, w).value();
    w.betaGz = gustChoiceFormula(f::numbers, w).value();
    w.muSl = localShapeFactor(zone);
    w.w0 = basicWindPressure(W0);
    w.WkBeforeFloor = windFormula(f::numbers, w).value();
    w.Wk = flooredWindFormula(f::numbers, w).value();
    w.W = designWindFormula(f::numbers, w).value();
    return w;
}

WindWorking windWorking(const WindLoad& w) {
    const TerrainProfile& p = terrainProfile(w.category);
    using f::working;
    return {
        working({"z"}, std::string(clause(ClauseId::gb50009_8_2_1)),
                heightFormula(f::terms, w.Z, p)),
        tableWorking({"μ", "z"}, citation({ClauseId::gb50009_8_2_1, ClauseId::gb50009_table_8_2_1}),
                     w.muZRow, w.z, muZRowSymbols),
        tableWorking({"β", "gz0"},
                     citation({ClauseId::gb50009_8_6_1, ClauseId::gb50009_table_8_6_1}),
                     w.betaGzRow, w.z, betaGzRowSymbols),
        working({"β", "gz,min"}, std::string(clause(ClauseId::gb55001_4_6_5)),
                gustFloorFormula(f::terms, w)),
        working({"β", "gz"}, std::string(clause(ClauseId::gb55001_4_6_5)),
                gustChoiceFormula(f::terms, w)),
        working({"w", "0"},
                citation({ClauseId::gb55001_4_6_2, ClauseId::gb50009_8_1_2,
                          ClauseId::gb50009_table_e_5}),
                basicPressureFormula(f::terms, w.W0)),
        // The general code's clauses lead; GB50009's is the formula's source.
        working(
            {"w", "k0"},
            citation({ClauseId::gb55001_4_6_1, ClauseId::gb55001_4_6_2, ClauseId::gb50009_8_1_1_2}),
            windFormula(f::terms, w)),
        working({"w", "k"}, std::string(clause(ClauseId::jgj102_5_3_2)),
                flooredWindFormula(f::terms, w)),
        working({"w"}, std::string(clause(ClauseId::gb55001_3_1_13)),
                designWindFormula(f::terms, w)),
        working({"μ", "z"}, article(ClauseId::gb50009_8_2_1) + "条文说明公式",
                heightVariationFormula(f::terms, w.z, p)),
        working({"β", "gz"}, article(ClauseId::gb50009_8_6_1) + "条文说明公式",
                gustFormula(f::terms, w.z, p)),
    };
}

std::optional<std::string_view> WindLoad::outOfRange() const {
    return firstOutOfRange({{"w0", w0}, {"Wk", WkBeforeFloor}, {"W", W}});
}

} // namespace glassfin::basis2021
