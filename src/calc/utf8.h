#pragma once
// Strict UTF-8: what an XML document or a JSON text may hold.

#include <cstddef>
#include <string>
#include <string_view>

namespace glassfin {

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none:
// no overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF, no lone
// continuation bytes and no sequence cut short.
std::size_t utf8SequenceLength(std::string_view text);

bool isValidUtf8(std::string_view text);

// The text with each ill-formed sequence replaced by U+FFFD (one per maximal ill-formed
// subpart, as Unicode recommends).
std::string validUtf8(std::string_view text);

// At most `count` characters of a valid UTF-8 text, whole characters only.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace glassfin
