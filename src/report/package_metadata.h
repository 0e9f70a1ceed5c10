#pragma once
// What a document carries besides its text: its title, its basis and the case that made it.

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

struct PackageMetadata {
    std::string title;                   // dc:title
    std::string basis;                   // "2003" or "2021"
    std::string basisCodes;              // the code editions the case was checked to
    std::optional<std::string> caseJson; // the case that made the document, as the caller wrote it
};

// The 64-bit FNV-1a hash of the case text as 16 lower-case hex digits: the same case text
// gives the same hash.
std::string caseHash(std::string_view caseJson);

// The package metadata of the 2003 report: its title, the basis and the case, if the caller
// has one. Here, not beside a writer, so that the report names its metadata without knowing
// the format it is written in.
PackageMetadata reportMetadata(std::optional<std::string> caseJson = std::nullopt);

// What every glassfin document lists as its keywords: "glassfin; basis 2021; case <hash>",
// the case part left out for a document without a case.
std::string documentKeywords(const PackageMetadata& metadata);

} // namespace glassfin
