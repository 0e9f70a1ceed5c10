#include "calc/input/conditions_messages.h"
#include "calc/codes/clauses.h"

#include <string>

namespace glassfin {
namespace {

// A value outside what its field takes, or a rule of the design conditions.
InputStop stop(std::string text, StopKind kind, Field field) {
    std::string_view code = kind == StopKind::BadInput ? "field_out_of_range" : "condition_rule";
    return InputStop{Message{std::move(text), warningTitle, Icon::Warning}, kind, field, code};
}

std::string caption(Field field) {
    return std::string(fieldCaption(field));
}

} // namespace

InputStop notWithinStop(Field field, std::string_view bounds) {
    return stop("输入错误！" + caption(field) + "须在" + std::string(bounds) + "之间,请重新输入!",
                StopKind::BadInput, field);
}

InputStop notWholeCountStop(Field field) {
    return stop("输入错误！" + caption(field) + "须为不小于1的整数,请重新输入!", StopKind::BadInput,
                field);
}

InputStop belowFloorStop(Field field, std::string_view floor, std::string_view clause) {
    return stop("输入错误！" + caption(field) + "不应小于" + std::string(floor) + "(" +
                    std::string(clause) + "),请重新输入!",
                StopKind::BadInput, field);
}

InputStop requiredByStop(Field field, std::string_view by) {
    return stop("输入错误！" + std::string(by) + "须给出" + caption(field) + ",请重新输入!",
                StopKind::BadInput, field);
}

InputStop gapStop(Field field) {
    return stop("输入错误！" + std::string(clauseNumber(ClauseId::jgj102_7_1_6)) +
                    "（强制）：板面不得与其他刚性材料直接接触," + caption(field) +
                    "必须大于0,请重新输入!",
                StopKind::Rule, field);
}

InputStop acidSealantOnCoatedGlassStop() {
    return stop(std::string(clauseNumber(ClauseId::jgj102_3_1_4)) +
                    "（强制）：镀膜玻璃不应采用酸性硅酮结构密封胶,请重新选择结构胶类型!",
                StopKind::Rule, Field::sealantType);
}

InputStop safetyGlassStop(Field field) {
    return stop(
        std::string(clauseNumber(ClauseId::jgj102_4_4_4)) +
            "（强制）：人员流动密度大或使用中容易受到撞击部位的玻璃幕墙应采用安全玻璃,请重新选择" +
            caption(field) + "!",
        StopKind::Rule, field);
}

InputStop impactTemperedStop(Field field) {
    return stop(std::string(clause(ClauseId::jgj113_7_2_1_2)) +
                    "：易受撞击部位的落地无框玻璃应使用钢化玻璃,请重新选择" + caption(field) + "!",
                StopKind::Rule, field);
}

} // namespace glassfin
