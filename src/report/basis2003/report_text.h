#pragma once
// How the report writes its values.

#include "calc/text/numbers.h"

#include <string>

namespace glassfin::report2003 {

// The mask "0.000" (also "#0.000" and "##0.000", which write the same text).
inline std::string F3(double x) {
    return format(x, Mask::F3);
}
// The general number form.
inline std::string plain(double x) {
    return general(x);
}

} // namespace glassfin::report2003
