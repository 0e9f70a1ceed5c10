#pragma once
// The words the 2003 result lines end with, by check: the basis knows passing and failing
// only, and every state that is not a pass reads as failing.

#include "calc/checks/check_record.h"

#include <array>
#include <string_view>

namespace glassfin {

struct LineWords2003 {
    CheckId id;
    std::string_view passes;
    std::string_view fails;
};

inline constexpr std::array<LineWords2003, 8> lineWords2003{{
    {CheckId::panelStrength, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelStrengthOuter, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelStrengthInner, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::panelSpan, "两对边支承玻璃的许用跨度可以满足!", "两对边支承玻璃的许用跨度不满足!"},
    {CheckId::finStrength, "", "强度不满足!"},
    {CheckId::finDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::sealant, "胶缝强度满足要求!", "胶缝强度不能满足要求!"},
}};

// The 2003 line's word of a record; empty for a check the basis does not have.
constexpr std::string_view lineWord2003(const CheckRecord& record) {
    for (const LineWords2003& w : lineWords2003) {
        if (w.id == record.id) {
            return record.verdict == Verdict::passes ? w.passes : w.fails;
        }
    }
    return {};
}

} // namespace glassfin
