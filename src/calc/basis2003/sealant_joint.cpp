#include "calc/basis2003/sealant_joint.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/line_words.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

namespace glassfin::basis2003 {

SealantResult sealantJoint(double q, double B, double lt, std::string_view finStyle) {
    SealantResult s;
    s.width = lt;
    s.f = finStyle == kinds::fixedStyle ? q * B / lt : q * B / 2 / lt;
    return s;
}

std::optional<std::string_view> SealantResult::outOfRange() const {
    return firstOutOfRange({{"f", f}});
}

CheckRecord sealantCheck(const SealantResult& s, AtEquality atEquality) {
    return checkRecord(CheckId::sealant, clause(ClauseId::jgj102_7_4_2), s.f, s.f1, atEquality);
}

void appendSealantLine(std::string& text, const CheckRecord& check) {
    text += lineWord(check);
}

std::string sealantLine(const CheckRecord& check) {
    return std::string(lineWord(check));
}

} // namespace glassfin::basis2003
