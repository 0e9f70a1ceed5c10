// Glass fin and sealant joint in the 2021 book.

#include "calc/codes/clauses.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

#include <cmath>

namespace glassfin::book2021 {
namespace {

void writeSizing(Chapters& chapters, const Case& c, const basis2021::FinWorking& working) {
    book::Book& b = chapters.book();
    const basis2021::FinSizing& s = c.sizing;
    const DesignInput& in = c.input;
    chapters.section("玻璃肋截面高度");
    // A single fin's thickness is the engineer's, written as given: "lt = 19mm".
    if (in.isLaminatedFin) {
        writeWorking(b, "夹层玻璃肋截面厚度, 取两片厚度之和", working.lt, book::Unit::Millimetre);
    } else {
        writeGiven(b, "玻璃肋截面厚度", working.lt.clause, symbol("l", "t"), s.lt,
                   book::Unit::Millimetre);
    }
    const std::string& kind = finStrengthKind(in);
    writeQuantity(b,
                  {"玻璃侧面强度设计值, " + kind + (in.isLaminatedFin ? ", 取两片中的较小值" : ""),
                   "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_2_1)),
                   symbol("f", "g"),
                   {},
                   {},
                   s.fg,
                   book::Unit::NewtonPerSquareMillimetre});
    writeCoefficient(b, "玻璃肋截面高度计算系数, " + in.finType,
                     std::string(clause(ClauseId::jgj102_7_3_2)), book::RichText("k"), s.k);
    b.paragraph("玻璃肋属幕墙支承构件，" + std::string(clauseNumber(ClauseId::gb50009_8_3_4)) +
                " 允许按从属面积 A = a·b 折减；本程序不折减，偏于安全。");
    b.paragraph(book::RichText("q取面板的荷载组合设计值: JGJ102-2003 " +
                               std::string(clauseNumber(ClauseId::jgj102_7_3_2)) +
                               "取风荷载设计值, "
                               "抗震设计时计入面板的水平地震作用(JGJ102-2003 " +
                               std::string(clauseNumber(ClauseId::jgj102_5_1_3)) +
                               ")。下式为不计玻璃肋自重时的值。"));
    writeWorking(b, "玻璃肋所需截面高度", working.hrRequired, book::Unit::Millimetre);
    writeFinLoad(b, c);
    // A whole millimetre by its rule, written as the prompt offered it.
    writeGiven(b,
               book::RichText("程序建议截面高度, 取h")
                   .sub("r,req")
                   .text("与")
                   .append(k(minimumFinWidth))
                   .unit(book::Unit::Millimetre)
                   .text("的较大值向上取整"),
               "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_3_1)) + ", " +
                   std::string(clauseNumber(ClauseId::jgj102_7_3_2)),
               symbol("L", "b"), s.offeredWidth, book::Unit::Millimetre);
    writeGiven(b, "选用玻璃肋截面高度",
               "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_3_2)) + ", " +
                   std::string(clauseNumber(ClauseId::jgj102_7_3_3)),
               symbol("h", "r"), c.checks.strength.hr, book::Unit::Millimetre);
}

void writeFinStrength(Chapters& chapters, const Case& c, const basis2021::FinWorking& working) {
    book::Book& b = chapters.book();
    chapters.section("玻璃肋强度");
    writeWorking(b, "选用截面高度下玻璃肋的弯曲应力", working.sigma,
                 book::Unit::NewtonPerSquareMillimetre);
    writeCheck(b, recordOf(c, CheckId::finStrength), book::RichText("σ"), symbol("f", "g"));
    chapters.section("玻璃肋最小截面高度");
    b.paragraph(
        book::RichText("玻璃肋截面高度不应小于")
            .append(k(minimumFinWidth))
            .unit(book::Unit::Millimetre)
            .text(" (JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_3_1)) + ")。"));
    writeCheck(b, recordOf(c, CheckId::finMinDepth), book::RichText(), symbol("h", "r"));
}

void writeFinDeflection(Chapters& chapters, const Case& c, const basis2021::FinWorking& working) {
    book::Book& b = chapters.book();
    const basis2021::FinDeflection& d = c.checks.deflection;
    chapters.section("玻璃肋挠度");
    if (finTypeRule(c.input.finType).blades > 1) {
        // Both choices give their reason: the printed factor is four times the beam's.
        if (c.input.inputs2021.conditions.doubleFinCoefficient ==
            DoubleFinCoefficient::beamTheory) {
            b.paragraph("双肋挠度系数按设计人选择取简支梁理论值 " +
                        std::string(doubleFinBeamRule.cText) + "：" +
                        article(ClauseId::jgj102_7_3_3) +
                        "条文说明指明公式由简支梁的挠度公式演化而来, 两肋共同受力(与" +
                        articleNumber(ClauseId::jgj102_7_3_2) + "的 k = 8 一致); 规范印刷值 " +
                        std::string(doubleFinRule.cText) + " 为其 4 倍。");
        } else {
            b.paragraph("双肋挠度系数按规范取 " + std::string(doubleFinRule.cText) +
                        "，为简支梁理论值 " + std::string(doubleFinBeamRule.cText) +
                        " 的 4 倍，偏于安全。");
            b.paragraph("(默认,设计人确认; 设计条件中可改按简支梁理论取 " +
                        std::string(doubleFinBeamRule.cText) + ")");
        }
    }
    writeCoefficient(b, "挠度计算系数, " + c.input.finType,
                     std::string(clause(ClauseId::jgj102_7_3_3)), book::RichText("c"), d.c);
    writeWorking(b,
                 book::RichText("玻璃肋跨中挠度, 按风荷载标准值计算, E=")
                     .append(k(elasticModulus))
                     .unit(book::Unit::NewtonPerSquareMillimetre),
                 working.df1, book::Unit::Millimetre);
    writeWorking(b, "玻璃肋挠度限值", working.dfLim1, book::Unit::Millimetre);
    writeCheck(b, recordOf(c, CheckId::finDeflection), symbol("d", "f1"), symbol("d", "f,lim1"));
}

void writeSupportHeight(Chapters& chapters, const Case& c) {
    if (!c.checks.supportHeight) {
        return;
    }
    book::Book& b = chapters.book();
    const basis2021::SupportHeight& h = *c.checks.supportHeight;
    chapters.section("落地式玻璃的高度");
    // The table as printed, then the program's own reading of the thicknesses it leaves out.
    b.paragraph(std::string(clauseNumber(ClauseId::jgj102_7_1_1)) + " 玻璃高度大于表 " +
                std::string(clauseNumber(ClauseId::jgj102_7_1_1)) +
                " 限值的全玻幕墙应悬挂在主体结构上。");
    b.table(book::Table{{{"玻璃厚度(mm)", "10, 12", "15", "19"}},
                        {book::TableRow{{"最大高度(m)", "4", "5", "6"}}},
                        {}});
    b.paragraph(
        "表中未列的厚度按不大于它的最近列值取用：10 mm ≤ t < 15 mm 取 4 m，15 mm ≤ t < 19 mm 取 "
        "5 m，t ≥ 19 mm 取 6 m；t < 10 mm 在表外，按不满足处理。厚度取面板与肋中较薄者（两片面板取"
        "较薄片，夹层肋取较薄片）。");
    writeGiven(b, "面板与玻璃肋中最薄的玻璃厚度", std::string(clause(ClauseId::jgj102_7_1_1)),
               symbol("t", "min"), h.thickness, book::Unit::Millimetre);
    const CheckRecord& r = recordOf(c, CheckId::supportHeight);
    if (!h.allowedHeight) {
        b.paragraph(book::RichText("玻璃厚度小于")
                        .append(k(basis2021::standingHeightBands.front().fromThickness))
                        .unit(book::Unit::Millimetre)
                        .text(", 表" + std::string(clauseNumber(ClauseId::jgj102_7_1_1)) +
                              "未作规定, 本计算按不满足计, 应采用吊挂式。")
                        .red());
        b.paragraph(book::RichText("    b = ")
                        .append(given(h.b))
                        .unit(book::Unit::Metre)
                        .text(", 玻璃厚度")
                        .append(n(h.thickness))
                        .unit(book::Unit::Millimetre)
                        .text("小于")
                        .append(k(basis2021::standingHeightBands.front().fromThickness))
                        .unit(book::Unit::Millimetre)
                        .text(", ")
                        .append(verdictSentence(r))
                        .red());
        return;
    }
    writeCheck(b, r, book::RichText("b"), book::RichText());
}

} // namespace

void writeFin(Chapters& chapters, const Case& c) {
    chapters.chapter("玻璃肋计算");
    const basis2021::FinWorking working =
        basis2021::finWorking(c.input, c.sizing, c.checks.strength, c.checks.deflection);
    writeSizing(chapters, c, working);
    writeFinStrength(chapters, c, working);
    writeFinDeflection(chapters, c, working);
    writeFinStability(chapters, c);
    writeSupportHeight(chapters, c);
}

void writeSealant(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::SealantJoint& s = c.checks.sealant;
    chapters.chapter("结构胶缝计算");
    // The width as the formula names it: tj on the panel glass, lt the fin's thickness, w the
    // engineer's width, which is neither; a 骑缝 fin's one joint on its edge bonds both panels.
    book::RichText what("胶缝宽度, " +
                        std::string(s.flush ? kinds::flushStyle : kinds::fixedStyle) +
                        (s.flush ? ", 面板两侧各一道胶缝, 每道"
                                 : ", 玻璃肋端面一道胶缝的全宽(两侧面板的粘接宽度合计), "));
    if (s.widthGiven) {
        what.text("取设计人给出的宽度(" + std::string(clauseNumber(ClauseId::jgj102_7_4_3)) +
                  "附加玻璃板条或不锈钢条)");
        if (!s.flush) {
            what.text(", 玻璃肋厚度")
                .append(symbol("l", "t"))
                .text(" = ")
                .append(given(s.lt))
                .text("mm");
        }
    } else {
        what.text(s.flush ? "取面板玻璃在胶缝处的厚度" : "取玻璃肋厚度");
    }
    book::RichText widthSymbol =
        s.widthGiven ? book::RichText("w") : (s.flush ? symbol("t", "j") : symbol("l", "t"));
    writeGiven(b, what, std::string(clause(ClauseId::jgj102_7_4_2)), widthSymbol, s.tj,
               book::Unit::Millimetre);
    writeWorking(b, s.flush ? "胶缝剪应力设计值, 面板两侧各一道胶缝" : "胶缝剪应力设计值",
                 basis2021::sealantStressWorking(s), book::Unit::NewtonPerSquareMillimetre);
    writeQuantity(b, {"硅酮结构密封胶的强度设计值",
                      std::string(clause(ClauseId::jgj102_5_6_2)),
                      symbol("f", "1"),
                      {},
                      {},
                      s.f1,
                      book::Unit::NewtonPerSquareMillimetre});
    writeCheck(b, recordOf(c, CheckId::sealant), book::RichText("f"), symbol("f", "1"));
    writeSealantConditions(chapters, c);
}

} // namespace glassfin::book2021
