#pragma once
// A check whose input the engineer has not given (a gap, a clamp's capacity, the drift limit)
// stands among the records undone: advisory, so that it never fails the case, not passing,
// and of ratio 0, which no computed advisory record can be without passing.

#include "calc/checks/check_record.h"

namespace glassfin {

inline CheckRecord notComputedRecord(std::string_view id, std::string_view what,
                                     std::string_view clause) {
    CheckRecord r = checkRecord(id, what, clause, 0, 1);
    r.advisory = true;
    r.passes = false;
    return r;
}

constexpr bool isNotComputed(const CheckRecord& record) {
    return record.advisory && !record.passes && record.ratio == 0;
}

} // namespace glassfin
