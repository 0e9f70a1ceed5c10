#include "report/basis2003/report_fin_section.h"
#include "calc/codes/clauses.h"

#include "calc/codes/fin_rules.h"
#include "report/basis2003/report_text.h"
#include "report/basis2003/report_verdicts.h"

namespace glassfin::report2003 {

void writeFinData(ReportWriter& w, const DesignInput& in, const basis2003::FinSizing& fin,
                  double W) {
    w.appendText("三、玻璃肋宽度选用及校核:\r");
    w.appendText(" 1. 玻璃肋宽度选用\r");
    w.appendText("    本工程选用玻璃肋种类为:");
    if (in.isLaminatedFin) {
        w.appendText(in.finPlyKind);
        w.appendText(F3(in.finT1) + "mm+1.14+" + F3(in.finT2) + "mm");
    } else {
        w.appendText(F3(in.lt) + "mm");
    }
    w.appendText(in.finKind + "\r");
    w.appendText("    Lb:玻璃肋宽度初选计算值:(mm)\r");
    w.appendText("    W: 玻璃幕墙所受风荷载设计值:" + format(W, Mask::DoubleHashF3) + "kN/m^2\r");
    w.appendText("    B: 两肋间距:" + format(fin.B, Mask::HashF3) + "m\r");
    w.appendText("    Hsjcg:玻璃肋上下两支承点之间距离:" + plain(fin.Hsjcg) + "m\r");
    w.appendText("    Sc0: 玻璃肋强度设计值:" + plain(fin.Sc0) + "N/mm^2\r");
    w.appendText("    t: 玻璃肋的厚度:" + plain(in.lt) + "mm\r");
    w.appendText("    选用玻璃肋类型:" + in.finType + "\r");
}

void writeFinWidthAndDeflection(ReportWriter& w, const DesignInput& in,
                                const basis2003::FinSizing& fin, const basis2003::FinDeflection& d,
                                double W, double Wk, double E) {
    const FinTypeRule& rule = finTypeRule(in.finType);
    std::string B = plain(fin.B);
    std::string H = plain(fin.Hsjcg);
    std::string lt = plain(in.lt);
    std::string hr = plain(d.hr);
    std::string k = plain(rule.k);
    std::string divisor = plain(finDeflectionDivisor);

    // In the formula texts the fin spacing B has always been written "A".
    w.appendText("    Lb=(3×W×A×Hsjcg^2×10^6/" + k + "/Sc0/lt)^0.5\r");
    w.appendText("      =(3×" + F3(W) + "×" + B + "×" + H + "^2×10^6/" + k + "/" + plain(fin.Sc0) +
                 "/" + lt + ")^0.5\r");
    w.appendText("      =" + F3(fin.hrReq) + "mm\r");
    w.appendText("    选用玻璃肋宽度为:" + hr + "mm\r");
    if (auto verdict =
            basis2003::finStrengthLine(basis2003::finStrengthCheck(fin, d.hr), fin, d.hr)) {
        w.appendText("    " + *verdict + "\r");
    }
    w.appendText(" 2. 玻璃肋刚度校核:\r");
    w.appendText("    校核依据: df≤df.lim=Hsjcg/" + divisor + "      JGJ102-2003  " +
                 std::string(clauseNumber(ClauseId::jgj102_7_3_4)) + "\r");
    w.appendText("    df: 玻璃肋最大挠度\r");
    w.appendText("    Wk: 玻璃幕墙所受组合荷载标准值:" + F3(Wk) + "kN/m^2\r");
    std::string c(rule.cText);
    w.appendText("    df=" + c + "×(Wk×A×(Hsjcg×1000)^4/(E×lt×Lbxz^3))\r");
    w.appendText("       =" + c + "×(" + F3(Wk) + "×" + B + "×(" + H + "×1000)^4/(" + plain(E) +
                 "×" + lt + "×" + hr + "^3))\r");
    w.appendText("       =" + F3(d.df1) + "mm\r");
    w.appendText("    df.lim=Hsjcg×1000/" + divisor + "\r");
    w.appendText("          =" + H + "×1000/" + divisor + "\r");
    w.appendText("          =" + plain(d.dfLim1) + "mm\r");
    CheckRecord check = basis2003::finDeflectionCheck(d);
    w.appendText("    玻璃肋挠度df1=" + F3(d.df1) +
                 (check.verdict == Verdict::passes ? "<=" : ">") + "df.lim1=" + F3(d.dfLim1) +
                 std::string(reportWord2003(check)) + "\r\r");
}

} // namespace glassfin::report2003
