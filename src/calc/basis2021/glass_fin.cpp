#include "calc/basis2021/glass_fin.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"

#include "calc/codes/fin_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book. A length the
// formula takes in mm is given in m: "a" is 1000a, written as the millimetres it makes.

auto millimetres(auto build, Symbol symbol, double metres) {
    return build.named(symbol, build.number(1000) * build.given({}, metres), Digits::given);
}

auto laminatedThicknessFormula(auto build, double t1, double t2) {
    return build.given({"t", "1"}, t1) + build.given({"t", "2"}, t2);
}

// q in kN/m² by a in m is N/mm, as q/1000 N/mm² by 1000a mm is: q is written as found,
// without the leading zeros of q/1000 that would give a reader more figures to check. The
// depth is found again at the chosen depth (fin_load), so this one's last bit goes nowhere.
auto requiredDepthFormula(auto build, const FinSizing& s) {
    return f::sqrt(build.number(3) * build.worked({"q"}, s.q) * build.given({"a"}, s.a) *
                   f::power<2>(millimetres(build, {"b"}, s.b)) /
                   (build.constant({"k"}, s.k) * build.constant({"f", "g"}, s.fg) *
                    build.given({"l", "t"}, s.lt)));
}

auto strengthFormula(auto build, const FinStrength& s) {
    return build.constant({"f", "g"}, s.fg) *
           f::power<2>(build.worked({"h", "r,req"}, s.hrReq) / build.given({"h", "r"}, s.hr));
}

auto deflectionFormula(auto build, const FinDeflection& d) {
    return build.constant({"c"}, d.c) *
           build.named({"w", "k"}, build.worked({}, d.Wk) / build.number(1000)) *
           millimetres(build, {"a"}, d.a) * f::power<4>(millimetres(build, {"b"}, d.b)) /
           (build.constant({"E"}, elasticModulus) * build.given({"l", "t"}, d.lt) *
            f::power<3>(build.given({"h", "r"}, d.hr)));
}

auto deflectionLimitFormula(auto build, const FinDeflection& d) {
    return millimetres(build, {"b"}, d.b) / build.number(finDeflectionDivisor);
}

} // namespace

double finEdgeStrength(const DesignInput& input, Glass glass) {
    if (input.isLaminatedFin) {
        return std::min(edgeStrength(glass, input.finT1), edgeStrength(glass, input.finT2));
    }
    return edgeStrength(glass, input.lt);
}

double finDepthFactor(std::string_view finType) {
    return finTypeRule(finType).k;
}

double requiredFinDepth(double q, double a, double b, double k, double fg, double lt) {
    FinSizing s;
    s.q = q;
    s.a = a;
    s.b = b;
    s.k = k;
    s.fg = fg;
    s.lt = lt;
    return requiredDepthFormula(f::numbers, s).value();
}

double offeredFinWidth(double hrReq) {
    return std::ceil(std::max(hrReq, minimumFinWidth));
}

FinSizing glassFinSizing(const DesignInput& input, Glass glass, double q) {
    FinSizing s;
    s.lt = input.lt;
    s.fg = finEdgeStrength(input, glass);
    s.k = finDepthFactor(input.finType);
    s.q = q;
    s.a = input.a;
    s.b = input.b;
    s.hrReq = requiredFinDepth(q, s.a, s.b, s.k, s.fg, s.lt);
    s.offeredWidth = offeredFinWidth(s.hrReq);
    return s;
}

std::optional<std::string_view> FinSizing::outOfRange() const {
    return firstOutOfRange({{"Lb", hrReq}});
}

Prompt finWidthPrompt(const FinSizing& s, double previous) {
    // Named as the book names it: the fin's section depth, hr,req.
    std::string required = join({"hr,req = ", resultNumber(s.hrReq), " mm"});
    double least = std::max(s.hrReq, minimumFinWidth);
    if (s.hrReq < minimumFinWidth) {
        required += join({",且不小于 ", general(minimumFinWidth), " mm"});
    }
    std::string offered = general(s.offeredWidth);
    std::string stability;
    if (s.stableWidth && *s.stableWidth > s.offeredWidth) {
        least = *s.stableWidth;
        offered = general(*s.stableWidth);
        stability = join({"满足平面外稳定的截面高度最小为 ", offered, " mm。\r"});
    } else if (s.stabilityAsked && !s.stableWidth) {
        // M_cr hardly grows with the depth and grows with the cube of the thickness.
        stability = join({"截面高度至 ", general(deepestStableFin),
                          " mm 仍不满足平面外稳定:增加玻璃肋厚度远比增加截面高度有效。\r"});
    }
    std::string choice;
    if (previous > 0 && previous >= least) {
        offered = general(previous);
        choice = join({"上次选用 ", offered, "mm,仍满足。\r"});
    } else if (previous > 0) {
        choice = join(
            {"上次选用 ", general(previous), "mm,已不满足,改为所需截面高度 ", offered, "mm。\r"});
    }
    return Prompt{join({"计算玻璃肋截面高度最小为:", required, "。\r", stability, choice,
                        "请输入实际选取玻璃肋截面高度(mm):"}),
                  "玻璃肋截面高度选择", offered};
}

