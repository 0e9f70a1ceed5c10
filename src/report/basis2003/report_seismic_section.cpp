#include "report/basis2003/report_seismic_section.h"
#include "calc/codes/clauses.h"

#include "report/basis2003/report_text.h"

namespace glassfin::report2003 {

void writeSeismicSection(ReportWriter& w, const DesignInput& in, const basis2003::WindLoad& wind,
                         const basis2003::SeismicLoad& load) {
    bool laminated = in.panelKind == kinds::laminated;
    bool insulating = in.panelKind == kinds::insulating;
    std::string betaEText = plain(betaE);
    std::string rE = plain(basis2003::seismicPartialFactor);
    std::string psiE = plain(seismicCombinationFactor);

    w.appendText("二、大片玻璃强度校核:\r");
    w.appendText(" 大片玻璃强度校核 (第1处)\r");
    w.appendText(" 本工程选用大片玻璃种类为:");
    if (isSinglePaneKind(in.panelKind)) {
        w.appendText(F3(in.t) + "mm");
    } else if (laminated) {
        w.appendText(F3(in.t1) + "mm+1.14+");
        w.appendText(format(in.t2, Mask::HashF3) + "mm");
    } else if (insulating) {
        w.appendText(F3(in.t1) + "mm+6A+");
        w.appendText(F3(in.t2) + "mm");
    }
    w.appendText(in.panelKind + "\r");
    w.appendText(" 1. 该处垂直于玻璃平面的分布水平地震作用:\r");
    if (load.alphaMax) {
        w.appendText("    αmax: 水平地震影响系数最大值:" + F3(*load.alphaMax) + "\r");
    } else {
        w.appendText("    αmax: 水平地震影响系数最大值:" + F3(0) + "(" +
                     intensityScopeText(in.intensity, in.intensityText) + ")\r");
    }
    w.appendText("    GAK: 玻璃板块平均自重:" + F3(load.GAK) + "N/m^2\r");
    w.appendText("    qEAk: 垂直于玻璃平面的分布水平地震作用(kN/m^2)\r");
    w.appendText("      qEAk=" + betaEText + "×αmax×GAK/10^3                (JGJ102-2003)\r");
    // Without an αmax there is nothing to write between "5×" and "×".
    w.appendText("          =" + betaEText + "×" +
                 (load.alphaMax ? plain(*load.alphaMax) : std::string()) + "×" + plain(load.GAK) +
                 "/10^3\r");
    w.appendText("          =" + F3(load.qEAk) + "kN/m^2\r");
    w.appendText("    rE: 地震作用分项系数: " + rE + "\r");
    w.appendText("    qEA: 垂直于玻璃平面的分布水平地震作用设计值(kN/m^2)\r");
    w.appendText("      qEA=rE×qEAk\r");
    w.appendText("         =" + rE + "×" + F3(load.qEAk) + "\r");
    w.appendText("         =" + F3(load.qEA) + "kN/m^2\r");
    w.appendText(" 2. 荷载组合\r");
    w.appendText("    qk: 玻璃所受组合荷载标准值:(kN/m^2)\r");
    w.appendText("    q: 玻璃所受组合荷载设计值:(kN/m^2)\r");
    w.appendText("    采用SW+" + psiE + "SE组合:         (JGJ102-2003  " +
                 std::string(clauseNumber(ClauseId::jgj102_5_4_2)) + ")\r");
    w.appendText("      qk=Wk+" + psiE + "×qEAk\r");
    w.appendText("        =" + F3(wind.Wk) + "+" + psiE + "×" + F3(load.qEAk) + "\r");
    w.appendText("        =" + F3(load.qk) + "kN/m^2\r");
    w.appendText("      q=W+" + psiE + "×qEA\r");
    w.appendText("       =" + F3(wind.W) + "+" + psiE + "×" + F3(load.qEA) + "\r");
    w.appendText("       =" + F3(load.q) + "kN/m^2\r");
    if (!laminated && !insulating) {
        return;
    }
    std::string cubes = in.t1Text + "^3/(" + in.t1Text + "^3+" + in.t2Text + "^3)";
    w.appendText("    玻璃种类为" + in.panelKind + "将组合荷载分配到内外两片玻璃上:\r");
    if (laminated) {
        w.appendText("      q1=q×t1^3/(t1^3+t2^3)\r");
        w.appendText("        =" + F3(load.q) + "×" + cubes + "\r");
    } else {
        w.appendText("        =" + plain(outerPaneShare) + "×" + F3(load.q) + "×" + cubes + "\r");
    }
    w.appendText("        =" + F3(load.q1.value_or(0)) + "kN/m^2\r");
    w.appendText("      q2=q×t2^3/(t1^3+t2^3)\r");
    w.appendText("        =" + F3(load.q) + "×" + in.t2Text + "^3/(" + in.t1Text + "^3+" +
                 in.t2Text + "^3)\r");
    w.appendText("        =" + F3(load.q2.value_or(0)) + "kN/m^2\r");
}

} // namespace glassfin::report2003
