#pragma once
// Case files: one JSON object, or JSON Lines (one object per line). Each object holds the
// texts of the window's fields by their record names, and optionally "Lbxz".

#include "calc/field_source.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin::cli {

struct CaseFields {
    std::array<std::optional<std::string>, fieldCount> texts;
    std::optional<std::string> Lbxz;
};

struct CaseEntry {
    int number = 0;                 // the line it starts on, from 1
    std::optional<CaseFields> fields;
    std::string problem;            // why it can't be read, when it can't
};

// Reads every case of a file's text; a case that cannot be read carries its reason.
std::vector<CaseEntry> readCases(std::string_view text);

} // namespace glassfin::cli
