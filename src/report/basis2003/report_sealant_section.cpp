#include "report/basis2003/report_sealant_section.h"
#include "calc/codes/clauses.h"

#include "report/basis2003/report_text.h"
#include "report/basis2003/report_verdicts.h"

namespace glassfin::report2003 {

void writeSealantSection(ReportWriter& w, const DesignInput& in, const basis2003::SealantResult& s,
                         double q) {
    bool fixed = in.finStyle == kinds::fixedStyle;
    std::string B = plain(in.a);
    std::string t = plain(s.width);
    std::string f1 = plain(s.f1);

    w.appendText("四、胶缝强度校核:\r");
    w.appendText("  校核依据: q*a/t≤f1=" + f1 + "N/mm^2                 (JGJ102-2003  " +
                 std::string(clauseNumber(ClauseId::jgj102_7_4_2_2)) + ")\r");
    w.appendText("  肋样式:" + in.finStyle + "\r");
    w.appendText("  t：胶缝宽" + t + "mm(面玻宽度)\r");
    w.appendText("  a: 两玻璃肋间距(板跨度):" + B + "m\r");
    w.appendText("  q: 玻璃幕墙所受组合荷载设计值:" + F3(q) + "kN/m^2\r");
    if (fixed) {
        w.appendText("  f=q×a/t\r");
        w.appendText("   =" + F3(q) + "×" + B + "/" + t + "\r");
    } else {
        w.appendText("  f=q×a/2/t\r");
        w.appendText("   =" + F3(q) + "×" + B + "/2/" + t + "\r");
    }
    w.appendText("   =" + F3(s.f) + "N/mm^2\r");
    // The report passes a stress equal to f1.
    CheckRecord check = basis2003::sealantCheck(s, AtEquality::Passes);
    w.appendText("  f=" + F3(s.f) + (check.verdict == Verdict::passes ? "<=" : ">") + "f1=" + f1 +
                 "N/mm^2" + std::string(reportWord2003(check)) + "\r");
}

} // namespace glassfin::report2003
