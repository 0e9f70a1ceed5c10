/*
 * Names the first non-finite value in list order; a value too large for Fixed4 becomes NaN here,
 * so that firstOutOfRange reports it like any other overflow.
 */
#include "range_check.h"

#include "numbers.h"

#include <cmath>
#include <limits>

namespace glassfin {

std::optional<std::string_view>
firstOutOfRange(std::initializer_list<std::pair<std::string_view, double>> values) {
    for (const auto& [symbol, value] : values) {
        if (!std::isfinite(value)) {
            return symbol;
        }
    }
    return std::nullopt;
}

double heldToFourDecimals(double x) {
    if (auto fixed = Fixed4::fromDouble(x)) {
        return fixed->value();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace glassfin
