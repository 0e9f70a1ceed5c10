// Strength, deflection and minimum thickness of the large panel in the 2021 book.

#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

namespace glassfin::book2021 {
namespace {

struct PaneNames {
    std::string title;     // "外片玻璃"
    std::string subscript; // "1", or empty for a single pane
    CheckId recordId;
};

std::vector<PaneNames> paneNames(const basis2021::PanelStrength& s) {
    if (s.paneCount == 1) {
        return {{"大片玻璃", "", s.recordId(0)}};
    }
    return {{"外片玻璃", "1", s.recordId(0)}, {"内片玻璃", "2", s.recordId(1)}};
}

void writeShares(book::Book& b, const Case& c, std::size_t i, const PaneNames& names,
                 const basis2021::PaneWorking& w) {
    const basis2021::PanelStrength& s = c.panel.strength;
    constexpr book::Unit unit = book::Unit::KiloNewtonPerSquareMetre;
    if (s.build == basis2021::PanelBuild::single) {
        b.paragraph(book::RichText("单片玻璃承受全部荷载: w")
                        .sub("k")
                        .text("、q")
                        .sub("Ek")
                        .text("同上。"));
        return;
    }
    writeWorking(b, "荷载分配系数", w.share, std::nullopt);
    bool insulating = s.build == basis2021::PanelBuild::insulating;
    writeWorking(b,
                 insulating && i == 0 ? "直接承受风荷载的外片, 风荷载标准值放大" +
                                            book::constantText(outerPaneShare) + "倍"
                                      : "分配到" + names.title + "的风荷载标准值",
                 w.wk, unit);
    writeWorking(b,
                 insulating ? names.title + "自重产生的水平地震作用标准值"
                            : "分配到" + names.title + "的水平地震作用标准值",
                 w.qEk, unit);
}

void writePane(Chapters& chapters, const Case& c, std::size_t i, const PaneNames& names) {
    book::Book& b = chapters.book();
    const basis2021::PanelStrength& s = c.panel.strength;
    const basis2021::PaneStress& pane = s.panes[i];
    const std::string& j = names.subscript;
    const basis2021::PaneWorking w = basis2021::paneWorking(s, i);
    chapters.section(names.title + "强度");
    writeShares(b, c, i, names, w);
    writePaneLoads(b, c, i, j);
    writeWorking(b,
                 book::RichText("参数θ, 按荷载组合标准值计算, a取玻璃肋间距(mm), 弹性模量E=")
                     .append(k(s.E))
                     .unit(book::Unit::NewtonPerSquareMillimetre)
                     .text("(" + std::string(clauseNumber(ClauseId::jgj102_5_2_8)) + ")"),
                 w.stress.theta, std::nullopt);
    writeWorking(
        b, "折减系数, 按θ查" + std::string(clauseNumber(ClauseId::jgj102_6_1_2_2)) + "(线性插值)",
        w.stress.eta, std::nullopt);
    writeWorking(b, book::RichText("最大弯曲应力, 弯矩系数m=").append(k(s.m)), w.stress.sigma,
                 book::Unit::NewtonPerSquareMillimetre);
    const std::string& kind = panelStrengthKind(c.input);
    writeQuantity(b, {"玻璃大面强度设计值, " + kind + ", 厚度" + book::constantText(pane.t) + "mm",
                      "JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_2_1)),
                      symbol("f", "g" + j),
                      {},
                      {},
                      pane.fg,
                      book::Unit::NewtonPerSquareMillimetre});
    writePaneCombinations(b, c, i, j);
    writeCheck(b, recordOf(c, names.recordId), symbol("σ", j), symbol("f", "g" + j));
}

} // namespace

void writePanelStrength(Chapters& chapters, const Case& c) {
    chapters.chapter("大片玻璃强度计算");
    std::vector<PaneNames> names = paneNames(c.panel.strength);
    for (std::size_t i = 0; i < names.size(); ++i) {
        writePane(chapters, c, i, names[i]);
    }
}

void writePanelDeflection(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::PanelDeflection& d = c.panel.deflection;
    const DesignInput& in = c.input;
    const basis2021::DeflectionWorking w = basis2021::deflectionWorking(d);
    chapters.chapter("大片玻璃挠度计算");
    b.paragraph("JGJ113-2015第" + std::string(clauseNumber(ClauseId::jgj113_5_2_1)) +
                "条规定幕墙玻璃按JGJ102执行, 故不另作许用跨度验算。");
    chapters.section("等效厚度与刚度");
    writeWorking(b,
                 !in.isTwoPane    ? "单片玻璃厚度"
                 : in.isLaminated ? "夹层玻璃等效厚度"
                                  : "中空玻璃等效厚度",
                 w.te, book::Unit::Millimetre);
    writeWorking(b,
                 book::RichText("玻璃的弯曲刚度, 泊松比ν=")
                     .append(k(d.v))
                     .text("(" + std::string(clauseNumber(ClauseId::jgj102_5_2_9)) + ")"),
                 w.D, book::Unit::NewtonMillimetre);
    chapters.section("挠度");
    writeWorking(b, "参数θ, 按风荷载标准值计算", w.theta, std::nullopt);
    writeWorking(
        b, "折减系数, 按θ查" + std::string(clauseNumber(ClauseId::jgj102_6_1_2_2)) + "(线性插值)",
        w.eta, std::nullopt);
    writeWorking(b, book::RichText("跨中挠度, 挠度系数μ=").append(k(d.mu)), w.df,
                 book::Unit::Millimetre);
    writeWorking(b, "挠度限值", w.dfLim, book::Unit::Millimetre);
    writeCheck(b, recordOf(c, CheckId::panelDeflection), symbol("d", "f"), symbol("d", "f,lim"));
}

void writePanelMinimums(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    chapters.chapter("大片玻璃厚度");
    b.paragraph(
        book::RichText("大片玻璃厚度不宜小于")
            .append(k(advisedPanelThickness))
            .unit(book::Unit::Millimetre)
            .text("; 夹层玻璃单片厚度不应小于")
            .append(k(minimumLaminatedPly))
            .unit(book::Unit::Millimetre)
            .text(" (JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_2_1)) + ")。"));
    writeCheck(b, recordOf(c, CheckId::panelThickness), book::RichText(), symbol("t", "min"));
    if (const CheckRecord* ply = findRecord(c.checks.records, CheckId::laminatedPly)) {
        writeCheck(b, *ply, book::RichText(), symbol("t", "ply"));
    }
}

} // namespace glassfin::book2021
