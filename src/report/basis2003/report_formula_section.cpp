#include "report/basis2003/report_formula_section.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/seismic_action.h"
#include "calc/basis2003/wind_load.h"
#include "calc/codes/jgj102.h"
#include "report/basis2003/report_text.h"

namespace glassfin::report2003 {

void writeFormulaExplanations(ReportWriter& w, const DesignInput& in,
                              std::optional<double> alphaMax) {
    w.appendText("(2).风荷载计算:\r");
    w.appendText("    风荷载计算公式: Wk=βgz×μz×μs×W0      " +
                 std::string(clauseNumber(ClauseId::jgj102_5_3_2)) + "\r");
    w.appendText("    其中: \r");
    w.appendText("    Wk---作用在幕墙上的风荷载标准值(kN/m^2)\r");
    w.appendText("    βgz---阵风系数,按《建筑结构荷载规范》GB50009-2001取定 \r");
    w.appendText("    根据不同场地类型,按以下公式计算:\r");
    w.appendText("    βgz=K*(1+2*μf)\r");
    w.appendText("    其中K为地区粗糙度调整系数,μf为脉动系数 \r");
    w.appendText("    A类场地:βgz=0.92*(1+2μf)   其中: μf=0.387*(Z/10)^(-0.12)\r");
    w.appendText("    B类场地:βgz=0.89*(1+2μf)   其中: μf=0.5*(Z/10)^(-0.16)\r");
    w.appendText("    C类场地:βgz=0.85*(1+2μf)   其中: μf=0.734*(Z/10)^(-0.22)\r");
    w.appendText("    D类场地:βgz=0.80*(1+2μf)   其中: μf=1.2248*(Z/10)^(-0.3)\r");
    w.appendText("    μz---风压高度变化系数,按《建筑结构荷载规范》GB50009-2001取定,\r");
    w.appendText("    根据不同场地类型,按以下公式计算:\r");
    w.appendText("    A类场地: μz=1.379×(Z/10)^0.24\r");
    w.appendText("    B类场地: μz=(Z/10)^0.32\r");
    w.appendText("    C类场地: μz=0.616×(Z/10)^0.44\r");
    w.appendText("    D类场地: μz=0.318×(Z/10)^0.60\r");
    w.appendText("    本工程属于" + in.terrain + "类,故");
    // Four separate tests: a letter outside A to D writes none, and the paragraph runs on.
    if (in.terrain == "A") {
        w.appendText("μz=1.379×(Z/10)^0.24\r");
    }
    if (in.terrain == "B") {
        w.appendText("μz=(Z/10)^0.32 \r");
    }
    if (in.terrain == "C") {
        w.appendText("μz=0.616×(Z/10)^0.44 \r");
    }
    if (in.terrain == "D") {
        w.appendText("μz=0.318×(Z/10)^0.60\r");
    }
    w.appendText("    μs---风荷载体型系数,按 " + plain(basis2003::wallShapeFactor) +
                 " 取用 (墙面区)\r");
    w.appendText("    W0---基本风压,按全国基本风压图,");
    w.appendText(in.city + "地区,取为" + F3(in.W0) + "N/m^2\r");
    w.appendText("(3).地震作用计算:\r");
    w.appendText("    qEAk=βE×αmax×GAK     (" + std::string(clauseNumber(ClauseId::jgj102_5_3_4)) +
                 ")\r");
    w.appendText("    βE---动力放大系数,按 5.0 取定\r");
    w.appendText("    αmax---水平地震影响系数最大值,按相应设防烈度取定:\r");
    for (double intensity : {6.0, 7.0, 8.0}) {
        w.appendText("        " + plain(intensity) +
                     "度: αmax=" + plain(*basis2003::alphaMax(intensity)) + "\r");
    }
    // An intensity outside 6 to 8 has no αmax: the report says why it counts none.
    if (alphaMax) {
        w.appendText("        " + in.city + "设防烈度为" + in.intensityText +
                     "度,故取αmax=" + F3(*alphaMax) + "\r");
    } else {
        w.appendText("        " + in.city + intensityScopeText(in.intensity, in.intensityText) +
                     ",取αmax=" + F3(0) + "\r");
    }
    w.appendText("    GAK---幕墙构件的自重(N/m^2)\r");
    w.appendText("(4).荷载组合:\r");
    w.appendText("    幕墙构件承载力极限状态设计时,其作用效应的组合应按下式计算:\r");
    w.appendText("    γGSGk+ψwγwWwk+ψEγESEk              (" +
                 std::string(clauseNumber(ClauseId::jgj102_5_4_1_2)) + ")\r");
    w.appendText("    各项分别为永久荷载:重力;可变荷载:风荷载;偶然荷载:地震\r");
    std::string psiE = plain(seismicCombinationFactor);
    w.appendText("    水平荷载标准值: qk=Wk+" + psiE + "×qEAk\r");
    w.appendText("    水平荷载设计值: q=" + plain(basis2003::windPartialFactor) + "Wk+" + psiE +
                 "×" + plain(basis2003::seismicPartialFactor) + "qEAk\r");
    w.appendText("    荷载和作用效应组合的分项系数,按以下规定采用:\r");
    w.appendText("    ①对永久荷载采用标准值作为代表值,其分项系数满足:\r");
    w.appendText("      "
                 "a.当其效应对结构不利时:对由可变荷载效应控制的组合,取1.2;"
                 "对有永久荷载效应控制的组合,取1.35\r");
    w.appendText(
        "      b.当其效应对结构有利时:一般情况下取1.0;对结构倾覆,滑移或是漂浮验算,取0.9\r");
    w.appendText("    ②可变荷载根据设计要求选代表值,其分项系数一般情况取1.4\r\r");
}

} // namespace glassfin::report2003
