#pragma once
// The two bases a case can be checked to: the program as first built, and today's codes.

#include <optional>
#include <string_view>

namespace glassfin {

enum class Basis {
    code2003, // JGJ102-2003, JGJ113-2003, GB50009-2001
    code2021, // JGJ102-2003 as printed, GB50009-2012, GB55001-2021, GB55002-2021
};

inline constexpr std::string_view basis2003Text = "2003";
inline constexpr std::string_view basis2021Text = "2021";

// "2003" or "2021"; no value for any other text.
std::optional<Basis> basisFromText(std::string_view text);
std::string_view basisText(Basis basis);
// The codes a basis follows, as the window names them.
std::string_view basisEditions(Basis basis);

} // namespace glassfin
