#pragma once
// The one line of JSON that `calc` prints per case.

#include "calc/calculate_command.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>

namespace glassfin::cli {

struct CaseResult {
    // Written under "label33" and "label34", the names scripts read them by.
    std::string panelLines;
    std::string finLines;
    std::optional<std::string> message;
    bool stopped = false;
    const CalculateOutcome* outcome = nullptr;
    // A schedule's row: its number in the table and its name, written ahead of the rest.
    std::optional<int> line;
    std::optional<std::string> label;
};

// Appends the line (with its "\n") to `out`.
void appendResultLine(std::string& out, const CaseResult& result);

// The "checks" of the line, for the other lines glassfin-cli prints.
nlohmann::ordered_json checksJson(std::span<const CheckRecord> checks);

} // namespace glassfin::cli
