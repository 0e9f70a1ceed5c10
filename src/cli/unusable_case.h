#pragma once
// Why a case gave no result, said for scripts (a stable code) and for the engineer (in
// Chinese, as the window says it), beside the reason on standard error in the locale's language.

#include "case/case_file.h"

#include <string>
#include <string_view>

namespace glassfin::cli {

struct Unusable {
    std::string reason;    // for standard error, in the locale's language: names the field
    std::string_view code; // "case_not_json", "city_not_in_table", …
    std::string message;   // Chinese, for the result line
};

// A case the file does not hold readably.
Unusable unreadableCase(const CaseEntry& entry);

// What the city table could not give a case.
Unusable tableUnreadable(const std::string& path, const std::string& why);
Unusable tableEmpty(const std::string& path);
Unusable cityNotInTable(const std::string& city);

// An hr the fin-width prompt would not take: the window would ask again, a file can't.
Unusable unusableWidth(const CaseFields& fields);

} // namespace glassfin::cli
