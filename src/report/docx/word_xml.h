#pragma once
// What the XML parts of every glassfin .docx share: the declaration they begin with, and the
// page the document is set on.

#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::string_view xmlDeclaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n";

// A4 upright, in twips.
inline constexpr int a4Width = 11906;
inline constexpr int a4Height = 16838;
inline constexpr int a4TopAndBottomMargin = 1440;

// The <w:pgSz/> and <w:pgMar/> of a section: A4 with `sideMargin` twips left and right.
inline void appendA4PageSetup(std::string& xml, int sideMargin) {
    xml += R"(<w:pgSz w:w=")" + std::to_string(a4Width) + R"(" w:h=")" + std::to_string(a4Height) +
           R"("/><w:pgMar w:top=")" + std::to_string(a4TopAndBottomMargin) + R"(" w:right=")" +
           std::to_string(sideMargin) + R"(" w:bottom=")" + std::to_string(a4TopAndBottomMargin) +
           R"(" w:left=")" + std::to_string(sideMargin) +
           R"(" w:header="851" w:footer="992" w:gutter="0"/>)";
}

} // namespace glassfin
