#include "messages_2021.h"

#include <string>

namespace glassfin {
namespace {

InputStop badInput(std::string text, std::optional<Field> field) {
    return InputStop{Message{std::move(text), warningTitle, Icon::Warning}, StopKind::BadInput,
                     field};
}

} // namespace

InputStop finWidthNotPositiveStop2021() {
    return badInput("输入错误！玻璃肋宽度必须大于0,请重新输入!", std::nullopt);
}

} // namespace glassfin
