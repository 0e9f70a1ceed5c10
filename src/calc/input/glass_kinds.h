#pragma once
// The glass kinds, fin types and fin styles as the window lists them and the rules test them.

#include "calc/codes/fin_rules.h"

#include <string_view>

namespace glassfin::kinds {

inline constexpr std::string_view tempered = "钢化玻璃";
inline constexpr std::string_view floatGlass = "浮法玻璃";
inline constexpr std::string_view insulating = "中空玻璃";
inline constexpr std::string_view laminated = "夹层玻璃";
inline constexpr std::string_view singleFin = "单肋";
inline constexpr std::string_view doubleFin = "双肋";
inline constexpr std::string_view fixedStyle = "骑缝或后置式";
inline constexpr std::string_view flushStyle = "平齐或突出式";

inline constexpr bool isSingleFin(std::string_view finType) {
    return finType == singleFin;
}

} // namespace glassfin::kinds

namespace glassfin {
// Any type but 单肋 is taken as 双肋, as the window offers only the two.
constexpr const FinTypeRule& finTypeRule(std::string_view finType) {
    return kinds::isSingleFin(finType) ? singleFinRule : doubleFinRule;
}
} // namespace glassfin

namespace glassfin::kinds {} // namespace glassfin::kinds
