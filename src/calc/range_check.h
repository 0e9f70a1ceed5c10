#pragma once
// Extreme inputs (a height of 1e300, a pane of 1e-300 mm) can push a result past what a
// double holds; such a result must stop the command rather than reach a label or report.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace glassfin {

std::optional<std::string_view>
firstOutOfRange(std::initializer_list<std::pair<std::string_view, double>> values);

// The value held to four decimals (rounded half to even), or NaN when no four-decimal
// fixed-point value can hold it, so that the range check stops the command.
double heldToFourDecimals(double x);

} // namespace glassfin
