#pragma once
// The one line of JSON that `calc` prints per case.

#include "calc/calculate_command.h"

#include <optional>
#include <span>
#include <string>

namespace glassfin::cli {

struct CaseResult {
    std::string label33;
    std::string label34;
    std::optional<std::string> message;
    bool stopped = false;
    const CalculateOutcome* outcome = nullptr;
};

// Appends the line (with its "\n") to `out`.
void appendResultLine(std::string& out, const CaseResult& result);

// Parts of the line as it writes them, for the other lines glassfin-cli prints.
void appendJsonText(std::string& out, std::string_view text);
void appendJsonNumber(std::string& out, double value);
void appendCheckList(std::string& out, std::span<const CheckRecord> checks);

} // namespace glassfin::cli
