#include "calc/input/field.h"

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
    {"igSealWidth", "中空玻璃二道密封宽度"},
    {"igCavity", "中空玻璃气体层厚度"},
    {"doubleFinCoefficient", "双肋挠度系数"},
    {"sealantShearModulus", "结构胶剪切模量"},
    {"finProtrusion", "玻璃肋突出面板距离"},
    {"finStabilityMethod", "玻璃肋稳定验算方法"},
    {"finStabilityFactor", "玻璃肋要求稳定系数"},
    {"finStabilityAlpha", "稳定曲线缺陷系数"},
    {"finStabilityLambda0", "稳定曲线平台长细比"},
    {"finStabilitySlendernessStrength", "长细比所用强度"},
    {"finStabilitySource", "稳定曲线来源"},
    {"designOrg", "设计单位"},
    {"projectNumber", "工程编号"},
    {"calculatedBy", "计算人"},
    {"checkedBy", "校对人"},
    {"reviewedBy", "审核人"},
    {"approvedBy", "审定人"},
    {"revision", "版次"},
}};

} // namespace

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

} // namespace glassfin
