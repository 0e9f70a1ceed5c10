#pragma once
// A calculation book as a Word document: real heading styles (so navigation and a table of
// contents work), a bordered table style, the project name in the page header, "第 X 页 共
// Y 页" in the footer, A4, 宋体 / Times New Roman.

#include "report/book_document.h"
#include "report/docx/docx_package.h"

#include <span>
#include <string>

namespace glassfin::book {

// The bytes of the .docx file; the same book and metadata give the same bytes.
std::string bookDocxBytes(const Book& book, const PackageMetadata& metadata);

// The parts, for tests that read one of them.
// `headingPages`: the page of each heading, for 目录 to show before its reader updates it.
std::string bookDocumentXml(const Book& book, std::span<const int> headingPages = {});
std::string bookStylesXml();
std::string bookHeaderXml(const Book& book);
std::string bookFooterXml();

} // namespace glassfin::book
