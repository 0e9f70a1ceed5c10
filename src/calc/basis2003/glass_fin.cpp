#include "calc/basis2003/glass_fin.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/glass_strength.h"
#include "calc/basis2003/line_words.h"
#include "calc/codes/fin_rules.h"
#include "calc/input/design_input.h"
#include "calc/input/messages.h"
#include "calc/input/range_check.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <cmath>

namespace glassfin::basis2003 {

double finStrengthDesignValue(std::string_view finKind, std::string_view finPlyKind, double lt) {
    if (finKind == kinds::tempered) {
        return bandValue(temperedEdgeStrength, lt);
    }
    if (finKind == kinds::floatGlass) {
        return bandValue(floatEdgeStrength, lt);
    }
    // A laminated fin takes the thin band of its plies' glass, whatever its thickness.
    return finPlyKind == kinds::tempered ? temperedEdgeStrength.thin : floatEdgeStrength.thin;
}

FinSizing finSizing(const DesignInput& input, double W) {
    FinSizing fin;
    fin.Sc0 = finStrengthDesignValue(input.finKind, input.finPlyKind, input.lt);
    fin.B = input.a;
    fin.Hsjcg = input.b;
    double k = finTypeRule(input.finType).k;
    // The 2003 order of operations, held to four decimals, which its report prints byte for byte.
    double hrReq =
        std::pow(3 * W * fin.B * std::pow(fin.Hsjcg, 2) * 1e6 / k / fin.Sc0 / input.lt, 0.5);
    hrReq = heldToFourDecimals(hrReq);
    fin.hrReq = hrReq < minimumFinWidth ? minimumFinWidth : hrReq;
    return fin;
}

std::optional<std::string_view> FinSizing::outOfRange() const {
    return firstOutOfRange({{"Lb", hrReq}});
}

FinDeflection finDeflection(const DesignInput& input, const FinSizing& sizing, double Wk, double E,
                            double hr) {
    FinDeflection d;
    d.hr = hr;
    double c = finTypeRule(input.finType).c;
    d.df1 =
        c * (Wk * sizing.B * std::pow(sizing.Hsjcg * 1000, 4) / (E * input.lt * std::pow(hr, 3)));
    d.dfLim1 = sizing.Hsjcg * 1000 / finDeflectionDivisor;
    return d;
}

std::optional<std::string_view> FinDeflection::outOfRange() const {
    return firstOutOfRange({{"df1", df1}, {"df.lim1", dfLim1}});
}

Prompt finWidthPrompt(double hrReq) {
    auto whole = Fixed4::fromDouble(hrReq).value_or(Fixed4{}).roundedUpToWhole();
    return Prompt{
        join({"计算玻璃肋宽度最小为:", general(hrReq), "mm,\r请输入实际选取玻璃肋宽度(mm):"}),
        "玻璃肋宽度选择", general(static_cast<double>(whole))};
}

CheckRecord finStrengthCheck(const FinSizing& sizing, double hr) {
    double share = std::pow(sizing.hrReq / hr, 2);
    CheckRecord r = checkRecord(CheckId::finStrength, clause(ClauseId::jgj102_7_3_2),
                                sizing.Sc0 * share, sizing.Sc0);
    // Decided on the widths themselves, not on the rounded square of their ratio.
    r.ratio = share;
    r.verdict = hr >= sizing.hrReq ? Verdict::passes : Verdict::fails;
    return r;
}

CheckRecord finDeflectionCheck(const FinDeflection& d) {
    return checkRecord(CheckId::finDeflection, clause(ClauseId::jgj102_7_3_4), d.df1, d.dfLim1);
}

bool appendFinStrengthLine(std::string& text, const CheckRecord& check, const FinSizing& sizing,
                           double hr) {
    if (check.verdict == Verdict::passes) {
        return false;
    }
    appendJoined(text, {"玻璃肋宽度Lbxz=", resultNumber(hr), "<Lb=", resultNumber(sizing.hrReq),
                        lineWord(check)});
    return true;
}

std::optional<std::string> finStrengthLine(const CheckRecord& check, const FinSizing& sizing,
                                           double hr) {
    std::string line;
    if (!appendFinStrengthLine(line, check, sizing, hr)) {
        return std::nullopt;
    }
    return line;
}

void appendFinDeflectionLine(std::string& text, const CheckRecord& check) {
    std::string df1 = resultNumber(check.demand);
    std::string limit = resultNumber(check.capacity);
    std::string_view sign = check.verdict == Verdict::passes ? "<=dflim1=" : ">dflim1=";
    appendJoined(text, {"玻璃肋挠度df1=", df1, sign, limit, lineWord(check)});
}

std::string finDeflectionLine(const CheckRecord& check) {
    std::string line;
    appendFinDeflectionLine(line, check);
    return line;
}

} // namespace glassfin::basis2003
