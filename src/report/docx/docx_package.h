#pragma once
// The parts every glassfin .docx shares around its main document: content types,
// relationships, core, application and custom properties, the case that made the document
// as a custom XML part, and the zip container with fixed time stamps.

#include "report/package_metadata.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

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

// A picture beside word/document.xml, which document.xml embeds by its relationship.
struct MediaPart {
    std::string name;           // under word/, "media/figure1.png": its extension names its type
    std::string relationshipId; // "rIdFigure1png"
    std::string bytes;
};

// The whole .docx around `documentXml`. Throws std::runtime_error when the zip library fails.
std::string docxPackage(std::string_view documentXml, std::span<const WordPart> parts,
                        const PackageMetadata& metadata, std::span<const MediaPart> media = {});

} // namespace glassfin
