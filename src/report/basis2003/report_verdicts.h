#pragma once
// The words the 2003 report's checks end with, by check.

#include "calc/checks/check_record.h"

#include <array>
#include <string_view>

namespace glassfin::report2003 {

inline constexpr std::array<PassFailWords, 7> reportWords2003{{
    {CheckId::panelStrength, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelStrengthOuter, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelStrengthInner, "强度可以满足要求!", "强度不能满足要求!"},
    {CheckId::panelDeflection, "挠度可以满足要求!", "挠度不能满足要求!"},
    {CheckId::panelSpan, "可以满足要求!", "不能满足要求!"},
    {CheckId::finDeflection, "挠度满足!", "挠度不满足!"},
    {CheckId::sealant, "胶缝强度满足要求!", "胶缝强度不能满足要求!"},
}};

constexpr std::string_view reportWord2003(const CheckRecord& record) {
    return passFailWord(reportWords2003, record);
}

} // namespace glassfin::report2003
