#pragma once
// The glass kinds, fin types and fin styles as the window lists them and the rules test them.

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

// mm, JGJ102-2003 7.3.1: a laminated fin by its two plies together.
inline constexpr double minimumFinThickness = 12;

inline constexpr bool isSingleFin(std::string_view finType) {
    return finType == singleFin;
}

} // namespace glassfin::kinds
