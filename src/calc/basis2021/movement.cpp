#include "calc/basis2021/movement.h"
#include "calc/codes/clauses.h"

#include "calc/checks/not_computed.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// b in m, 1000b in mm. α is written out in figures: its exact form would be 1E-05.
auto lengtheningFormula(auto build, double b) {
    return build.named({"α"}, build.number(glassExpansion), Digits::worked) *
           build.constant({"Δ", "t"}, yearlyTemperatureRange) * build.number(1000) *
           build.given({"b"}, b);
}

// θ = 1/n, taken 3θ in seismic design.
auto driftFormula(auto build, const Movement& m) {
    return build.number(m.driftMultiple) / build.given({"n"}, m.n.value_or(0));
}

auto inPlaneFormula(auto build, const Movement& m) {
    return build.worked({"γ"}, m.gamma) * build.number(1000) * build.given({"b"}, m.b);
}

} // namespace

double thermalLengthening(double b) {
    return lengtheningFormula(f::numbers, b).value();
}

Movement movement(const DesignInput& input, const DesignConditions2021& c, bool seismic) {
    Movement m;
    m.n = c.driftLimit;
    m.driftMultiple = seismic ? seismicDriftMultiple : 1;
    m.b = input.b;
    if (m.n) {
        m.gamma = driftFormula(f::numbers, m).value();
        m.inPlane = inPlaneFormula(f::numbers, m).value();
    }
    m.deltaT = thermalLengthening(input.b);
    return m;
}

MovementWorking movementWorking(const Movement& m) {
    using f::working;
    return {
        working({"γ"}, clause(ClauseId::jgj102_4_2_6), driftFormula(f::terms, m)),
        working({"Δ"}, clause(ClauseId::jgj102_4_2_6), inPlaneFormula(f::terms, m)),
        working({"Δ", "T"}, clause(ClauseId::jgj102_5_2_10), lengtheningFormula(f::terms, m.b))};
}

std::optional<std::string_view> Movement::outOfRange() const {
    return firstOutOfRange({{"Δ", inPlane}, {"ΔT", deltaT}});
}

void appendGapRecords(const Movement& m, const DesignConditions2021& c, bool hung,
                      CheckList& records) {
    constexpr std::string_view faceClause = clause(ClauseId::jgj102_7_1_6);
    constexpr std::string_view channelClause = clause(ClauseId::jgj102_7_1_2);
    records.push_back(c.faceGap ? checkRecord(CheckId::faceGap, faceClause, minimumGap, *c.faceGap)
                                : notComputedRecord(CheckId::faceGap, faceClause));
    records.push_back(
        c.channelGap ? advisoryRecord(CheckId::channelGap, channelClause, minimumGap, *c.channelGap)
                     : notComputedRecord(CheckId::channelGap, channelClause));
    if (hung) {
        records.push_back(
            c.bottomGap ? checkRecord(CheckId::bottomGap, channelClause, m.deltaT, *c.bottomGap)
                        : notComputedRecord(CheckId::bottomGap, channelClause));
    }
}

} // namespace glassfin::basis2021
