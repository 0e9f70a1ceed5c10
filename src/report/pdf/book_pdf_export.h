#pragma once
// A calculation book as a PDF: A4, laid out as its .docx is (宋体 / Times New Roman set in
// Noto Serif CJK SC and Liberation Serif), the project in the page header, "第 X 页 共 Y 页"
// in the footer, and an outline of its headings.

#include "report/book_document.h"
#include "report/package_metadata.h"
#include "report/pdf/pdf_file.h"
#include "report/write_progress.h"

#include <vector>

namespace glassfin::book {

// Throws std::runtime_error when the PDF can't be made, WriteCancelled when `progress` stops it.
pdf::PdfFile bookPdf(const Book& book, const PackageMetadata& metadata,
                     const WriteProgress& progress = {});

// The page each heading of `book` falls on in that PDF, in the headings' order: what the
// .docx's 目录 shows until its reader updates it.
std::vector<int> bookHeadingPages(const Book& book);

} // namespace glassfin::book
