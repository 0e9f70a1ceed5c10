#include "report/basis2003/report_strength_section.h"
#include "calc/codes/clauses.h"

#include "report/basis2003/report_text.h"
#include "report/basis2003/report_verdicts.h"

namespace glassfin::report2003 {
namespace {

std::string stressVerdict(const CheckRecord& check, std::string_view side) {
    std::string row = "    ";
    row += basis2003::stressSymbol(check);
    row += "=" + F3(check.demand);
    row += check.verdict == Verdict::passes ? "<=fg=" : ">fg=";
    row += plain(check.capacity) + "大片玻璃的" + std::string(side);
    row += reportWord2003(check);
    row += '\r';
    return row;
}

} // namespace

void writeStrengthSection(ReportWriter& w, const DesignInput& in,
                          const basis2003::SeismicLoad& load, const basis2003::PanelStrength& s) {
    bool single = !in.isTwoPane;
    bool dividedLoad = in.panelKind == kinds::laminated || in.panelKind == kinds::insulating;
    std::string a = plain(in.a);
    std::string E = plain(s.E);
    std::string m = plain(s.m);
    std::string eta = plain(s.eta);
    double q1 = load.q1.value_or(0);
    double q2 = load.q2.value_or(0);

    w.appendText(" 3. 大片玻璃强度校核:\r");
    w.appendText("    校核依据: σ≤[σ]=" + F3(s.fg) + "N/mm^2  (与玻璃厚度有关)   (JGJ102-2003)\r");
    if (single) {
        w.appendText("    q: 玻璃所受组合荷载设计值:" + F3(load.q) + "kN/m^2\r");
    }
    if (dividedLoad) {
        w.appendText("    q1:外侧玻璃所受组合荷载设计值:" + F3(q1) + "kN/m^2\r");
        w.appendText("    q2:内侧玻璃所受组合荷载设计值:" + F3(q2) + "kN/m^2\r");
    }
    w.appendText("    a: 玻璃短边长度:" + a + "m\r");
    w.appendText("    b: 玻璃长边长度:" + plain(in.b) + "m\r");
    if (single) {
        w.appendText("    t: 大片玻璃选取厚度:" + in.t1Text + "mm\r");
    } else {
        w.appendText("    t1:大片玻璃外侧选取厚度:" + in.t1Text + "mm\r");
        w.appendText("    t2:大片玻璃内侧选取厚度:" + in.t2Text + "mm\r");
    }
    w.appendText("    σ:最大应力值:(N/mm^2)\r");
    w.appendText("    m:弯矩系数,取为" + m + "               (" +
                 std::string(clauseNumber(ClauseId::jgj102_6_1_2)) + ")\r");
    w.appendText("    η:折减参数,由参数θ按" + std::string(clauseNumber(ClauseId::jgj102_6_1_2_2)) +
                 "采用\r");
    w.appendText("      θ=qk/1000×(a×1000)^4/(E×t^4)\r");
    if (single) {
        w.appendText("        =" + F3(load.q) + "/1000×(" + a + "×1000)^4/(" + E + "×" + in.t1Text +
                     "^4)\r");
    } else {
        w.appendText("        =" + F3(q1) + "/1000×(" + a + "×1000)^4/(" + E + "×" + in.t1Text +
                     "^4)\r");
    }
    w.appendText("        =" + F3(s.theta) + "\r");
    w.appendText("      查表:η=" + F3(s.eta) + "\r");
    if (single) {
        double sigma = s.sigma.value_or(0);
        w.appendText("    σ=6×m×q/1000×(a×1000)^2/t^2×η\r");
        w.appendText("      =6×" + m + "×" + F3(load.q) + "/1000×(" + a + "×1000)^2/" + in.t1Text +
                     "^2×" + eta + "\r");
        w.appendText("      =" + F3(sigma) + "N/mm^2\r");
        w.appendText(stressVerdict(basis2003::strengthChecks(s).front(), ""));
        return;
    }
    double sigmaT1 = s.sigmaT1.value_or(0);
    double sigmaT2 = s.sigmaT2.value_or(0);
    w.appendText("    σt1=6×m×q1/1000×(a×1000)^2/t1^2×η\r");
    w.appendText("        =6×" + m + "×" + F3(q1) + "/1000×(" + a + "×1000)^2/" + in.t1Text +
                 "^2×" + eta + "\r");
    w.appendText("        =" + F3(sigmaT1) + "N/mm^2\r");
    w.appendText("    σt2=6×m×q2/1000×(a×1000)^2/t2^2×η\r");
    w.appendText("        =6×" + m + "×" + F3(q2) + "/1000×(" + a + "×1000)^2/" + in.t2Text +
                 "^2×" + eta + "\r");
    w.appendText("        =" + F3(sigmaT2) + "N/mm^2\r");
    auto checks = basis2003::strengthChecks(s);
    w.appendText(stressVerdict(checks[0], "外侧"));
    w.appendText(stressVerdict(checks[1], "内侧"));
}

} // namespace glassfin::report2003
