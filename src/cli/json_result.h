#pragma once
// The one line of JSON that `calc` prints per case.

#include "calc/calculate_command.h"

#include <optional>
#include <string>

namespace glassfin::cli {

struct CaseResult {
    std::string label33;
    std::string label34;
    std::optional<std::string> message;
    bool stopped = false;
    const CalculateOutcome* outcome = nullptr;
    // A schedule's row: its number in the table and its name, written ahead of the rest.
    std::optional<int> line;
    std::optional<std::string> label;
};

// Appends the line (with its "\n") to `out`.
void appendResultLine(std::string& out, const CaseResult& result);

} // namespace glassfin::cli
