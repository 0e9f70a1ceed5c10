#include "report/basis2003/report_wind_section.h"
#include "calc/codes/clauses.h"

#include "report/basis2003/report_text.h"

#include <array>

namespace glassfin::report2003 {
namespace {

struct CategoryRows {
    const char* muFFormula;      // row 6
    const char* muFSubstituted;  // row 7, before Z
    const char* muFExponent;     // row 7, after Z
    const char* betaFormula;     // row 9
    const char* betaSubstituted; // row 10, before μf
    const char* muZFormula;      // row 13
    const char* muZSubstituted;  // row 14, before Z
    const char* muZExponent;     // row 14, after Z
};

constexpr std::array<CategoryRows, 4> rows{{
    {"      μf=0.387×(Z/10)^(-0.12)", "         =0.387×(", "/10)^(-0.12)",
     "      βgz=0.92×(1+2×μf)", "          =0.92×(1+2×", "      μz=1.379×(Z/10)^0.24",
     "         =1.379×(", "/10)^0.24"},
    {"      μf=0.5×(Z/10)^(-0.16)", "         =0.5×(", "/10)^(-0.16)", "      βgz=0.89×(1+2×μf)",
     "          =0.89×(1+2×", "      μz=(Z/10)^0.32", "         =", "/10)^0.32"},
    {"      μf=0.734×(Z/10)^(-0.22)", "         =0.734×(", "/10)^(-0.22)",
     "      βgz=0.85×(1+2×μf)", "          =0.85×(1+2×", "      μz=0.616×(Z/10)^0.44",
     "         =0.616×(", "/10)^0.44"},
    // The D row of the gust factor has always stood without its indent.
    {"      μf=1.2248×(Z/10)^(-0.3)", "         =1.2248×(", "/10)^(-0.3)", "βgz=0.80×(1+2×μf)",
     "          =0.80×(1+2×", "      μz=0.318×(Z/10)^0.60", "         =0.318×(", "/10)^0.60"},
}};

} // namespace

void writeWindSection(ReportWriter& w, const DesignInput& in, const basis2003::WindLoad& wind) {
    auto category = terrainCategory(in.terrain);
    const CategoryRows* block = category ? &rows[static_cast<std::size_t>(*category)] : nullptr;

    w.appendText("一、风荷载计算\r");
    w.appendText(" 1、标高为" + F3(in.Z) + "m处风荷载计算\r");
    w.appendText("  (1). 风荷载标准值计算:\r");
    w.appendText("       Wk: 作用在幕墙上的风荷载标准值(kN/m^2)\r");
    w.appendText("       βgz:" + F3(in.Z) + "m高处阵风系数(按" + in.terrain +
                 "类区计算):   (GB50009-2001)\r");
    if (block) {
        w.appendText(std::string(block->muFFormula) + "\r");
        w.appendText(block->muFSubstituted + in.ZText + block->muFExponent + "\r");
        w.appendText("         =" + F3(wind.muF.value_or(0)) + "\r");
        w.appendText(std::string(block->betaFormula) + "\r");
        w.appendText(block->betaSubstituted + F3(wind.muF.value_or(0)) + ")\r");
        w.appendText("          =" + F3(wind.betaGz.value_or(0)) + "\r");
    }
    w.appendText("       μz: " + in.ZText + "m高处风压高度变化系数(按" + in.terrain +
                 "类区计算):   (GB50009-2001  " +
                 std::string(clauseNumber(ClauseId::gb50009_2001_7_2_1)) + ")\r");
    if (block) {
        w.appendText(std::string(block->muZFormula) + "\r");
        w.appendText(block->muZSubstituted + in.ZText + block->muZExponent + "\r");
        w.appendText("         =" + F3(wind.muZ.value_or(0)) + "\r");
    }
    w.appendText("      Wk=βgz×μz×μs×W0            (JGJ102-2003  " +
                 std::string(clauseNumber(ClauseId::jgj102_5_3_2)) + ")\r");
    w.appendText("        =" + F3(wind.betaGz.value_or(0)) + "×" + F3(wind.muZ.value_or(0)) + "×" +
                 F3(wind.muS) + "×" + F3(in.W0) + "\r");
    w.appendText("        =" + F3(wind.WkBeforeFloor) + "kN/m^2\r");
    if (wind.floored()) {
        w.appendText("       因为Wk<1.0 kN/m^2,所以取Wk=1.0 kN/m^2\r");
    }
    w.appendText("  (2). 风荷载设计值:\r");
    w.appendText("       W: 风荷载设计值: kN/m^2\r");
    std::string rw = plain(basis2003::windPartialFactor);
    w.appendText("       rw: 风荷载作用效应的分项系数：" + rw + ",\r");
    w.appendText("           按《玻璃幕墙工程技术规范》JGJ 102-2003  " +
                 std::string(clauseNumber(ClauseId::jgj102_5_4_2)) + "条规定采用\r");
    w.appendText("       W=rw×Wk\r");
    w.appendText("        =" + rw + "×" + F3(wind.Wk) + "\r");
    w.appendText("        =" + F3(wind.W) + "kN/m^2\r");
}

} // namespace glassfin::report2003
