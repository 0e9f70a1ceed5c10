#pragma once
// A design case as one JSON object: what a .gfcase file holds and what a report carries.

#include "calc/input/field_source.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::string_view caseFormat = "glassfin-case";
// The highest case version this program reads. Version 2 adds a schedule; a case without
// one is written as version 1, which every glassfin reads.
inline constexpr int caseVersion = 2;
inline constexpr int caseVersionWithoutSchedule = 1;

struct Schedule;

// {"format": "glassfin-case", "version": 1, then every field by its key as the text it
// holds, then "Lbxz" (general number form) when there is one}. A number the engineer typed
// with the desktop's decimal mark is written with "." (isTypedNumber). One key to a line, in
// the order of the window's fields, so that two saves of a case compare line by line. Texts
// are JSON-escaped; an ill-formed UTF-8 sequence becomes U+FFFD. With a schedule: version 2,
// and "schedule". `reportFolder`, where the window saves the case's books, follows as
// "reportFolder".
std::string caseJson(const FieldSource& fields, std::optional<double> hr,
                     const Schedule* schedule = nullptr,
                     const std::optional<std::string>& reportFolder = std::nullopt);

} // namespace glassfin
