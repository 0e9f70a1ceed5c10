#include "calc/input/field_source.h"

#include "calc/input/basis.h"
#include "calc/input/design_conditions_2021.h"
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
    {"safetyGrade", "结构安全等级"},
    {"workingLife", "设计工作年限"},
    {"topography", "地形类别"},
    {"hillHeight", "山体高度"},
    {"hillSlope", "山坡坡度"},
    {"topoFactor", "地形修正系数"},
    {"windDirFactor", "风向影响系数"},
    {"clampsPerPanel", "每块面板吊夹数"},
    {"clampsPerFin", "每根肋吊夹数"},
    {"clampRatedLoad", "吊夹承载力设计值"},
    {"selfWeightPath", "面板自重承受方式"},
    {"sealantType", "结构胶类型"},
    {"coatedGlass", "镀膜玻璃"},
    {"jointWidth", "胶缝宽度"},
    {"jointThickness", "胶缝厚度"},
    {"sealantDelta", "结构胶变位承受能力"},
    {"driftLimit", "层间位移角限值"},
    {"movementEdge", "胶缝位移计算边长"},
    {"faceGap", "板面空隙"},
    {"channelGap", "槽壁空隙"},
    {"bottomGap", "下槽底空隙"},
    {"impactZone", "易受撞击部位"},
    {"designOrg", "设计单位"},
    {"projectNumber", "工程编号"},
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
    case Field::safetyGrade:
        return conditions2021::safetyGrades;
    case Field::workingLife:
        return conditions2021::workingLives;
    case Field::topography:
        return conditions2021::topographies;
    case Field::selfWeightPath:
        return conditions2021::selfWeightPaths;
    case Field::sealantType:
        return conditions2021::sealantTypes;
    case Field::coatedGlass:
    case Field::impactZone:
        return conditions2021::noYes;
    case Field::movementEdge:
        return conditions2021::movementEdges;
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
    case Field::safetyGrade:
        return conditions2021::safetyGrades[1];
    case Field::workingLife:
        return conditions2021::workingLives[1];
    case Field::topography:
        return conditions2021::topographies[0];
    case Field::windDirFactor:
        return "1.0";
    case Field::clampsPerPanel:
        return "2";
    case Field::clampsPerFin:
        return "1";
    case Field::selfWeightPath:
        return conditions2021::selfWeightPaths[0];
    case Field::sealantType:
        return conditions2021::sealantTypes[0];
    case Field::coatedGlass:
    case Field::impactZone:
        return conditions2021::noYes[0];
    case Field::sealantDelta:
        return "0.12";
    case Field::movementEdge:
        return conditions2021::movementEdges[0];
    default: // the acceleration comes with the city; an input without default is blank
        return "";
    }
}

} // namespace glassfin
