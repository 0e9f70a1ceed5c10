// 适用范围与安全: what the program leaves out, and the safety glass where impact is likely.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/basis2021/book_writing.h"
#include "report/book_number.h"

namespace glassfin::book2021 {
namespace {

// Which thickness JGJ113-2015 7.2.1-2's nominal thickness is read as.
std::string impactCountText(const DesignInput& input) {
    std::string panel =
        input.isLaminated ? "夹层玻璃面板的公称厚度取两片钢化玻璃厚度之和, 不计中间层(偏于安全)"
        : input.isTwoPane ? "中空玻璃面板的每片玻璃各为落地无框玻璃, 取较薄一片的厚度"
                          : "面板取玻璃厚度";
    std::string fin = input.isLaminatedFin ? "夹层玻璃肋取两片钢化玻璃厚度之和" : "玻璃肋取其厚度";
    return panel + "; " + fin + "。";
}

void writeInsulatingSeal(book::Book& b, const Case& c, const basis2021::InsulatingSeal& seal) {
    b.paragraph("中空玻璃以边部粘结传力, 其二道密封承受荷载: " +
                std::string(clauseOf(ClauseId::jgj102_3_4_3_2).words) + "(" +
                article(ClauseId::jgj102_3_4_3_2) + ", 全玻幕墙参照执行)。");
    writeWorking(b,
                 "二道密封所需粘结宽度, w取外片按" + articleNumber(ClauseId::jgj102_6_1_5) +
                     "分配的荷载设计值",
                 basis2021::insulatingSealWorking(seal), book::Unit::Millimetre);
    writeRecordOrRequirement(b, c, CheckId::igSealWidth, symbol("c", "s"), symbol("w", "s"),
                             "中空玻璃二道密封的粘结宽度应不小于cs(" +
                                 article(ClauseId::jgj102_5_6_3) + ")");
    if (seal.cavity) {
        writeCheck(b, recordOf(c, CheckId::igCavity), book::RichText(), book::RichText("d"));
    } else {
        b.paragraph(std::string(clauseOf(ClauseId::jgj102_3_4_3_1).words) + "(" +
                    article(ClauseId::jgj102_3_4_3_1) +
                    "), 设计人未给出气体层厚度, 由设计人确认。");
    }
}

} // namespace

void writeScope(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    chapters.chapter("适用范围与安全");
    b.paragraph("玻璃幕墙高度大于200m或体型、风荷载环境复杂时，宜进行风洞试验确定风荷载(JGJ102-"
                "2003 " +
                std::string(clauseNumber(ClauseId::jgj102_5_3_3)) + "; " +
                std::string(clause(ClauseId::gb55001_4_6_8)) + "):");
    writeCheck(b, recordOf(c, CheckId::windTunnel), book::RichText("Z"), book::RichText());
    b.paragraph("本程序仅计算整根玻璃肋；采用金属件连接（拼接）的玻璃肋按 " +
                std::string(clauseNumber(ClauseId::jgj102_7_3_5)) + " 另行计算。");
    const basis2021::FinStability& s = c.checks.stability;
    if (s.buckling && s.buckling->MRd) {
        b.paragraph("玻璃肋平面外稳定按设计人给定的胶缝参数与验算方法计算(见玻璃肋计算)：b ≤ 8 m "
                    "仅供参考；8 m < b ≤ 12 m 宜验算(建议性)；b > 12 m 应验算，计入结论。");
    } else {
        b.paragraph("本计算未验算玻璃肋平面外稳定(需胶缝厚度、结构胶剪切模量与验算方法的输入)：b ≤ "
                    "8 m 不要求；8 m < b ≤ 12 m 宜验算，列为未验算；b > 12 m 应验算，未验算时判为"
                    "不满足。");
    }
    b.paragraph("点支承玻璃及开孔玻璃肋、防火设计(" +
                std::string(clauseNumber(ClauseId::jgj102_4_4_6)) + "~" +
                std::string(clauseNumber(ClauseId::jgj102_4_4_12)) +
                ")不在本程序范围内; "
                "面板与玻璃肋不应跨越主体结构的变形缝"
                "(" +
                std::string(clauseNumber(ClauseId::jgj102_4_3_13)) + ")。");
    b.paragraph("玻璃肋侧面强度按“玻璃边缘应倒棱并细磨”取用(JGJ102-2003 " +
                std::string(clauseNumber(ClauseId::jgj102_9_4_3)) + ")。");
    if (panelStrengthKind(c.input) == kinds::tempered ||
        finStrengthKind(c.input) == kinds::tempered) {
        // The table's tempered values hold only for glass whose characteristic strength is three
        // times the float glass's; the engineer answers for that with the supplier's test data.
        b.paragraph("钢化玻璃的强度设计值按其强度标准值不低于浮法玻璃强度标准值的3倍取用, "
                    "达不到时应根据实测结果调整(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_5_2_1)) + " 注2)。");
    }
    if (c.input.finStyle == kinds::fixedStyle) {
        b.paragraph(
            "骑缝式面板间的拼接胶缝宽度应能满足玻璃和胶的变形要求，并不宜小于10mm(JGJ102-2003 " +
            std::string(clauseNumber(ClauseId::jgj102_4_3_9)) + "), 本程序不计算。");
    }
    if (c.panel.seal) {
        writeInsulatingSeal(b, c, *c.panel.seal);
    }
    if (panelStrengthKind(c.input) == kinds::floatGlass) {
        b.paragraph("浮法玻璃面板边部嵌入槽口且位于向阳面时, 应进行热应力计算(JGJ113-2015 " +
                    std::string(clauseNumber(ClauseId::jgj113_6_1_1)) +
                    "), "
                    "本程序不计算。");
    }
    if (!c.input.isLaminatedFin) {
        b.paragraph("玻璃肋宜采用钢化夹层玻璃(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_4_4_3)) + "、" +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_8)) +
                    "条文说明), "
                    "以防止幕墙整片塌落(建议, 不计入结论)。");
    }
    if (c.input.inputs2021.conditions.impactZone) {
        b.paragraph("人员流动密度大或使用中容易受到撞击的部位，玻璃幕墙应采用安全玻璃，并应设置明显"
                    "的警示标志(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_4_4_4)) + ", 强制性条文); " +
                    std::string(clauseOf(ClauseId::jgj113_7_2_1_2).words) + "(" +
                    article(ClauseId::jgj113_7_2_1_2) +
                    "), 全玻幕墙的面板与玻璃肋均为落地无框玻璃。");
        b.paragraph(impactCountText(c.input));
        writeCheck(b, recordOf(c, CheckId::impactThickness), book::RichText(), book::RichText("t"));
        writeCheck(b, recordOf(c, CheckId::impactThicknessFin), book::RichText(), symbol("l", "t"));
    } else {
        b.paragraph("幕墙不在人员流动密度大或易受撞击的部位(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_4_4_4)) + ")。");
    }
    b.paragraph(std::string(clauseOf(ClauseId::jgj102_4_4_5).words) + "(" +
                article(ClauseId::jgj102_4_4_5) + ")。");
}

} // namespace glassfin::book2021
