#include "calc/basis2021/sealant_joint.h"

#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

#include <algorithm>

namespace glassfin {

double panelJointThickness2021(const DesignInput& input) {
    if (!input.isTwoPane)
        return input.t;
    return input.isLaminated ? input.t1 + input.t2 : std::min(input.t1, input.t2);
}

SealantJoint2021 sealantJoint2021(const DesignInput& input, double q, std::optional<double> width) {
    SealantJoint2021 s;
    s.flush = input.finStyle == kinds::flushStyle;
    double line = (q / 1000) * (1000 * input.a); // N/mm along the fin
    if (s.flush) {
        s.tj = width.value_or(panelJointThickness2021(input));
        s.f = line / (2 * s.tj);
    } else {
        s.tj = width.value_or(input.lt);
        s.f = line / s.tj;
    }
    return s;
}

std::optional<std::string_view> SealantJoint2021::outOfRange() const {
    return firstOutOfRange({{"f", f}});
}

CheckRecord SealantJoint2021::record() const {
    return checkRecord(CheckId::sealant, "JGJ102-2003 7.4.2", f, f1);
}

} // namespace glassfin
