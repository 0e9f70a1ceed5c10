#pragma once
// The parts every glassfin .docx shares around its main document: content types,
// relationships, core, application and custom properties, the case that made the document
// as a custom XML part, and the zip container with fixed time stamps.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

struct PackageMetadata {
    std::string title;                   // dc:title
    std::string basis;                   // "2003" or "2021"
    std::string basisCodes;              // the code editions the case was checked to
    std::optional<std::string> caseJson; // the case that made the document, as the caller wrote it
};

// The root element of the case part. It is found by this name when read back, since Word
// may renumber the custom XML parts.
inline constexpr std::string_view caseNamespace = "urn:glassfin:case";
inline constexpr std::string_view caseElement = "glassfinCase";

// A part of the main document beside word/document.xml (styles, header, footer, settings),
// with the relationship by which document.xml refers to it.
struct WordPart {
    std::string name; // under word/: "styles.xml"
    // "styles", "settings", "header" or "footer": names both its content type and the type
    // of its relationship.
    std::string_view kind;
    std::string relationshipId; // "rId1"
    std::string xml;
};

// The 64-bit FNV-1a hash of the case text as 16 lower-case hex digits: the same case text
// gives the same hash.
std::string caseHash(std::string_view caseJson);

// The whole .docx around `documentXml`. Throws std::runtime_error when the zip library fails.
std::string docxPackage(std::string_view documentXml, std::span<const WordPart> parts,
                        const PackageMetadata& metadata);

} // namespace glassfin
