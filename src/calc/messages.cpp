/*
 * Builds the stops of a command, all through one helper that sets the same title and icon. The
 * edge and thickness stops are of kind Rule and name no field; the others are BadInput.
 */
#include "messages.h"

namespace glassfin {
namespace {

// Without a field argument the stop names none, which suits rules and results.
InputStop warning(std::string text, StopKind kind, std::optional<Field> field = std::nullopt) {
    return InputStop{Message{std::move(text), warningTitle, Icon::Warning}, kind, field};
}

} // namespace

InputStop edgeRuleStop() {
    return warning("玻璃边长不能小于等于0,请重试!", StopKind::Rule);
}

InputStop finThicknessStop() {
    return warning("输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!", StopKind::Rule);
}

InputStop notANumberStop(Field field) {
    return warning("输入错误！" + std::string(fieldCaption(field)) + "不是有效的数字,请重新输入!",
                   StopKind::BadInput, field);
}

InputStop notPositiveStop(Field field) {
    return warning("输入错误！" + std::string(fieldCaption(field)) + "必须大于0,请重新输入!",
                   StopKind::BadInput, field);
}

// The four kinds are written out in the text, so a change of kinds must be repeated here.
InputStop unknownPanelKindStop() {
    return warning("输入错误！玻璃类别须为钢化玻璃、浮法玻璃、中空玻璃或夹层玻璃,请重新选择!",
                   StopKind::BadInput, Field::panelKind);
}

InputStop outOfRangeStop(std::string_view symbol) {
    return warning("计算结果" + std::string(symbol) + "超出可计算的数值范围,请检查输入数值!",
                   StopKind::BadInput);
}

} // namespace glassfin
