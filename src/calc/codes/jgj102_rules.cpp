#include "calc/codes/jgj102_rules.h"

#include "calc/codes/panel_rules.h"

namespace glassfin {
double panelDeflectionLimit(double a) {
    return panel_rules::deflectionLimitFormula(formula::numbers, a).value();
}

} // namespace glassfin
