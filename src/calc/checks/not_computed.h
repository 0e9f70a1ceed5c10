#pragma once
// A check whose input the engineer has not given (a gap, a clamp's capacity, the drift limit)
// stands among the records undone: not computed, so that it never fails the case and every
// output lists it as such.

#include "calc/checks/check_record.h"

namespace glassfin {

inline CheckRecord notComputedRecord(CheckId id, std::string_view clause) {
    CheckRecord r = checkRecord(id, clause, 0, 1);
    r.verdict = Verdict::notComputed;
    return r;
}

constexpr bool isNotComputed(const CheckRecord& record) {
    return record.verdict == Verdict::notComputed;
}

} // namespace glassfin
