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

std::string buildUpText(const BuildUp& entry) {
    auto text = [&entry](Field field) {
        const std::string* t = entry.text(field);
        return t ? *t : std::string();
    };
    bool panel = entry.text(Field::panelKind) != nullptr;
    std::string shown = text(panel ? Field::panelKind : Field::finKind);
    std::string ply = text(panel ? Field::panelPlyKind : Field::finPlyKind);
    std::string second = text(panel ? Field::t2 : Field::finT2);
    if (!ply.empty()) {
        shown += "(" + ply + ")";
    }
    shown += " " + text(panel ? Field::t1 : Field::finT1);
    if (!second.empty()) {
        shown += "+" + second;
    }
    if (!panel) {
        shown += " " + text(Field::finType);
    }
    return shown;
}

} // namespace glassfin
