#pragma once
// One row of a schedule through the calculate command, as a file runs it: nobody answers
// the fin-width prompt but the depth the row is given. A row without its own depth is sized
// as glassfin-cli sizes a case without one, unless its fin is the base case's fin.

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

// The base case's depth and the depth the prompt offered it: a row offered the same depth
// has the base case's fin, and keeps the depth the engineer chose for it.
struct BaseDepth {
    std::optional<std::string> given;
    std::optional<std::string> offered;
};
// `base` is the base case completed from the city table.
BaseDepth baseDepth(const CaseFields& base);

struct RowRun {
    int line = 0;
    std::string label;
    RowEnd end = RowEnd::completed;
    std::string reason; // of an unusable row, in Chinese, naming the column
    // The row's own column the reason names; none when it lies in the base case or the table.
    std::optional<ScheduleColumn> column;
    std::string panelLines;
    std::string finLines;
    // The message the command showed: the stop, or a warning on the way.
    std::optional<std::string> message;
    // The message's code, as `calc` gives it for the row's case alone; empty without one.
    std::string code;
    bool stopped = false; // the command did not reach its end
    CalculateOutcome outcome;
    // The depth the row's fin was checked with (none before the fin was sized), and whence.
    std::optional<std::string> depth;
    DepthSource depthSource = DepthSource::rounded;

    bool passes() const { return end == RowEnd::completed && outcome.passes(); }
};

// `fields` is the row's whole case, completed from the city table; `row` says which keys
// the row gave itself, so that a reason names the row's column or the base case. The depth
// of `fields` is ignored: it is the row's own, or chosen against `base`.
RowRun calculateRow(const ScheduleRow& row, CaseFields fields, const BaseDepth& base);

// A row that can't be run at all (its own problem, or its city's).
RowRun unusableRow(const ScheduleRow& row, std::string reason,
                   std::optional<ScheduleColumn> column = std::nullopt, std::string code = {});

// Why a row whose city the city table lacks, and which gives no W0 and intensity itself,
// can't be run: naming whose city it is, the row's or the base case's.
std::string cityMissingReason(const ScheduleRow& row, std::string_view city);

// The verdict of a row that ran to its end; none for one a rule stopped or that could not run,
// which has no governing check and no ratio.
std::optional<CaseVerdict> rowVerdict(const RowRun& run);

// A completed row's conclusion, as glassfin-cli states the case's ("满足(7项未验算:…)"), or
// what stopped the row, in Chinese.
std::string verdictText(const RowRun& run);

// The row's whole case as it ran: `fields` with the depth the row was checked with.
CaseFields ranCase(CaseFields fields, const RowRun& run);

} // namespace glassfin
