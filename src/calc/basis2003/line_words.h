#pragma once
// The words the 2003 result lines end with, by check.

#include "calc/checks/check_record.h"

#include <array>
#include <string_view>

namespace glassfin::basis2003 {

inline constexpr std::array<PassFailWords, 8> lineWords{{
    {CheckId::panelStrength, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelStrengthOuter, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelStrengthInner, "大片玻璃的强度满足!", "大片玻璃的强度不满足!"},
    {CheckId::panelDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::panelSpan, "两对边支承玻璃的许用跨度可以满足!", "两对边支承玻璃的许用跨度不满足!"},
    {CheckId::finStrength, "", "强度不满足!"},
    {CheckId::finDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::sealant, "胶缝强度满足要求!", "胶缝强度不能满足要求!"},
}};

constexpr std::string_view lineWord(const CheckRecord& record) {
    return passFailWord(lineWords, record);
}

} // namespace glassfin::basis2003
