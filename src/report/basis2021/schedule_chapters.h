#pragma once
// A schedule's book in the 2021 basis: the cover and 设计依据 once, then each row's case
// as a chapter of its own, its chapters one heading level down.

#include "calc/calculate_command.h"
#include "report/book_document.h"

#include <string>

namespace glassfin::book2021 {

// The cover of the façade's project and city, and 设计依据.
void startScheduleBook(book::Book& book, const std::string& project, const std::string& city);

// The case's chapters, 基本参数 to 结论, under a Heading 1 the caller wrote; false (and
// nothing written) when the outcome is no 2021 case that ran to its end.
bool writeRowChapters(book::Book& book, const CalculateOutcome& outcome);

} // namespace glassfin::book2021
