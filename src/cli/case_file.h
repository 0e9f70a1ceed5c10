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
    int number = 0; // the line it starts on, from 1
    std::optional<CaseFields> fields;
    std::string problem; // why it can't be read, when it can't
};

// Where a case stands in the file's text.
struct CaseText {
    std::string_view text;
    int number = 0; // the line it starts on, from 1
};

// The cases of a file's text, unread: the whole text when it is one JSON object (which may
// span many lines), else each non-blank line. A text without any gives one unreadable case.
std::vector<CaseText> caseTexts(std::string_view text);

CaseEntry readCase(const CaseText& text);

// Every case of the text.
std::vector<CaseEntry> readCases(std::string_view text);

} // namespace glassfin::cli
