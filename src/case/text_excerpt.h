#pragma once
// A text the user gave, quoted in a message: short enough for a terminal line.

#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::size_t excerptCharacters = 40;

// "…" around at most 40 characters of the text, with "…" after them when it is longer.
// Control characters are written as <U+000A>, ill-formed UTF-8 as U+FFFD.
std::string quotedExcerpt(std::string_view text);

// The same without the quotes, for a message that sets them itself.
std::string excerpt(std::string_view text);

} // namespace glassfin
