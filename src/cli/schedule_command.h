#pragma once
// glassfin-cli's options for a schedule, and `calc` on one.

#include "case/schedule.h"
#include "cli/case_runner.h"
#include "cli/schedule_output.h"

#include <optional>

#include <string>

namespace glassfin::cli {

struct ScheduleOptions {
    std::string base;    // the base case file; empty for the start values
    std::string format;  // jsonl (the default), csv or xlsx
    std::string output;  // empty for standard output
    std::string headers; // captions (the default) or keys, for a csv or xlsx table
    std::string book;    // report: full, summary, or empty for the one the rows' count calls for
    bool given() const {
        return !base.empty() || !format.empty() || !output.empty() || !headers.empty();
    }
};

struct LoadedSchedule {
    CaseFields base;
    Schedule schedule;
};

// The schedule and its base case, from a .csv or .xlsx with --base, or from a .gfcase; no
// value, with the reason on `err`, when either can't be read.
std::optional<LoadedSchedule> loadSchedule(const std::string& schedulePath,
                                           const ScheduleOptions& options, std::string& err);

// The schedule a command writes a table of, in the format it asks for: no value (its reason
// on `err`, `report` worsened) for a workbook without -o or a schedule that can't be read.
std::optional<LoadedSchedule> scheduleToTabulate(const std::string& schedulePath,
                                                 const ScheduleOptions& options, RunReport& report,
                                                 std::string& err);

// Writes the bytes to the output, or to `out` without one; no value, or why it failed.
std::optional<std::string> handOver(const std::string& bytes, const ScheduleOptions& options,
                                    std::string& out);

// Reads the schedule and its base case, runs every row and writes the results to the
// output (or to `out`, handed over by `flush` as it grows, when given); reasons go to `err`.
// JSON Lines and CSV are written as the rows run, so that memory stays flat.
RunReport runScheduleCalc(const std::string& schedulePath, const ScheduleOptions& options,
                          CityTable& table, std::string& out, std::string& err,
                          const OutputFlush& flush = {});

// `report` on a schedule: one book for every row, written only when every row could be
// run (a row stopped by a design rule is in the book, with its message, and exits 1).
int runScheduleReport(const std::string& schedulePath, const ScheduleOptions& options,
                      CityTable& table, std::string& err);

} // namespace glassfin::cli