std::optional<std::string_view> FinStrength::outOfRange() const {
    return firstOutOfRange({{"σ", sigma}});
}

CheckRecord FinStrength::record() const {
    return checkRecord(CheckId::finStrength, clause(ClauseId::jgj102_7_3_2), sigma, fg);
}

std::optional<std::string_view> FinDeflection::outOfRange() const {
    return firstOutOfRange({{"df1", df1}, {"df_lim1", dfLim1}});
}

CheckRecord FinDeflection::record() const {
    return checkRecord(CheckId::finDeflection, clause(ClauseId::jgj102_7_3_3), df1, dfLim1);
}

CheckRecord FinStability::record() const {
    constexpr std::string_view cited = clause(ClauseId::jgj102_7_3_7);
    // Computed: counted above 12 m, advisory to it and, below 8 m, for information.
    if (buckling && buckling->MRd) {
        if (need == FinStabilityNeed::required) {
            return checkRecord(CheckId::finBuckling, cited, buckling->MEd, *buckling->MRd);
        }
        CheckRecord r =
            advisoryRecord(CheckId::finBucklingAdvised, cited, buckling->MEd, *buckling->MRd);
        r.forInformation = need == FinStabilityNeed::none;
        return r;
    }
    switch (need) {
    case FinStabilityNeed::required:
        // Required and not computed for want of its inputs: it fails, as it always did.
        return checkRecord(CheckId::finStability, cited, b, stabilityRequiredHeight);
    case FinStabilityNeed::advised:
        // Advised: left undone until its inputs are given, and named in the conclusion.
        return notComputedRecord(CheckId::finStability, cited);
    case FinStabilityNeed::none:
        break;
    }
    // The code does not ask for it: whatever is computed is for information.
    return checkRecord(CheckId::finStability, cited, b, stabilityRequiredHeight);
}

FinStrength finStrength(const FinSizing& sizing, double hr) {
    FinStrength s;
    s.hrReq = sizing.hrReq;
    s.hr = hr;
    s.fg = sizing.fg;
    s.sigma = strengthFormula(f::numbers, s).value();
    return s;
}

CheckRecord finMinDepthRecord(double hr) {
    return checkRecord(CheckId::finMinDepth, clause(ClauseId::jgj102_7_3_1), minimumFinWidth, hr);
}

double finDeflectionFactor(std::string_view finType, DoubleFinCoefficient choice) {
    if (!kinds::isSingleFin(finType) && choice == DoubleFinCoefficient::beamTheory) {
        return doubleFinBeamRule.c;
    }
    return finTypeRule(finType).c;
}

FinDeflection finDeflection(const FinSizing& sizing, std::string_view finType, double Wk, double hr,
                            DoubleFinCoefficient choice) {
    FinDeflection d;
    d.hr = hr;
    d.c = finDeflectionFactor(finType, choice);
    d.Wk = Wk;
    d.a = sizing.a;
    d.b = sizing.b;
    d.lt = sizing.lt;
    d.df1 = deflectionFormula(f::numbers, d).value();
    d.dfLim1 = deflectionLimitFormula(f::numbers, d).value();
    return d;
}

FinWorking finWorking(const DesignInput& input, const FinSizing& sizing,
                      const FinStrength& strength, const FinDeflection& deflection) {
    using f::working;
    return {
        input.isLaminatedFin
            ? working({"l", "t"}, clause(ClauseId::jgj102_7_3_6),
                      laminatedThicknessFormula(f::terms, input.finT1, input.finT2))
            : working({"l", "t"}, clause(ClauseId::jgj102_7_3_1), f::terms.given({}, sizing.lt)),
        working({"h", "r,req"}, clause(ClauseId::jgj102_7_3_2),
                requiredDepthFormula(f::terms, sizing)),
        working({"σ"}, clause(ClauseId::jgj102_7_3_2), strengthFormula(f::terms, strength)),
        working({"d", "f1"}, clause(ClauseId::jgj102_7_3_3),
                deflectionFormula(f::terms, deflection)),
        working({"d", "f,lim1"}, clause(ClauseId::jgj102_7_3_4),
                deflectionLimitFormula(f::terms, deflection)),
    };
}

FinStability finStability(double b) {
    FinStability s;
    s.b = b;
    s.need = b > stabilityRequiredHeight  ? FinStabilityNeed::required
             : b > stabilityAdvisedHeight ? FinStabilityNeed::advised
                                          : FinStabilityNeed::none;
    return s;
}

} // namespace glassfin::basis2021
