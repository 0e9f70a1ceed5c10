#include "calc/basis2003/allowable_span.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/line_words.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

#include <cmath>

namespace glassfin::basis2003 {

std::optional<double> windPressureAdjustment(std::string_view panelKind,
                                             std::string_view panelPlyKind) {
    bool temperedPlies = panelPlyKind == kinds::tempered;
    if (panelKind == kinds::tempered)
        return 3;
    if (panelKind == kinds::floatGlass)
        return 1;
    // Laminated glass takes 0.8 of its plies' factor, tempered plies having 3.
    if (panelKind == kinds::laminated)
        return temperedPlies ? 0.8 * 3 : 0.8;
    if (panelKind == kinds::insulating)
        return temperedPlies ? 4.5 : 1.5;
    return std::nullopt;
}

AllowableSpan allowableSpan(const DesignInput& input, double Wk) {
    AllowableSpan span;
    span.alpha = windPressureAdjustment(input.panelKind, input.panelPlyKind).value_or(0);
    span.thickness = input.panelKind == kinds::insulating ? input.t2 : input.t;
    span.L =
        allowableSpanCoefficient * std::pow(span.alpha, 0.5) * span.thickness / std::pow(Wk, 0.5);
    return span;
}

std::optional<std::string_view> AllowableSpan::outOfRange() const {
    return firstOutOfRange({{"L", L}});
}

CheckRecord spanCheck(const AllowableSpan& span, double a, AtEquality atEquality) {
    return checkRecord(CheckId::panelSpan, clause(ClauseId::jgj113_4_2_2), a, span.L, atEquality);
}

void appendSpanLine(std::string& text, const CheckRecord& check) {
    text += lineWord(check);
}

std::string spanLine(const CheckRecord& check) {
    return std::string(lineWord(check));
}

} // namespace glassfin::basis2003
