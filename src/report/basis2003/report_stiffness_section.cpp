#include "report/basis2003/report_stiffness_section.h"
#include "calc/codes/clauses.h"

#include "report/basis2003/report_text.h"
#include "report/basis2003/report_verdicts.h"

namespace glassfin::report2003 {

void writeStiffnessAndSpanSection(ReportWriter& w, const DesignInput& in,
                                  const basis2003::WindLoad& wind,
                                  const basis2003::PanelStrength& strength,
                                  const basis2003::PanelStiffness& s,
                                  const basis2003::AllowableSpan& span) {
    std::string a = plain(in.a);
    double dfLim = panelDeflectionLimit(in.a);

    w.appendText(" 4. 大片玻璃的刚度校核:\r");
    w.appendText("    校核依据: df≤df.lim=" + F3(dfLim) + "\r");
    w.appendText("    D: 玻璃的刚度\r");
    w.appendText("    v: 泊松比,按" + std::string(clauseNumber(ClauseId::jgj102_5_2_9)) +
                 "条玻璃采用 " + plain(s.v) + "\r");
    if (!in.isTwoPane) {
        w.appendText("    D=E×t^3/(12×(1-v^2))\r");
        w.appendText("     =" + plain(strength.E) + "×" + in.t1Text + "^3/(12×(1-" + plain(s.v) +
                     "^2))\r");
    } else {
        w.appendText("    D=E×t3^3/(12×(1-v^2))\r");
        w.appendText("     =" + plain(strength.E) + "×" + plain(in.te.value_or(0)) + "^3/(12×(1-" +
                     plain(s.v) + "^2))\r");
    }
    w.appendText("     =" + F3(s.D) + "mm\r");
    w.appendText("    df:在风荷载标准值下挠度最大值\r");
    w.appendText("    μ:挠度系数,取为" + plain(s.mu) + "                 (" +
                 std::string(clauseNumber(ClauseId::jgj102_6_1_2)) + ")\r");
    w.appendText("    df =μ×Wk×a^4/D×η\r");
    w.appendText("       =" + plain(s.mu) + "×" + plain(wind.Wk) + "×" + a + "^4/" + plain(s.D) +
                 "×" + plain(strength.eta) + "\r");
    w.appendText("       =" + F3(s.df) + "mm\r");
    std::string divisor = plain(panelDeflectionDivisor);
    w.appendText("    df.lim=A×1000/" + divisor + "\r");
    w.appendText("          =" + a + "×1000/" + divisor + "\r");
    w.appendText("          =" + F3(dfLim) + "mm\r");
    CheckRecord deflection = basis2003::deflectionCheck(s);
    w.appendText("    df=" + F3(s.df) + (deflection.verdict == Verdict::passes ? "<=" : ">") +
                 "df.llim=" + F3(dfLim) + std::string(reportWord2003(deflection)) + "\r");

    // The inner pane alone carries the span of insulating glass; the total thickness is
    // written as a number, a single pane as it was typed.
    std::string thickness = in.panelKind == kinds::insulating ? in.t2Text
                            : in.isTwoPane                    ? plain(in.t)
                                                              : in.t1Text;
    w.appendText(" 5. 两对边支承玻璃的许用跨度校核:\r");
    w.appendText("    L:玻璃的许用跨度:m\r");
    w.appendText("    Wk:风荷载标准值:" + F3(wind.Wk) + "kN/m^2\r");
    w.appendText("    a:选用玻璃跨度:" + a + "m\r");
    w.appendText("    t:玻璃的厚度:");
    w.appendText(thickness);
    w.appendText("mm\r");
    w.appendText("    α:抗风压调整系数,按JGJ113-2003表" +
                 std::string(clauseNumber(ClauseId::jgj113_4_2_2)) + "的规定采用,取值为:");
    w.appendText(F3(span.alpha) + "\r");
    std::string coefficient = plain(basis2003::allowableSpanCoefficient);
    w.appendText("    L=" + coefficient + "×α^0.5×t/Wk^0.5\r");
    w.appendText("     =" + coefficient + "×" + F3(span.alpha) + "^0.5×" + thickness + "/" +
                 plain(wind.Wk) + "^0.5\r");
    w.appendText("     =" + F3(span.L) + "m\r");
    // The report passes a span equal to L.
    CheckRecord spanRecord = basis2003::spanCheck(span, in.a, AtEquality::Passes);
    w.appendText("    许用跨度L=" + F3(span.L) +
                 (spanRecord.verdict == Verdict::passes ? ">=" : "<") + "a=" + a +
                 std::string(reportWord2003(spanRecord)) + "\r\r");
}

} // namespace glassfin::report2003
