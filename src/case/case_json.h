#pragma once
// A design case as one JSON object: what a .gfcase file holds and what a report carries.

#include "calc/input/field_source.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::string_view caseFormat = "glassfin-case";
// The case version this program writes, and the highest it reads.
inline constexpr int caseVersion = 1;

// {"format": "glassfin-case", "version": 1, then every field by its key as the text it
// holds, then "Lbxz" (general number form) when there is one}. One key to a line, in the
// order of the window's fields, so that two saves of a case compare line by line. Texts are
// JSON-escaped; an ill-formed UTF-8 sequence becomes U+FFFD.
// `reportFolder`, where the window saves the case's books, follows as "reportFolder".
std::string caseJson(const FieldSource& fields, std::optional<double> Lbxz,
                     const std::optional<std::string>& reportFolder = std::nullopt);

// `text` as a JSON string, quotes included.
std::string jsonString(std::string_view text);

} // namespace glassfin
