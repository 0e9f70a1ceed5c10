/*
 * Sizes the edge seal of an insulating panel from the panel's strength result, then sets the
 * required width and the least gas space against what was given. insulatingSeal fills the struct
 * that the range check, the records and the working read, so it comes first. The number and its
 * printed working share one formula template and cannot drift apart.
 */
#include "calc/basis2021/insulating_seal.h"
#include "calc/codes/clauses.h"

#include "calc/basis2021/panel_strength.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/jgj102.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// cs = w a / (2000 f1): w in kN/m², a in mm; the seal on each of the two bonded edges takes
// half the span's load.
auto widthFormula(auto build, const InsulatingSeal& s) {
    // 1000 turns a from m to mm; 2000 is two edges times the 1000 from kN/m² to N/mm². With w = 2,
    // a = 1.5 and f1 taken as 0.2: 2 · 1500 / 400 = 7.5 mm.
    return build.worked({"w"}, s.w) *
           build.named({"a"}, build.number(1000) * build.given({}, s.a), Digits::given) /
           (build.number(2000) * build.constant({"f", "1"}, s.f1));
}

} // namespace

std::optional<InsulatingSeal> insulatingSeal(const PanelStrength& strength,
                                             const DesignConditions2021& conditions) {
    if (strength.build != PanelBuild::insulating) {
        return std::nullopt;
    }
    InsulatingSeal s;
    s.w = strength.panes[0].q;
    s.a = strength.a;
    s.f1 = sealantStrength;
    // The formula reads w, a and f1 out of s, so they must be set before this.
    s.cs = widthFormula(f::numbers, s).value();
    s.width = conditions.igSealWidth;
    s.cavity = conditions.igCavity;
    return s;
}

std::optional<std::string_view> InsulatingSeal::outOfRange() const {
    return firstOutOfRange({{"cs", cs}});
}

void appendInsulatingSealRecords(const InsulatingSeal& s, std::vector<CheckRecord>& records) {
    constexpr std::string_view widthClause = clause(ClauseId::jgj102_5_6_3);
    records.push_back(s.width ? checkRecord(CheckId::igSealWidth, widthClause, s.cs, *s.width)
                              : notComputedRecord(CheckId::igSealWidth, widthClause));
    if (s.cavity) {
        records.push_back(checkRecord(CheckId::igCavity, clause(ClauseId::jgj102_3_4_3_1),
                                      minimumInsulatingCavity, *s.cavity));
    }
}

Working insulatingSealWorking(const InsulatingSeal& s) {
    return f::working({"c", "s"}, clause(ClauseId::jgj102_5_6_3), widthFormula(f::terms, s));
}

} // namespace glassfin::basis2021
