#pragma once
// One book for a whole façade: the front matter once, a summary table of every panel type
// (label, a × b, Z, panel and fin build-up, governing check and ratio, verdict; failing rows
// red), then each row's calculation as a chapter of its own under its label. A row of the
// 2003 basis gives its report texts; page numbers run through the whole book.

#include "case/schedule.h"
#include "case/schedule_run.h"
#include "report/book_document.h"
#include "report/package_metadata.h"

#include <span>

namespace glassfin {

// `rowCases` and `runs` hold one entry per row of the schedule, in its order: the row's
// whole case and its run.
book::Book scheduleBook(const CaseFields& base, const Schedule& schedule,
                        std::span<const CaseFields> rowCases, std::span<const RowRun> runs);

// The book's properties; it carries the base case with its schedule.
PackageMetadata scheduleBookMetadata(const CaseFields& base, const Schedule& schedule);

// The chapter heading of a row: its label, or its row number when it has none.
std::string rowHeading(const ScheduleRow& row);

} // namespace glassfin
