// The fin's own seismic load and design line load, and the chapter 自重与吊挂: the weight,
// the clamps and what the supporting structure carries.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

namespace glassfin::book2021 {

namespace {

// Units the book's Unit does not name, written after the value.
const book::RichText kiloNewton("kN");
const book::RichText kiloNewtonPerMetre("kN/m");

} // namespace

void writeFinLoad(book::Book& b, const Case& c) {
    const basis2021::FinLoad& f = c.checks.load;
    const basis2021::FinLoadWorking working = basis2021::finLoadWorking(f);
    writeWorking(
        b, book::RichText("玻璃肋自身重力荷载产生的地震作用, 按选用截面高度h").sub("r").text("计"),
        working.qEkFin, std::nullopt, kiloNewtonPerMetre);
    book::RichText governing =
        book::RichText(kiloNewtonPerMetre)
            .text(", 由" + std::string(basis2021::combinationName(f.governing)) + "控制。");
    if (!f.seismic) {
        writeWorking(b, "玻璃肋线荷载设计值, 无地震组合", working.Wds[0], std::nullopt, governing);
    } else {
        for (std::size_t i = 0; i < basis2021::combinationCount; ++i) {
            writeWorking(b,
                         "玻璃肋线荷载设计值, " + std::string(basis2021::combinationName(
                                                      static_cast<basis2021::Combination>(i))),
                         working.Wds[i], std::nullopt, kiloNewtonPerMetre);
        }
        writeWorking(b, "玻璃肋线荷载设计值, 取各组合的较大值", working.Wd, std::nullopt,
                     governing);
    }
    writeWorking(b, "选用截面高度下玻璃肋所需截面高度, 计入玻璃肋自重的地震作用", working.hrReq,
                 book::Unit::Millimetre);
    b.paragraph(book::RichText("玻璃肋的截面厚度不应小于")
                    .append(k(minimumFinThickness))
                    .unit(book::Unit::Millimetre)
                    .text(" (JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_3_1)) +
                          ", 强制性条文):"));
    writeCheck(b, recordOf(c, CheckId::finMinThickness), book::RichText(), symbol("l", "t"));
}

void writeSelfWeight(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::SelfWeight& w = c.checks.weight;
    bool hung = c.input.inputs2021.support == Support::hung;
    const basis2021::SelfWeightWorking working = basis2021::selfWeightWorking(w);
    chapters.chapter("自重与吊挂");
    chapters.section("自重");
    writeWorking(b,
                 book::RichText("面板玻璃单位面积自重标准值, 玻璃重力密度γg=")
                     .append(k(glassUnitWeight))
                     .text("kN/m³, t为面板玻璃总厚度"),
                 working.gPanel, book::Unit::KiloNewtonPerSquareMetre);
    writeWorking(b, "面板自重标准值", working.GkPanel, std::nullopt, kiloNewton);
    writeWorking(b, "每根玻璃肋自重标准值", working.GkFin, std::nullopt, kiloNewton);
    b.paragraph(book::RichText("自重单独作用时永久荷载起控制作用, γG = ")
                    .append(k(basis2021::weightPartialFactor))
                    .text("(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_2_2)) +
                          ", 不小于GB55001-2021 " +
                          std::string(clauseNumber(ClauseId::gb55001_3_1_13)) + "的1.3)。"));
    if (w.onJoint) {
        b.paragraph("面板自重由结构胶缝承受: 玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_5)) + ")。");
        writeWorking(b,
                     book::RichText("面板自重在结构胶缝上产生的剪应力设计值, 胶缝")
                         .append(k(w.joints))
                         .text("道, 宽w, 沿玻璃高度b"),
                     working.tauG, book::Unit::NewtonPerSquareMillimetre);
        b.paragraph(
            book::RichText("硅酮结构密封胶的永久荷载强度设计值 f")
                .sub("2")
                .text(" = ")
                .append(k(basis2021::permanentSealantStrength))
                .unit(book::Unit::NewtonPerSquareMillimetre)
                .text("(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_6_2)) + ")。"));
        writeCheck(b, recordOf(c, CheckId::sealantPermanent), book::RichText("τG"),
                   symbol("f", "2"));
    } else {
        b.paragraph(
            std::string(hung ? "面板及肋的自重由吊夹承受" : "面板及肋的自重由下部弹性垫块承受") +
            "，胶缝不承受永久荷载（JGJ102 " + std::string(clauseNumber(ClauseId::jgj102_7_1_5)) +
            "），" + std::string(clauseNumber(ClauseId::jgj102_5_6_2)) + " 的 f2 验算不适用。");
    }
    writeWorking(b, hung ? "自重在吊挂端产生的拉应力" : "自重在下端支承处产生的压应力",
                 working.sigmaWeight, book::Unit::NewtonPerSquareMillimetre);
    if (!hung) {
        b.paragraph("下端支承玻璃受压稳定未验算（JGJ102 无计算规定），以表" +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_1)) +
                    " 高度限值控制; "
                    "弹性垫块长度不宜小于"
                    "100mm, 厚度不宜小于10mm(" +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_2)) + ")。");
        const CheckRecord* height = findRecord(c.checks.records, CheckId::supportHeight);
        if (height && !height->passes()) {
            b.paragraph(book::RichText("玻璃高度大于表" +
                                       std::string(clauseNumber(ClauseId::jgj102_7_1_1)) +
                                       " 限值，应悬挂在主体结构上（" +
                                       std::string(clauseNumber(ClauseId::jgj102_7_1_1)) + "）。")
                            .red());
        }
    }
    if (hung) {
        chapters.section("吊夹");
        b.paragraph(
            "吊夹受力均匀(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_10_5_3)) +
            "); 不计竖向地震作用(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1)) +
            "~" + std::string(clauseNumber(ClauseId::jgj102_5_4_3)) + "条文说明)。");
        writeWorking(
            b, "每个面板吊夹的拉力设计值, 每块面板 " + std::to_string(w.clampsPerPanel) + " 个吊夹",
            working.NdPanel, std::nullopt, kiloNewton);
        writeWorking(b,
                     "每个玻璃肋吊夹的拉力设计值, 每根玻璃肋 " + std::to_string(w.clampsPerFin) +
                         " 个吊夹",
                     working.NdFin, std::nullopt, kiloNewton);
        const CheckRecord& clamp = recordOf(c, CheckId::clampPanel);
        if (isNotComputed(clamp)) {
            b.paragraph("吊夹承载力按 JG139 检测报告确定(JGJ102-2003 " +
                        std::string(clauseNumber(ClauseId::jgj102_7_1_7)) +
                        "); 设计人未给出吊夹承载力设计值, "
                        "本项未验算。");
        } else {
            writeCheck(b, clamp, symbol("N", "d,panel"), symbol("R", "d"));
            writeCheck(b, recordOf(c, CheckId::clampFin), symbol("N", "d,fin"), symbol("R", "d"));
        }
        b.paragraph("采用挂接的幕墙构件应有可靠的防脱、防滑措施(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_5_1_2)) + ")。");
    }
    chapters.section("支承结构");
    writeWorking(
        b, book::RichText("支承结构承受的线荷载标准值, n").sub("f").text("为每处玻璃肋的片数"),
        working.gk, std::nullopt, kiloNewtonPerMetre);
    writeWorking(b, "支承结构承受的线荷载设计值", working.gkDesign, std::nullopt,
                 kiloNewtonPerMetre);
    if (hung) {
        b.paragraph("钢桁架或钢梁挠度限值宜取跨度的1/250(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_3)) + ")。");
    }
    writeWorking(b, "每根玻璃肋端部反力设计值", working.endReaction, std::nullopt, kiloNewton);
    writeWorking(b, "平面内地震作用标准值", working.PEk, std::nullopt, kiloNewton);
    writeWorking(b, "平面内地震作用设计值", working.PEkDesign, std::nullopt, kiloNewton);
    if (hung) {
        b.paragraph("吊夹与主体结构间应设置刚性水平传力结构(JGJ102-2003 " +
                    std::string(clauseNumber(ClauseId::jgj102_7_1_4)) + ")。");
    }
    b.paragraph("主体结构或结构构件，应能够承受幕墙传递的荷载和作用。连接件与主体结构的锚固承载力设"
                "计值应大于连接件本身的"
                "承载力设计值(JGJ102-2003 " +
                std::string(clauseNumber(ClauseId::jgj102_5_5_1)) +
                ", 强制性条文); "
                "连接与锚固按" +
                std::string(clauseNumber(ClauseId::jgj102_5_5_2)) + "、" +
                std::string(clauseNumber(ClauseId::jgj102_5_5_7)) + "、" +
                std::string(clauseNumber(ClauseId::jgj102_5_5_8)) +
                "另行设计, 轻质填充墙不应作为"
                "幕墙的支承结构; 安装部位应采取加强措施(GB55002-2021 " +
                std::string(clauseNumber(ClauseId::gb55002_5_1_13)) +
                "); “玻璃幕墙 … 的抗震构造应符合抗震设防类别和烈度的要求”(" +
                article(ClauseId::gb55002_5_1_15) + "第3款)。");
}

} // namespace glassfin::book2021
