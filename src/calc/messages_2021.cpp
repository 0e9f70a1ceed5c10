/*
 * Builds the stops for 2021 inputs that match no listed entry, and the one for a fin width of 0 or
 * less. Each unknown-entry function hands its caption and entries to unknownEntryStop2021, which
 * words the sentence, and badInput wraps every text as a warning of kind BadInput.
 */
#include "messages_2021.h"

#include "basis_2021_input.h"
#include "design_input.h"

#include <array>
#include <string>

namespace glassfin {
namespace {

InputStop badInput(std::string text, std::optional<Field> field) {
    return InputStop{Message{std::move(text), warningTitle, Icon::Warning}, StopKind::BadInput,
                     field};
}

} // namespace

// The entries are copied into the text before it returns, so the callers can pass arrays that live
// only for the call.
InputStop unknownEntryStop2021(std::string_view caption, std::span<const std::string_view> entries,
                               std::optional<Field> field) {
    std::string text = "输入错误！";
    text += caption;
    text += "须为";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            // Three entries A, B and C read "A、B或C": i = 1 takes "、" and i = 2, the last, takes
            // "或".
            text += i + 1 == entries.size() ? "或" : "、";
        }
        text += entries[i];
    }
    text += ",请重新选择!";
    return badInput(std::move(text), field);
}

InputStop unknownTerrainStop2021() {
    constexpr std::array<std::string_view, 4> terrains{"A类地区", "B类地区", "C类地区", "D类地区"};
    return unknownEntryStop2021(fieldCaption(Field::terrain), terrains, Field::terrain);
}

InputStop unknownAccelerationStop2021() {
    // The table holds whole rows while the span needs adjacent texts, so the texts are gathered
    // first; the size follows the table.
    std::array<std::string_view, entries2021::accelerations.size()> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = entries2021::accelerations[i].text;
    }
    // The caption is written out because no field is passed to take one from.
    return unknownEntryStop2021("设计基本地震加速度", texts, std::nullopt);
}

InputStop unknownPlyKindStop2021(Field field) {
    constexpr std::array<std::string_view, 2> plies{kinds::tempered, kinds::floatGlass};
    return unknownEntryStop2021(fieldCaption(field), plies, field);
}

InputStop unknownFinTypeStop2021() {
    constexpr std::array<std::string_view, 2> types{kinds::singleFin, kinds::doubleFin};
    return unknownEntryStop2021(fieldCaption(Field::finType), types, Field::finType);
}

InputStop unknownFinStyleStop2021() {
    constexpr std::array<std::string_view, 2> styles{kinds::fixedStyle, kinds::flushStyle};
    return unknownEntryStop2021(fieldCaption(Field::finStyle), styles, Field::finStyle);
}

InputStop finWidthNotPositiveStop2021() {
    return badInput("输入错误！玻璃肋宽度必须大于0,请重新输入!", std::nullopt);
}

} // namespace glassfin
