#pragma once
// 计 算: one complete design check of the case, its verdicts written to the result panel.

#include "calc/checks/check_record.h"
#include "calc/input/field_source.h"
#include "calc/interfaces/basis_steps.h"
#include "calc/interfaces/command_interfaces.h"

#include <memory>
#include <optional>
#include <span>

namespace glassfin {

// The steps of a basis, for one run of a command.
std::unique_ptr<BasisSteps> stepsOf(Basis basis);

enum class CommandEnd {
    Completed, // every verdict written, 输 出 enabled
    Stopped,   // a message ended the command
    Cancelled, // the engineer cancelled the fin-width prompt
};

struct CalculateOutcome {
    CommandEnd end = CommandEnd::Completed;
    std::optional<InputStop> stop;
    DesignInput input;
    // The steps of the case's basis with every result they reached; none when the case
    // could not be read.
    std::unique_ptr<BasisSteps> steps;
    std::optional<double> lt; // once the fin part is read, also when its rule stops
    // A warning shown on the way that did not stop the command (an intensity outside 6 to 8).
    std::optional<Message> warning;

    // Every check the command reached, in the order it ran them.
    std::span<const CheckRecord> checks() const {
        return steps ? std::span<const CheckRecord>(steps->checks())
                     : std::span<const CheckRecord>{};
    }
    // Every check ran, and every one that is not advisory passes.
    bool passes() const { return end == CommandEnd::Completed && allPass(checks()); }
};

// Asks for the fin width until the answer is a number greater than 0 (read with the
// given decimal point). No value when the engineer cancels.
std::optional<double> askFinWidth(Dialogs& dialogs, const Prompt& prompt,
                                  std::string_view decimalPoint);

CalculateOutcome calculate(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs,
                           WindowState& state);

} // namespace glassfin
