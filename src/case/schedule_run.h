#pragma once
// One row of a schedule through the calculate command, as a file runs it: nobody answers
// the fin-width prompt but the row's (or the base case's) hr.

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "case/schedule.h"

#include <optional>
#include <string>

namespace glassfin {

enum class RowEnd {
    completed,   // every check ran
    ruleStopped, // a design rule stopped the row: its verdict is the rule's message
    unusable,    // the row can't be run as given: reason says why, naming the column
};

struct RowRun {
    int line = 0;
    std::string label;
    RowEnd end = RowEnd::completed;
    std::string reason; // of an unusable row
    std::string panelLines;
    std::string finLines;
    // The message the command showed: the stop, or a warning on the way.
    std::optional<std::string> message;
    bool stopped = false; // the command did not reach its end
    CalculateOutcome outcome;

    bool passes() const { return end == RowEnd::completed && outcome.passes(); }
};

// `fields` is the row's whole case, completed from the city table; `row` says which keys
// the row gave itself, so that a reason names the row's column or the base case.
RowRun calculateRow(const ScheduleRow& row, CaseFields fields);

// A row that can't be run at all (its own problem, or its city's).
RowRun unusableRow(const ScheduleRow& row, std::string reason);

// The verdict of a row that ran to its end; none for one a rule stopped or that could not run,
// which has no governing check and no ratio.
std::optional<CaseVerdict> rowVerdict(const RowRun& run);

// A completed row's conclusion, as glassfin-cli states the case's ("满足(7项未验算:…)"), or
// what stopped the row.
std::string verdictText(const RowRun& run);

} // namespace glassfin
