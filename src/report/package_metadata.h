#pragma once
// What a document carries besides its text: its title, its basis and the case that made it.

#include <optional>
#include <string>

namespace glassfin {

struct PackageMetadata {
    std::string title;                   // dc:title
    std::string basis;                   // "2003" or "2021"
    std::string basisCodes;              // the code editions the case was checked to
    std::optional<std::string> caseJson; // the case that made the document, as the caller wrote it
};

} // namespace glassfin
