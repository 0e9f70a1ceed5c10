#pragma once
// The one line of JSON that `calc` prints per case.

#include "calc/calculate_command.h"
#include "cli/json_line_writer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin::cli {

struct CaseResult {
    // Where the case starts in its file (from 1), or a schedule row's number in its table.
    int line = 0;
    std::optional<std::string> label; // the case's label, else its project name
    // Written under "label33" and "label34", the names scripts read them by.
    std::string_view panelLines;
    std::string_view finLines;
    // A label whose lines the outcome's steps hold, written from them in place of its text.
    bool panelLinesFromSteps = false;
    bool finLinesFromSteps = false;
    std::optional<std::string> message;
    std::string_view code; // of the message; empty without one
    bool stopped = false;
    const CalculateOutcome* outcome = nullptr;
    // A schedule row's own facts, written after the case's keys: the depth it was checked
    // with and whence, and its verdict as the schedule's other outputs state it.
    struct Row {
        std::optional<std::string> depth;
        std::string_view depthSource;
        std::optional<std::string> governing;
        std::optional<double> governingRatio;
        std::string verdict;
    };
    std::optional<Row> row;
};

// Appends the line (with its "\n") to `out`; `numbers`, when given, keeps the texts of its
// numbers for the lines after it.
void appendResultLine(std::string& out, const CaseResult& result, NumberTexts* numbers = nullptr);

// The "checks" of a line as it is written: an array of one object per record, `combinations`
// beside `checks` as below.
void writeChecks(JsonLineWriter& w, std::span<const CheckRecord> checks,
                 std::span<const std::string_view> combinations = {});

// The "checks" of the line, for the other lines glassfin-cli prints. `combinations`, when
// given, stands beside `checks`: the combination each record's design load is the largest of.
nlohmann::ordered_json checksJson(std::span<const CheckRecord> checks,
                                  std::span<const std::string_view> combinations = {});

} // namespace glassfin::cli
