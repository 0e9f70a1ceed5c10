#pragma once
// Chinese text punctuated as Chinese: the program's own messages of the 2021 basis.

#include <string>
#include <string_view>

namespace glassfin {

// `text` with , ! ? : ; ( ) in their full-width forms, but not within “…” (a value the engineer
// typed, quoted as typed) nor between two ASCII digits or letters (1,8 · 0.40g · 12:00).
std::string fullWidthPunctuation(std::string_view text);

} // namespace glassfin
