#include "calc/input/field_source.h"

#include "calc/input/basis.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/inputs_2021.h"
#include "calc/text/same_text.h"

#include <array>

namespace glassfin {
namespace {

struct FieldNames {
    std::string_view name;
    std::string_view caption;
};

constexpr std::array<FieldNames, fieldCount> names{{
    {"projectName", "项目名称"},
    {"city", "城市选择"},
    {"W0", "基本风压"},
    {"intensity", "抗震烈度"},
    {"terrain", "地面类型"},
    {"Z", "地面标高"},
    {"panelKind", "玻璃类别"},
    {"panelPlyKind", "玻璃种类"},
    {"t1", "玻璃厚度 外片"},
    {"t2", "玻璃厚度 内片"},
    {"a", "玻璃短边"},
    {"b", "玻璃长边"},
    {"finKind", "玻璃肋类别"},
    {"finPlyKind", "玻璃肋种类"},
    {"finT1", "玻璃肋厚度 外片"},
    {"finT2", "玻璃肋厚度 内片"},
    {"finType", "玻璃肋类型"},
    {"finStyle", "玻璃肋样式"},
    {"basis", "计算依据"},
    {"windZone", "风压分区"},
    {"support", "支承方式"},
    {"acceleration", "设计基本地震加速度"},
}};

constexpr std::string_view terrains[] = {"A类地区", "B类地区", "C类地区", "D类地区"};
constexpr std::string_view panelKinds[] = {kinds::tempered, kinds::floatGlass, kinds::insulating,
                                           kinds::laminated};
constexpr std::string_view plyKinds[] = {kinds::tempered, kinds::floatGlass};
constexpr std::string_view paneThicknesses[] = {"8", "10", "12", "15", "18", "19"};
constexpr std::string_view finKinds[] = {kinds::tempered, kinds::floatGlass, kinds::laminated};
constexpr std::string_view finThicknesses[] = {"6", "8", "10", "12", "15", "18", "19"};
constexpr std::string_view finTypes[] = {kinds::singleFin, kinds::doubleFin};
constexpr std::string_view finStyles[] = {kinds::fixedStyle, kinds::flushStyle};
constexpr std::string_view bases[] = {basis2003Text, basis2021Text};

} // namespace

std::span<const std::string_view> listEntries(Field field) {
    switch (field) {
    case Field::terrain:
        return terrains;
    case Field::panelKind:
        return panelKinds;
    case Field::panelPlyKind:
    case Field::finPlyKind:
        return plyKinds;
    case Field::t1:
    case Field::t2:
        return paneThicknesses;
    case Field::finKind:
        return finKinds;
    case Field::finT1:
    case Field::finT2:
        return finThicknesses;
    case Field::finType:
        return finTypes;
    case Field::finStyle:
        return finStyles;
    case Field::basis:
        return bases;
    case Field::windZone:
        return entries2021::windZones;
    case Field::support:
        return entries2021::supports;
    case Field::acceleration:
        return entries2021::accelerationTexts;
    default:
        return {};
    }
}

bool isListEntry(Field field, std::string_view text) {
    for (std::string_view entry : listEntries(field)) {
        if (sameText(entry, text)) {
            return true;
        }
    }
    return false;
}

bool isTypedNumber(Field field) {
    switch (field) {
    case Field::Z:
    case Field::t1:
    case Field::t2:
    case Field::finT1:
    case Field::finT2:
        return true;
    default:
        return false;
    }
}

std::string_view fieldName(Field field) {
    return names[static_cast<std::size_t>(field)].name;
}

std::string_view fieldCaption(Field field) {
    return names[static_cast<std::size_t>(field)].caption;
}

std::string_view startValue(Field field) {
    switch (field) {
    case Field::terrain:
        return terrains[0];
    case Field::Z:
        return "15";
    case Field::panelKind:
    case Field::panelPlyKind:
    case Field::finKind:
    case Field::finPlyKind:
        return kinds::tempered;
    case Field::t1:
    case Field::t2:
        return "8";
    case Field::a:
        return "1.2";
    case Field::b:
        return "1.5";
    case Field::finT1:
        return "12";
    case Field::finT2:
        return "6";
    case Field::finType:
        return kinds::singleFin;
    case Field::finStyle:
        return kinds::fixedStyle;
    case Field::basis:
        return basis2003Text;
    case Field::windZone:
        return entries2021::wallZone;
    case Field::support:
        return entries2021::hung;
    default: // the acceleration comes with the city
        return "";
    }
}

} // namespace glassfin
