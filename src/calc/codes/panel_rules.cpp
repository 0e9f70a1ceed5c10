/*
 * Holds the η table and turns the panel formulas into plain numbers or a printable working. The
 * number and the working of η both find their rows through etaInterval and share one interpolation
 * formula, so the two agree.
 */
#include "calc/codes/panel_rules.h"

#include "calc/codes/clauses.h"

#include <array>

namespace glassfin {
namespace {

using panel_rules::EtaRow;

// Keep θ strictly ascending: neighbouring rows are searched as intervals, and their difference in
// θ is a divisor.
constexpr std::array<EtaRow, 14> etaTable{{
    {5, 1.00},
    {10, 0.96},
    {20, 0.92},
    {40, 0.84},
    {60, 0.78},
    {80, 0.73},
    {100, 0.68},
    {120, 0.65},
    {150, 0.61},
    {200, 0.57},
    {250, 0.54},
    {300, 0.52},
    {350, 0.51},
    {400, 0.50},
}};

constexpr std::string_view etaClause = clause(ClauseId::jgj102_6_1_2_2);

} // namespace

namespace panel_rules {

std::optional<EtaInterval> etaInterval(double theta) {
    for (std::size_t i = 0; i + 1 < etaTable.size(); ++i) {
        const EtaRow& low = etaTable[i];
        const EtaRow& high = etaTable[i + 1];
        // A θ equal to a row's closes the interval below it, so 20 takes rows 10 and 20; the last
        // condition leaves out 400 itself.
        if (theta > low.theta && theta <= high.theta && theta < etaTable.back().theta) {
            return EtaInterval{low, high};
        }
    }
    return std::nullopt;
}

} // namespace panel_rules

double equivalentThickness(double t1, double t2, bool laminated) {
    return panel_rules::equivalentThicknessFormula(formula::numbers, t1, t2, laminated).value();
}

double reductionFactor(double theta) {
    if (theta <= etaTable.front().theta) {
        return 1.0;
    }
    if (auto rows = panel_rules::etaInterval(theta)) {
        // For θ = 30 the rows 20 and 40 give 0.92 − 10 × 0.08 / 20 = 0.88.
        return panel_rules::interpolatedEtaFormula(formula::numbers, {"θ"}, theta, *rows).value();
    }
    return 0.50; // from θ = 400, and for a θ that is not a number
}

Working reductionWorking(Symbol eta, Symbol theta, double thetaValue) {
    if (auto rows = panel_rules::etaInterval(thetaValue)) {
        return formula::working(
            eta, etaClause,
            panel_rules::interpolatedEtaFormula(formula::terms, theta, thetaValue, *rows));
    }
    return formula::working(eta, etaClause, formula::worked({}, reductionFactor(thetaValue)));
}

} // namespace glassfin
