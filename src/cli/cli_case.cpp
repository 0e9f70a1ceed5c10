#include "cli_case.h"

namespace glassfin::cli {

std::string startValue(Field field) {
    switch (field) {
    case Field::terrain: return "A类地区";
    case Field::Z: return "15";
    case Field::panelKind:
    case Field::panelPlyKind:
    case Field::finKind:
    case Field::finPlyKind: return "钢化玻璃";
    case Field::t1:
    case Field::t2: return "8";
    case Field::a: return "1.2";
    case Field::b: return "1.5";
    case Field::finT1: return "12";
    case Field::finT2: return "6";
    case Field::finType: return "单肋";
    case Field::finStyle: return "骑缝或后置式";
    default: return "";
    }
}

std::string CaseFieldSource::text(Field field) const {
    const auto& given = fields_.texts[static_cast<std::size_t>(field)];
    return given ? *given : startValue(field);
}

std::optional<std::string> CaseDialogs::prompt(const Prompt& p) {
    if (asked_++ > 0) {
        answerRejected = true;
        return std::nullopt;
    }
    return Lbxz_ ? *Lbxz_ : p.defaultAnswer;
}

} // namespace glassfin::cli
