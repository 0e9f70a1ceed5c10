#include "calc/basis2021/sealant_geometry.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/sealant_joint.h"
#include "calc/checks/not_computed.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

auto edgeFormula(auto build, const SealantGeometry& g) {
    return build.named({"h", "g"}, build.number(1000) * build.given({}, g.edge), Digits::given);
}

// θ hg with θ = 1/n.
auto movementFormula(auto build, const SealantGeometry& g) {
    return edgeFormula(build, g) / build.given({"n"}, g.n.value_or(0));
}

auto requiredThicknessFormula(auto build, const SealantGeometry& g) {
    auto delta = build.given({"δ"}, g.delta);
    return build.worked({"u", "s"}, g.us) / f::sqrt(delta * (build.number(2) + delta));
}

} // namespace

double codeJointWidth(const DesignInput& input) {
    return input.finStyle == kinds::flushStyle ? panelJointThickness(input) : input.lt;
}

SealantGeometry sealantGeometry(const DesignInput& input, const DesignConditions2021& c) {
    SealantGeometry g;
    g.codeWidth = codeJointWidth(input);
    g.w = c.jointWidth.value_or(g.codeWidth);
    g.widened = c.jointWidth && *c.jointWidth != g.codeWidth;
    g.widthGiven = c.jointWidth.has_value();
    g.ts = c.jointThickness;
    g.delta = c.sealantDelta;
    g.deltaAssumed = !c.sealantDeltaGiven;
    g.n = c.driftLimit;
    g.spanEdge = c.movementEdge == MovementEdge::span;
    g.edge = g.spanEdge ? input.a : input.b;
    g.hg = edgeFormula(f::numbers, g).value();
    if (g.n) {
        g.us = movementFormula(f::numbers, g).value();
        g.tsRequired = requiredThicknessFormula(f::numbers, g).value();
    }
    return g;
}

SealantGeometryWorking sealantGeometryWorking(const SealantGeometry& g) {
    return {f::working({"u", "s"}, clause(ClauseId::jgj102_5_6_5), movementFormula(f::terms, g)),
            f::working({"t", "s,req"}, clause(ClauseId::jgj102_5_6_5),
                       requiredThicknessFormula(f::terms, g))};
}

std::optional<std::string_view> SealantGeometry::outOfRange() const {
    return firstOutOfRange({{"us", us}, {"ts,req", tsRequired}});
}

void appendSealantGeometryRecords(const SealantGeometry& g, std::vector<CheckRecord>& records) {
    records.push_back(checkRecord(CheckId::sealantWidthMin, clause(ClauseId::jgj102_5_6_1),
                                  minimumSealantWidth, g.w));
    constexpr std::string_view thicknessClause = clause(ClauseId::jgj102_7_4_2);
    constexpr std::string_view movementClause = clause(ClauseId::jgj102_5_6_5);
    if (!g.ts) {
        records.push_back(notComputedRecord(CheckId::sealantThicknessMin, thicknessClause));
        records.push_back(notComputedRecord(CheckId::sealantMovement, movementClause));
        return;
    }
    records.push_back(
        checkRecord(CheckId::sealantThicknessMin, thicknessClause, minimumSealantThickness, *g.ts));
    // The commentary lets a full-glass joint be thicker than wide, not wider than twice its
    // thickness; the code's width is no width the engineer chose, so it is not judged so.
    if (g.widthGiven) {
        records.push_back(advisoryRecord(CheckId::sealantWidthThickness,
                                         clause(ClauseId::jgj102_5_6_1), g.w,
                                         maximumWidthToThickness * *g.ts));
    }
    if (!g.n) {
        records.push_back(notComputedRecord(CheckId::sealantMovement, movementClause));
        return;
    }
    records.push_back(checkRecord(CheckId::sealantMovement, movementClause, g.tsRequired, *g.ts));
}

} // namespace glassfin::basis2021
