#pragma once
// `calc` and `report` on a schedule (.csv or .xlsx): one result per row, in the rows' order.

#include "case/schedule.h"
#include "case/schedule_run.h"
#include "case/schedule_table.h"
#include "cli/case_runner.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glassfin::cli {

// A schedule file is named by its extension, .csv or .xlsx in any case.
bool isScheduleFile(const std::filesystem::path& path);

// A larger schedule file is refused unread.
inline constexpr std::uintmax_t scheduleFileLimit = 64u << 20;

ScheduleRead readScheduleFile(const std::filesystem::path& path);

// The base case of a schedule: a case file holding one case. Without a file, the window's
// start values.
struct BaseCase {
    std::optional<CaseFields> fields;
    std::string problem;
};
BaseCase readBaseCase(const std::optional<std::filesystem::path>& path);

// A .gfcase that holds a schedule, read as its base case and its schedule; no value for
// any other file, which is read as a case file.
struct SavedSchedule {
    BaseCase base;
    ScheduleRead schedule;
};
std::optional<SavedSchedule> readSavedSchedule(const std::filesystem::path& path);

// A row's whole case, completed from the city table, and why the row can't be run when
// it can't (its own problem, or its city's).
struct RowCase {
    CaseFields fields;
    std::optional<std::string> reason;
    std::string code; // of the reason, as `calc` gives it for the row's case alone
};
RowCase rowCaseOf(const ScheduleRow& row, const CaseFields& base, CityTable& table);

// Each row's run in turn, handed to `take` with the row and its whole case, completed from
// the city table, so that no run need be held; each unusable row's reason on `err`.
using RunSink = std::function<void(const ScheduleRow& row, RowRun run, CaseFields fields)>;
void forEachRun(const Schedule& schedule, const CaseFields& base, CityTable& table,
                RunReport& report, std::string& err, const RunSink& take);

// Every row's run; each unusable row's reason on `err`, by its row number. `rowCases`, when
// given, receives each row's whole case as it ran, with the depth it was checked with.
std::vector<RowRun> runSchedule(const Schedule& schedule, const CaseFields& base, CityTable& table,
                                RunReport& report, std::string& err,
                                std::vector<CaseFields>* rowCases = nullptr);

enum class TableFormat { jsonl, csv, xlsx };

// The format --format names: jsonl when it names none.
TableFormat tableFormatNamed(const std::string& name);

// The results in a format: JSON Lines (the lines of JSON cases, with "line" and "label"),
// or the result table as CSV or .xlsx. No value when the workbook can't be made.
std::optional<std::string> resultBytes(const Schedule& schedule, std::span<const RowRun> runs,
                                       TableFormat format, Headings headings, std::string& problem,
                                       const std::filesystem::path& output = {});

// A row's line of JSON results, as `calc` writes a case's, with "line" and "label".
void appendRowResult(std::string& out, const RowRun& run);

} // namespace glassfin::cli
