#include "calc/design/catalogue.h"

namespace glassfin {

const std::string* BuildUp::text(Field field) const {
    for (const BuildUpKey& key : keys) {
        if (key.field == field) {
            return &key.text;
        }
    }
    return nullptr;
}

bool BuildUp::fits(double a, double b) const {
    return (!maxA || a <= *maxA) && (!maxB || b <= *maxB);
}

bool isPanelKey(Field field) {
    return field == Field::panelKind || field == Field::panelPlyKind || field == Field::t1 ||
           field == Field::t2;
}

bool isFinKey(Field field) {
    return field == Field::finKind || field == Field::finPlyKind || field == Field::finT1 ||
           field == Field::finT2 || field == Field::finType;
}

} // namespace glassfin
