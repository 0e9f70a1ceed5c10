/*
 * Picks a fin type's constants; whatever isSingleFin rejects gets doubleFinRule.
 */
#include "calc/codes/fin_rules.h"

namespace glassfin {

const FinTypeRule& finTypeRule(std::string_view finType) {
    return kinds::isSingleFin(finType) ? singleFinRule : doubleFinRule;
}

} // namespace glassfin
