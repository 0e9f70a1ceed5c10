/*
 * Words the messages and stops that tell the engineer why a case cannot be computed or which site
 * values were used. The stops go through warning, which sets the title and icon, while the plain
 * messages are built directly with the Information icon and carry no code or field. Each function
 * only assembles text from its arguments; whether the condition holds is for the caller to decide
 * beforehand. Values passed as text appear as given, without being parsed or rounded.
 */
#include "calc/input/messages.h"

namespace glassfin {
namespace {

// The stop keeps code as a view, so it must outlive the stop; the callers here pass string
// literals. The text is taken by value and moved into the message. Without a field the stop points
// at no input.
InputStop warning(std::string_view code, std::string text, StopKind kind,
                  std::optional<Field> field = std::nullopt) {
    return InputStop{Message{std::move(text), warningTitle, Icon::Warning}, kind, field, code};
}

} // namespace

InputStop edgeRuleStop(Field edge) {
    return warning("edge_rule", "玻璃边长不能小于等于0,请重试!", StopKind::Rule, edge);
}

InputStop finThicknessStop(Field thickness) {
    return warning("fin_thickness", "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!",
                   StopKind::Rule, thickness);
}

InputStop notANumberStop(Field field) {
    return warning("not_a_number",
                   "输入错误！" + std::string(fieldCaption(field)) + "不是有效的数字,请重新输入!",
                   StopKind::BadInput, field);
}

// Shares the code "not_a_number" with notANumberStop, so a script cannot tell the two apart by
// code; only the text names the wanted mark.
InputStop decimalMarkStop(Field field, std::string_view wanted) {
    return warning("not_a_number",
                   "输入错误！" + std::string(fieldCaption(field)) + "的小数点应为“" +
                       std::string(wanted) + "”，请重新输入！",
                   StopKind::BadInput, field);
}

InputStop notPositiveStop(Field field) {
    return warning("not_positive",
                   "输入错误！" + std::string(fieldCaption(field)) + "必须大于0,请重新输入!",
                   StopKind::BadInput, field);
}

// For a number that was typed, with a code of its own; a computed result goes to outOfRangeStop
// instead.
InputStop fieldOutOfRangeStop(Field field) {
    return warning("field_out_of_range",
                   "输入错误！" + std::string(fieldCaption(field)) +
                       "超出可计算的数值范围,请重新输入!",
                   StopKind::BadInput, field);
}

// The number only picks the wording, and intensityText is what is shown. An intensity of 5 gets
// the first sentence and 9 the second. So would 7, though it is within the scope named there, so
// ask only for intensities outside 6 to 8.
std::string intensityScopeText(double intensity, std::string_view intensityText) {
    if (intensity < 6) {
        return "抗震设防烈度为" + std::string(intensityText) +
               "度,低于6度,按非抗震设计,本计算不计地震作用";
    }
    return "抗震设防烈度为" + std::string(intensityText) +
           "度,超出JGJ102-2003的适用范围(6、7、8度),本计算不计地震作用";
}

// The full stop is added here because intensityScopeText ends without one, which lets its text be
// set inside a longer sentence.
Message intensityScopeMessage(double intensity, std::string_view intensityText) {
    return Message{intensityScopeText(intensity, intensityText) + "。", warningTitle,
                   Icon::Information};
}

InputStop accelerationMismatchStop(std::string_view accelerationText,
                                   std::string_view intensityText) {
    // Both values are named, but the stop points at the acceleration, the one to choose again.
    return warning("acceleration_mismatch",
                   "输入错误！设计基本地震加速度" + std::string(accelerationText) +
                       "与抗震设防烈度" + std::string(intensityText) +
                       "度不相符(GB50011-2010附录A),请重新选择!",
                   StopKind::BadInput, Field::acceleration);
}

Message caseCityNotInTableMessage(std::string_view city, std::string_view W0,
                                  std::string_view intensity) {
    return Message{"城市气候表中没有“" + std::string(city) + "”,沿用案例中保存的基本风压" +
                       std::string(W0) + "kN/m²和抗震烈度" + std::string(intensity) + "度。",
                   warningTitle, Icon::Information};
}

Message cityNotInTableMessage(std::string_view typedCity, std::string_view usedCity,
                              std::string_view W0, std::string_view intensity) {
    return Message{"城市气候表中没有“" + std::string(typedCity) + "”,本次计算采用" +
                       std::string(usedCity) + "的基本风压" + std::string(W0) + "kN/m²和抗震烈度" +
                       std::string(intensity) + "度。",
                   warningTitle, Icon::Information};
}

Message typedSiteValuesMessage(std::string_view typedCity, std::string_view W0,
                               std::string_view intensity) {
    return Message{"城市气候表中没有“" + std::string(typedCity) +
                       "”,本次计算采用设计人输入的基本风压" + std::string(W0) + "kN/m²和抗震烈度" +
                       std::string(intensity) + "度。",
                   warningTitle, Icon::Information};
}

// A result can depend on several inputs, so the stop names the symbol and leaves the field empty.
InputStop outOfRangeStop(std::string_view symbol) {
    return warning("result_out_of_range",
                   "计算结果" + std::string(symbol) + "超出可计算的数值范围,请检查输入数值!",
                   StopKind::BadInput);
}

InputStop siteValuesNeededStop(std::string_view city, std::span<const Field> missing) {
    std::string fields;
    // Captions are joined in the order given: W0 and intensity become "基本风压、抗震烈度". That order also
    // decides the field the stop points at, the first one.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        fields += (i == 0 ? "" : "、") + std::string(fieldCaption(missing[i]));
    }
    // front() on an empty span is undefined, hence the test. The explicit std::optional<Field>
    // gives the conditional a common type, which std::nullopt and a bare Field lack.
    return warning(
        "city_not_in_table",
        "城市气候表中没有“" + std::string(city) + "”,请输入该地的" + fields + "后再计算。",
        StopKind::BadInput, missing.empty() ? std::nullopt : std::optional<Field>(missing.front()));
}

// The fin width has no entry in Field, so there is none to name.
InputStop finWidthNotPositiveStop2021() {
    return warning("fin_width_not_positive", "输入错误！玻璃肋宽度必须大于0,请重新输入!",
                   StopKind::BadInput);
}

} // namespace glassfin
