#pragma once
// Equality of two texts that is quick to say no: the texts compared in the hot path mostly
// differ in their length or their first byte, and then need no call of memcmp.

#include <string_view>

namespace glassfin {

constexpr bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

} // namespace glassfin
