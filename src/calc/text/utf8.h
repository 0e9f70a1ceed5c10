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

// The length of the maximal ill-formed subpart at the start of `text` (at least 1), which
// one U+FFFD replaces.
std::size_t utf8IllFormedLength(std::string_view text);

// The code point of a well-formed sequence (as utf8SequenceLength measured it).
char32_t utf8CodePoint(std::string_view sequence);

// Appends the UTF-8 form of a code point (no surrogates, at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Offset of the first byte that does not start a well-formed UTF-8 sequence; npos if none.
std::size_t firstInvalidUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

// The text with each ill-formed sequence replaced by U+FFFD (one per maximal ill-formed
// subpart, as Unicode recommends).
std::string validUtf8(std::string_view text);

// At most `count` characters of a valid UTF-8 text, whole characters only.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace glassfin
