#include "calc/design/fixed_check_advice.h"

#include <cmath>
#include <cstdio>

namespace glassfin {
namespace {

// A least size rounded up to 0.1 mm, so that the size it names does pass.
std::string atLeast(double demand) {
    if (!std::isfinite(demand)) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "≥%.1fmm", std::ceil(demand * 10 - 1e-9) / 10);
    return text;
}

std::string change(const CheckRecord& record) {
    switch (record.id) {
    case CheckId::sealantMovement:
        return "请加大胶缝厚度至" + atLeast(record.demand) + ",或核对层间位移角";
    case CheckId::sealantThicknessMin:
        return "请加大胶缝厚度至" + atLeast(record.demand);
    case CheckId::sealantWidthMin:
        return "请加大胶缝宽度至" + atLeast(record.demand);
    case CheckId::supportHeight:
        return "请改为吊挂式,或减小玻璃高度";
    case CheckId::finStability:
        // Left undone for want of its inputs: given them, it is computed and varies by option.
        return "请在设计条件中给出结构胶剪切模量、胶缝厚度与稳定验算方法的输入以计算,"
               "或减小玻璃肋高度,或为玻璃肋设置平面外支承";
    case CheckId::windTunnel:
        return "请以风洞试验确定风荷载";
    default:
        return "请调整选型以外的输入(尺寸、标高、荷载)";
    }
}

} // namespace

std::string fixedCheckAdvice(const CheckRecord& record) {
    return std::string(record.what) + "不随选型变化:" + change(record);
}

std::string ratioText(const CheckRecord& record) {
    std::optional<double> ratio = shownRatio(record);
    if (!ratio) {
        return "—";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *ratio);
    return text;
}

} // namespace glassfin
