#pragma once
// One book for a whole façade: the front matter once, a summary table of every panel type
// (label, a × b, Z, panel and fin build-up, governing check and ratio, verdict; failing rows
// red), then each row's calculation as a chapter of its own under its label. A row of the
// 2003 basis gives its report texts; page numbers run through the whole book.

#include "case/schedule.h"
#include "case/schedule_run.h"
#include "report/book_document.h"
#include "report/package_metadata.h"

#include <cstddef>
#include <optional>
#include <span>

namespace glassfin {

// The whole book, every row's chapter in it; or the summary book: the front matter, the
// summary table of every row and the chapter of the governing row alone, for a façade whose
// whole book would run to thousands of pages.
enum class FacadeBook { full, summary };

// The book a schedule gets unasked: the whole book up to this many rows, the summary above.
inline constexpr std::size_t fullBookRowLimit = 200;
FacadeBook defaultFacadeBook(std::size_t rows);
// A book holds at most this many rows (some 900 pages of summary): a larger schedule is
// refused before its rows are run for a book, as it would take gigabytes to hold.
inline constexpr std::size_t facadeBookRowLimit = 10000;

// The row that governs the façade: the rows' governing checks judged as a case's checks are
// (a failing one first, then the largest ratio); none when no row ran to its end.
std::optional<std::size_t> governingRow(std::span<const RowRun> runs);

// The pages each book is estimated to take, as LibreOffice lays them out.
struct BookPages {
    int full = 0;
    int summary = 0;
};
BookPages estimatedPages(const CaseFields& base, std::span<const RowRun> runs);

// `rowCases` and `runs` hold one entry per row of the schedule, in its order: the row's
// whole case and its run.
book::Book scheduleBook(const CaseFields& base, const Schedule& schedule,
                        std::span<const CaseFields> rowCases, std::span<const RowRun> runs,
                        FacadeBook kind = FacadeBook::full);

// The book's properties; it carries the base case with its schedule.
PackageMetadata scheduleBookMetadata(const CaseFields& base, const Schedule& schedule);

// The chapter heading of a row: its label, or its row number when it has none.
std::string rowHeading(const ScheduleRow& row);

} // namespace glassfin
