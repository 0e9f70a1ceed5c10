#pragma once
// glassfin-cli's options for a schedule, and `calc` on one.

#include "cli/case_runner.h"

#include <string>

namespace glassfin::cli {

struct ScheduleOptions {
    std::string base;   // the base case file; empty for the start values
    std::string format; // jsonl (the default), csv or xlsx
    std::string output; // empty for standard output
    bool given() const { return !base.empty() || !format.empty() || !output.empty(); }
};

// Reads the schedule and its base case, runs every row and writes the results to the
// output (or to `out`); reasons go to `err`.
RunReport runScheduleCalc(const std::string& schedulePath, const ScheduleOptions& options,
                          CityTable& table, std::string& out, std::string& err);

// `report` on a schedule: one book for every row, written only when every row could be
// run (a row stopped by a design rule is in the book, with its message, and exits 1).
int runScheduleReport(const std::string& schedulePath, const ScheduleOptions& options,
                      CityTable& table, std::string& err);

} // namespace glassfin::cli
