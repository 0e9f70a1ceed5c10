#include "calc/basis2021/sealant_joint.h"
#include "calc/codes/clauses.h"

#include "calc/input/design_input.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

#include <algorithm>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// The load along the fin, N/mm: q in kN/m² is q/1000 N/mm², a in m is 1000a mm.
auto lineLoad(auto build, const SealantJoint& s) {
    return build.named({"q"}, build.worked({}, s.q) / build.number(1000)) *
           build.named({"a"}, build.number(1000) * build.given({}, s.a), Digits::given);
}

// The width by its own name: the code's tj or lt, or the engineer's w, which is neither.
Symbol widthSymbol(const SealantJoint& s) {
    if (s.widthGiven) {
        return {"w"};
    }
    return s.flush ? Symbol{"t", "j"} : Symbol{"l", "t"};
}

// Two joints on the panel glass, each of its thickness.
auto flushFormula(auto build, const SealantJoint& s) {
    return lineLoad(build, s) / (build.number(2) * build.given(widthSymbol(s), s.tj));
}

// One joint on the fin's edge, the fin's thickness wide.
auto fixedFormula(auto build, const SealantJoint& s) {
    return lineLoad(build, s) / build.given(widthSymbol(s), s.tj);
}

} // namespace

double panelJointThickness(const DesignInput& input) {
    if (!input.isTwoPane)
        return input.t;
    return input.isLaminated ? input.t1 + input.t2 : std::min(input.t1, input.t2);
}

SealantJoint sealantJoint(const DesignInput& input, double q, std::optional<double> width) {
    SealantJoint s;
    s.flush = input.finStyle == kinds::flushStyle;
    s.q = q;
    s.a = input.a;
    s.widthGiven = width.has_value();
    s.lt = input.lt;
    if (s.flush) {
        s.tj = width.value_or(panelJointThickness(input));
        s.f = flushFormula(f::numbers, s).value();
    } else {
        s.tj = width.value_or(input.lt);
        s.f = fixedFormula(f::numbers, s).value();
    }
    return s;
}

Working sealantStressWorking(const SealantJoint& s) {
    return s.flush ? f::working({"f"}, clause(ClauseId::jgj102_7_4_2_1), flushFormula(f::terms, s))
                   : f::working({"f"}, clause(ClauseId::jgj102_7_4_2_2), fixedFormula(f::terms, s));
}

std::optional<std::string_view> SealantJoint::outOfRange() const {
    return firstOutOfRange({{"f", f}});
}

CheckRecord SealantJoint::record() const {
    return checkRecord(CheckId::sealant, clause(ClauseId::jgj102_7_4_2), f, f1);
}

} // namespace glassfin::basis2021
