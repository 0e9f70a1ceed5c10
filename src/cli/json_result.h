#pragma once
// The one line of JSON that `calc` prints per case.

#include "calc/calculate_command.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin::cli {

struct CaseResult {
    int line = 0;                     // where the case starts in its file, from 1
    std::optional<std::string> label; // the case's label, else its project name
    std::string label33;
    std::string label34;
    std::optional<std::string> message;
    std::string_view code; // of the message; empty without one
    bool stopped = false;
    const CalculateOutcome* outcome = nullptr;
};

// Appends the line (with its "\n") to `out`.
void appendResultLine(std::string& out, const CaseResult& result);

} // namespace glassfin::cli
