/*
 * Passes a value through Fixed4 and turns a failed conversion into NaN, which firstOutOfRange then
 * reports by symbol.
 */
#include "calc/input/range_check.h"

#include "calc/text/numbers.h"

#include <cmath>
#include <limits>

namespace glassfin {

double heldToFourDecimals(double x) {
    if (auto fixed = Fixed4::fromDouble(x)) {
        return fixed->value();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace glassfin
