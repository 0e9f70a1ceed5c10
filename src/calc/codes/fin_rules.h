#pragma once
// The glass fin's rules of JGJ102-2003 7.3 that both bases, the design search and the books
// take: its least section and what a fin type stands for.

#include <string_view>

namespace glassfin {

inline constexpr double minimumFinWidth = 100; // mm, 7.3.1
// mm, 7.3.1: a laminated fin by its two plies together; the input refuses a thinner fin.
inline constexpr double minimumFinThickness = 12;

struct FinTypeRule {
    int blades;             // the blades at each joint
    double k;               // the depth's factor, 7.3.2
    double c;               // the deflection's factor, 7.3.3
    std::string_view cText; // c as the code prints it, "5/32"
};

inline constexpr FinTypeRule singleFinRule{1, 4, 5.0 / 32, "5/32"};
// Two blades share the load: k doubles, and c is four times the simply supported 5/64.
inline constexpr FinTypeRule doubleFinRule{2, 8, 5.0 / 16, "5/16"};
// The same two blades with the simply supported beam's factor the printed one departs from.
inline constexpr FinTypeRule doubleFinBeamRule{2, 8, 5.0 / 64, "5/64"};

} // namespace glassfin
