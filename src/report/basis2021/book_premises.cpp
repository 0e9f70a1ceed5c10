// 设计前提: the safety grade and γ0, γRE, the working life, the 50-year w0, ηh and ηd, and
// the warnings of the conditions.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

namespace glassfin::book2021 {

void writePremises(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::Premises& p = c.panel.premises;
    chapters.chapter("设计前提");
    // A default the engineer never changed is the engineer's to confirm, where it is stated.
    const DesignConditions2021& given = c.input.inputs2021.conditions;
    const DesignConditions2021 start{};
    auto mark = [](bool isDefault) { return std::string(isDefault ? "(默认,设计人确认)" : ""); };
    b.paragraph("结构安全等级：" + std::string(safetyGradeText(p.grade)) +
                mark(given.safetyGrade == start.safetyGrade) +
                "；结构重要性系数 γ0 = " + factorText(p.gamma0) + "（GB55001-2021 第" +
                std::string(clauseNumber(ClauseId::gb55001_3_1_12)) + "条；JGJ102-2003 第" +
                std::string(clauseNumber(ClauseId::jgj102_5_1_6)) + "条：γ0 应取不小于1.0）。");
    b.paragraph("承载力抗震调整系数 γRE = " + factorText(p.gammaRE) + "（JGJ102-2003 第" +
                std::string(clauseNumber(ClauseId::jgj102_5_1_6)) +
                "条）；有地震作用组合不乘 γ0（GB55001-2021 表" +
                std::string(clauseNumber(ClauseId::gb55001_3_1_12)) + "）。");
    b.paragraph("幕墙设计工作年限 " + std::to_string(p.workingLife) + " 年" +
                mark(given.workingLife == start.workingLife) + "（GB55001-2021 第" +
                std::string(clauseNumber(ClauseId::gb55001_2_2_2)) + "条；与主体结构不一致时按第" +
                std::string(clauseNumber(ClauseId::gb55001_2_2_4)) + "条于设计文件中标明）。");
    b.paragraph("基本风压 w0 = " + c.input.W0Text + " kN/m²，" +
                (p.workingLife == 100
                     ? std::string("100 年重现期（GB55001-2021 第" +
                                   std::string(clauseNumber(ClauseId::gb55001_3_1_16)) + "条）")
                     : std::string("50 年重现期")) +
                "（" + article(ClauseId::gb55001_4_6_2) + "；GB50009-2012 " +
                articleNumber(ClauseId::gb50009_8_1_2) + "、" +
                articleNumber(ClauseId::gb50009_table_e_5) + "）。");
    book::RichText topography;
    switch (p.topography) {
    case Topography::flat:
        topography = "地形修正系数 ηh = 1.0" + mark(given.topography == start.topography) +
                     "（平坦地形，GB55001-2021 第" +
                     std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + "条第4款）";
        break;
    case Topography::peak:
    case Topography::slope:
        if (p.etaHByHand) {
            topography = "地形修正系数 ηh = " + factorText(p.etaH) + "（" +
                         std::string(topographyText(p.topography)) +
                         "，设计人给定，GB50009-2012 第" +
                         std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                         "条，不小于1.0，GB55001-2021 第" +
                         std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + "条）";
        } else {
            Working crest = basis2021::crestWorking(p);
            topography = book::RichText("地形修正系数 ηh = ηB = ")
                             .append(richText(crest.formula))
                             .text(" = ")
                             .append(richText(crest.withValues))
                             .text(" = ")
                             .append(book::bookNumber(p.etaH))
                             .text("（" + std::string(topographyText(p.topography)) +
                                   "顶部，GB50009-2012 第" +
                                   std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                   "条；tanα大于0.3时取0.3，z大于2.5H时取2.5H）");
        }
        break;
    case Topography::basin:
        topography = "地形修正系数 ηh = " + factorText(p.etaH) + "（山间盆地，GB50009-2012 第" +
                     std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                     "条 0.75～0.85；不小于0.75，GB55001-2021 第" +
                     std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + "条）";
        break;
    case Topography::valley:
        topography = "地形修正系数 ηh = " + factorText(p.etaH) + "（谷口、山口，GB50009-2012 第" +
                     std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                     "条 1.20～1.50；不小于1.20，GB55001-2021 第" +
                     std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + "条）";
        break;
    }
    std::string direction =
        p.etaD == 1.0
            ? "风向影响系数 ηd = 1.0" + mark(given.windDirFactor == start.windDirFactor) + "（第" +
                  std::string(clauseNumber(ClauseId::gb55001_4_6_7)) + "条第2款）"
            : "风向影响系数 ηd = " + factorText(p.etaD) +
                  "（按15年以上风气象资料统计确定，GB55001-2021 第" +
                  std::string(clauseNumber(ClauseId::gb55001_4_6_7)) + "条第1款）";
    b.paragraph(topography.text("；" + direction + "。"));
    // What the window told the engineer stands in the book too.
    bool laminated = c.input.isLaminated || c.input.isLaminatedFin;
    for (const basis2021::ConditionWarning& warning :
         basis2021::conditionWarnings(c.input.inputs2021.conditions, c.panel.premises, laminated)) {
        b.paragraph(book::RichText(warning.text).red());
    }
}

} // namespace glassfin::book2021
