#pragma once
// The verdict of a whole case from its records, in one line, as the window, the book and
// glassfin-cli state it; a check the code asks for but the program does not compute is
// named, never passed over.

#include "calc/checks/check_record.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// A check left undone: one the code asks for that the program does not compute (the fin's
// out-of-plane stability from 8 m to 12 m; above 12 m it fails), or one whose input the
// engineer has not given.
constexpr bool notComputed(const CheckRecord& record) {
    return (record.verdict == Verdict::advised && !checkKind(record.id).computed) ||
           record.verdict == Verdict::notComputed;
}

// The names of the checks not computed, in their order.
std::vector<std::string_view> notComputedChecks(std::span<const CheckRecord> records);

// "满足", "不满足", or "满足(1项未验算:玻璃肋平面外稳定)": counted and named.
std::string caseConclusion(std::span<const CheckRecord> records);

// "不满足:3项,控制项 玻璃肋挠度 1.372", "满足,控制项 大片玻璃挠度 0.871" or
// "满足,但有1项未验算:玻璃肋平面外稳定".
std::string caseVerdictLine(std::span<const CheckRecord> records);

} // namespace glassfin
