#include "calc/basis2021/glass_fin.h"

#include "calc/basis2021/powers.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <algorithm>
#include <cmath>

namespace glassfin {

double finEdgeStrength2021(const DesignInput& input, Glass glass) {
    if (input.isLaminatedFin) {
        return std::min(edgeStrength2021(glass, input.finT1), edgeStrength2021(glass, input.finT2));
    }
    return edgeStrength2021(glass, input.lt);
}

double finDepthFactor2021(std::string_view finType) {
    return kinds::isSingleFin(finType) ? singleFinFactor : doubleFinFactor;
}

double requiredFinDepth2021(double q, double a, double b, double k, double fg, double lt) {
    return std::sqrt(3 * (q / 1000) * (1000 * a) * square(1000 * b) / (k * fg * lt));
}

double offeredFinWidth2021(double hr) {
    return std::ceil(std::max(hr, minimumFinWidth));
}

FinSizing2021 glassFinSizing2021(const DesignInput& input, Glass glass, double q) {
    FinSizing2021 s;
    s.lt = input.lt;
    s.fg = finEdgeStrength2021(input, glass);
    s.k = finDepthFactor2021(input.finType);
    s.q = q;
    s.a = input.a;
    s.b = input.b;
    s.hr = requiredFinDepth2021(q, s.a, s.b, s.k, s.fg, s.lt);
    s.offeredWidth = offeredFinWidth2021(s.hr);
    return s;
}

std::optional<std::string_view> FinSizing2021::outOfRange() const {
    return firstOutOfRange({{"Lb", hr}});
}

Prompt finWidthPrompt2021(const FinSizing2021& s) {
    char width[48];
    std::string_view shown(width,
                           static_cast<std::size_t>(
                               writeResultNumber(std::max(s.hr, minimumFinWidth), width) - width));
    // Named as the book names it: the fin's section depth.
    return Prompt{
        join({"计算玻璃肋截面高度最小为:", shown, "mm,\r请输入实际选取玻璃肋截面高度(mm):"}),
        "玻璃肋截面高度选择", general(s.offeredWidth)};
}

std::optional<std::string_view> FinStrength2021::outOfRange() const {
    return firstOutOfRange({{"σ", sigma}});
}

CheckRecord FinStrength2021::record() const {
    return checkRecord(CheckId::finStrength, "JGJ102-2003 7.3.2", sigma, fg);
}

std::optional<std::string_view> FinDeflection2021::outOfRange() const {
    return firstOutOfRange({{"df1", df1}, {"df_lim1", dfLim1}});
}

CheckRecord FinDeflection2021::record() const {
    return checkRecord(CheckId::finDeflection, "JGJ102-2003 7.3.3", df1, dfLim1);
}

CheckRecord FinStability2021::record() const {
    constexpr std::string_view clause = "JGJ102-2003 7.3.7";
    // Nothing is computed: the record says which of the three the height asks for.
    if (need == FinStabilityNeed::advised) {
        CheckRecord r = advisoryRecord(CheckId::finStability, clause, b, stabilityRequiredHeight);
        r.verdict = Verdict::advised;
        return r;
    }
    // Above 12 m the check is required and not computed here: it fails, as it always did.
    return checkRecord(CheckId::finStability, clause, b, stabilityRequiredHeight);
}

FinStrength2021 finStrength2021(const FinSizing2021& sizing, double Lbxz) {
    FinStrength2021 s;
    s.hr = sizing.hr;
    s.Lbxz = Lbxz;
    s.fg = sizing.fg;
    s.sigma = sizing.fg * square(sizing.hr / Lbxz);
    return s;
}

CheckRecord finMinDepthRecord2021(double Lbxz) {
    return checkRecord(CheckId::finMinDepth, "JGJ102-2003 7.3.1", minimumFinWidth, Lbxz);
}

double finDeflectionFactor2021(std::string_view finType) {
    return kinds::isSingleFin(finType) ? singleFinDeflection : doubleFinDeflection;
}

FinDeflection2021 finDeflection2021(const FinSizing2021& sizing, std::string_view finType,
                                    double Wk, double Lbxz) {
    FinDeflection2021 d;
    d.Lbxz = Lbxz;
    d.c = finDeflectionFactor2021(finType);
    d.df1 = d.c * (Wk / 1000) * (1000 * sizing.a) * fourthPower(1000 * sizing.b) /
            (elasticModulus * sizing.lt * cube(Lbxz));
    d.dfLim1 = 1000 * sizing.b / finDeflectionDivisor;
    return d;
}

FinStability2021 finStability2021(double b) {
    FinStability2021 s;
    s.b = b;
    s.need = b > stabilityRequiredHeight  ? FinStabilityNeed::required
             : b > stabilityAdvisedHeight ? FinStabilityNeed::advised
                                          : FinStabilityNeed::none;
    return s;
}

} // namespace glassfin
