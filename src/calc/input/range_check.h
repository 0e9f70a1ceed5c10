#pragma once
// Extreme inputs (a height of 1e300, a pane of 1e-300 mm) can push a result past what a
// double holds; such a result must stop the command rather than reach a label or report.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace glassfin {

// The symbol of the first value that is not a finite number. Inline: each step checks its
// few values on every command, and the list then costs nothing to build.
inline std::optional<std::string_view>
firstOutOfRange(std::initializer_list<std::pair<std::string_view, double>> values) {
    for (const auto& [symbol, value] : values) {
        if (!std::isfinite(value)) {
            return symbol;
        }
    }
    return std::nullopt;
}

// The value held to four decimals (rounded half to even), or NaN when no four-decimal
// fixed-point value can hold it, so that the range check stops the command.
double heldToFourDecimals(double x);

} // namespace glassfin
