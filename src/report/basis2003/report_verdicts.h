#pragma once
// The words the 2003 report's checks end with, by check: the basis knows passing and failing
// only, and every state that is not a pass reads as failing.

#include "calc/checks/check_record.h"

#include <array>
#include <string_view>

namespace glassfin::report {

struct ReportWords2003 {
    CheckId id;
    std::string_view passes;
    std::string_view fails;
};

inline constexpr std::array<ReportWords2003, 7> reportWords2003{{
    {CheckId::panelStrength, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelStrengthOuter, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelStrengthInner, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelDeflection, "挠度可以满足要求!", "挠度不能满足要求!"},
    {CheckId::panelSpan, "可以满足要求!", "不能满足要求!"},
    {CheckId::finDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::sealant, "胶缝强度满足要求!", "胶缝强度不能满足要求!"},
}};

// The report's word of a record; empty for a check the report does not word.
constexpr std::string_view reportWord2003(const CheckRecord& record) {
    for (const ReportWords2003& w : reportWords2003) {
        if (w.id == record.id) {
            return record.verdict == Verdict::passes ? w.passes : w.fails;
        }
    }
    return {};
}

} // namespace glassfin::report
