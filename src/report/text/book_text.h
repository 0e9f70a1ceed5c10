#pragma once
// A book as plain text, one paragraph per line: what glassfin-cli writes for a .txt report,
// and what a script or a test reads.

#include "report/book_document.h"

#include <string>

namespace glassfin::book {

// The cover's lines, then every heading and paragraph on a line of its own, and every table
// row with its cells separated by tabs. A power is written after "^" ("kN/m^2", "(1200)^4");
// an index stays on the line ("t1").
std::string bookPlainText(const Book& book);

} // namespace glassfin::book
