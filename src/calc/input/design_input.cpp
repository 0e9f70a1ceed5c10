#include "calc/input/design_input.h"

#include <algorithm>

namespace glassfin {

bool isSinglePaneKind(std::string_view kind) {
    return kind == kinds::tempered || kind == kinds::floatGlass;
}

const std::string& panelStrengthKind(const DesignInput& input) {
    return input.isTwoPane ? input.panelPlyKind : input.panelKind;
}

const std::string& finStrengthKind(const DesignInput& input) {
    return input.isLaminatedFin ? input.finPlyKind : input.finKind;
}

double thinnestPane(const DesignInput& input) {
    return input.isTwoPane ? std::min(input.t1, input.t2) : input.t;
}

double deflectionThickness(const DesignInput& input) {
    return input.isTwoPane ? input.te.value_or(0) : input.t;
}

} // namespace glassfin
