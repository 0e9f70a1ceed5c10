// Strength, deflection and minimum thickness of the large panel in the 2021 book.

#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

namespace glassfin::book {
namespace {

struct PaneNames {
    std::string title;     // "外片玻璃"
    std::string subscript; // "1", or empty for a single pane
    CheckId recordId;
};

std::vector<PaneNames> paneNames(const PanelStrength2021& s) {
    if (s.paneCount == 1) {
        return {{"大片玻璃", "", s.recordId(0)}};
    }
    return {{"外片玻璃", "1", s.recordId(0)}, {"内片玻璃", "2", s.recordId(1)}};
}

void writeShares(Book& b, const Case2021& c, std::size_t i, const PaneNames& names) {
    const PanelStrength2021& s = c.panel.strength;
    const PaneStress2021& pane = s.panes[i];
    const DesignInput& in = c.input;
    const std::string& j = names.subscript;
    if (s.build == PanelBuild::single) {
        b.paragraph(
            RichText("单片玻璃承受全部荷载: w").sub("k").text("、q").sub("Ek").text("同上。"));
        return;
    }
    std::string clause(panelBuildClause(s.build));
    writeQuantity(b, {"荷载分配系数", clause, symbol("r", j),
                      RichText("t")
                          .sub(j)
                          .sup("3")
                          .text("/(t")
                          .sub("1")
                          .sup("3")
                          .text("+t")
                          .sub("2")
                          .sup("3")
                          .text(")"),
                      power(pane.t, 3)
                          .text("/(")
                          .append(power(in.t1, 3))
                          .text("+")
                          .append(power(in.t2, 3))
                          .text(")"),
                      pane.share, std::nullopt});
    bool outer = i == 0;
    if (s.build == PanelBuild::insulating && outer) {
        writeQuantity(
            b, {"直接承受风荷载的外片, 风荷载标准值放大" + constantText(outerPaneShare) + "倍",
                clause, symbol("w", "k" + j), k(outerPaneShare).text("r").sub(j).text("w").sub("k"),
                product({k(outerPaneShare), n(pane.share), n(c.panel.wind.Wk)}), pane.wk,
                Unit::KiloNewtonPerSquareMetre});
    } else {
        writeQuantity(b, {"分配到" + names.title + "的风荷载标准值", clause, symbol("w", "k" + j),
                          RichText("r").sub(j).text("w").sub("k"),
                          product({n(pane.share), n(c.panel.wind.Wk)}), pane.wk,
                          Unit::KiloNewtonPerSquareMetre});
    }
    if (s.build == PanelBuild::insulating) {
        writeQuantity(
            b, {names.title + "自重产生的水平地震作用标准值", "JGJ102-2003 5.3.4, 6.1.5",
                symbol("q", "Ek" + j),
                RichText("β")
                    .sub("E")
                    .text("α")
                    .sub("max")
                    .append(k(glassUnitWeight))
                    .text("t")
                    .sub(j)
                    .text("/1000"),
                product({k(betaE), n(c.panel.seismic.alphaMax), k(glassUnitWeight), given(pane.t)})
                    .text("/1000"),
                pane.qEk, Unit::KiloNewtonPerSquareMetre});
    } else {
        writeQuantity(b, {"分配到" + names.title + "的水平地震作用标准值", clause,
                          symbol("q", "Ek" + j), RichText("r").sub(j).text("q").sub("Ek"),
                          product({n(pane.share), n(c.panel.seismic.qEAk)}), pane.qEk,
                          Unit::KiloNewtonPerSquareMetre});
    }
}

void writePane(Chapters& chapters, const Case2021& c, std::size_t i, const PaneNames& names) {
    Book& b = chapters.book();
    const PanelStrength2021& s = c.panel.strength;
    const PaneStress2021& pane = s.panes[i];
    const std::string& j = names.subscript;
    double a = 1000 * c.input.a;
    chapters.section(names.title + "强度");
    writeShares(b, c, i, names);
    writePaneLoads2021(b, c, i, j);
    writeQuantity(
        b, {RichText("参数θ, 按荷载组合标准值计算, a取玻璃肋间距(mm), 弹性模量E=")
                .append(k(s.E))
                .unit(Unit::NewtonPerSquareMillimetre),
            "JGJ102-2003 6.1.2-3", symbol("θ", j),
            RichText("q").sub("k" + j).text("a").sup("4").text("/(Et").sub(j).sup("4").text(")"),
            product({n(pane.qk / 1000), power(a, 4)})
                .text("/(")
                .append(product({k(s.E), power(pane.t, 4)}))
                .text(")"),
            pane.theta, std::nullopt});
    writeQuantity(b, {"折减系数, 按θ查表6.1.2-2(线性插值)",
                      "JGJ102-2003 表6.1.2-2",
                      symbol("η", j),
                      {},
                      {},
                      pane.eta,
                      std::nullopt});
    writeQuantity(
        b, {RichText("最大弯曲应力, 弯矩系数m=").append(k(s.m)), "JGJ102-2003 6.1.2-1, 7.2.2",
            symbol("σ", j),
            RichText("6mq").sub(j).text("a").sup("2").text("η").sub(j).text("/t").sub(j).sup("2"),
            product({"6", k(s.m), n(pane.q / 1000), power(a, 2), n(pane.eta)})
                .text("/")
                .append(power(pane.t, 2)),
            pane.sigma, Unit::NewtonPerSquareMillimetre});
    const std::string& kind = panelStrengthKind(c.input);
    writeQuantity(b, {"玻璃大面强度设计值, " + kind + ", 厚度" + constantText(pane.t) + "mm",
                      "JGJ102-2003 表5.2.1",
                      symbol("f", "g" + j),
                      {},
                      {},
                      pane.fg,
                      Unit::NewtonPerSquareMillimetre});
    writePaneCombinations2021(b, c, i, j);
    writeCheck(b, record2021(c, names.recordId), symbol("σ", j), symbol("f", "g" + j));
}

} // namespace

void writePanelStrength2021(Chapters& chapters, const Case2021& c) {
    chapters.chapter("大片玻璃强度计算");
    std::vector<PaneNames> names = paneNames(c.panel.strength);
    for (std::size_t i = 0; i < names.size(); ++i) {
        writePane(chapters, c, i, names[i]);
    }
}

void writePanelDeflection2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const PanelDeflection2021& d = c.panel.deflection;
    const DesignInput& in = c.input;
    double a = 1000 * in.a;
    chapters.chapter("大片玻璃挠度计算");
    b.paragraph("JGJ113-2015第5.2.1条规定幕墙玻璃按JGJ102执行, 故不另作许用跨度验算。");
    chapters.section("等效厚度与刚度");
    if (in.isTwoPane) {
        RichText formula = in.isLaminated ? RichText() : k(insulatingThicknessFactor);
        formula.text("∛(t").sub("1").sup("3").text("+t").sub("2").sup("3").text(")");
        RichText values = in.isLaminated ? RichText() : k(insulatingThicknessFactor).text("×");
        values.text("∛(").append(power(in.t1, 3)).text("+").append(power(in.t2, 3)).text(")");
        writeQuantity(b, {in.isLaminated ? "夹层玻璃等效厚度" : "中空玻璃等效厚度",
                          std::string(panelBuildClause(c.panel.strength.build)), symbol("t", "e"),
                          formula, values, d.te, Unit::Millimetre});
    } else {
        writeQuantity(b, {"单片玻璃厚度",
                          "JGJ102-2003 6.1.3",
                          symbol("t", "e"),
                          {},
                          {},
                          d.te,
                          Unit::Millimetre});
    }
    writeQuantity(b, {RichText("玻璃的弯曲刚度, 泊松比ν=").append(k(d.v)), "JGJ102-2003 6.1.3-1",
                      RichText("D"),
                      RichText("Et").sub("e").sup("3").text("/(12(1-ν").sup("2").text("))"),
                      product({k(elasticModulus), power(d.te, 3)})
                          .text("/(12×(1-")
                          .append(k(d.v))
                          .sup("2")
                          .text("))"),
                      d.D, Unit::NewtonMillimetre});
    chapters.section("挠度");
    writeQuantity(
        b, {"参数θ, 按风荷载标准值计算", "JGJ102-2003 6.1.2-3", RichText("θ"),
            RichText("w").sub("k").text("a").sup("4").text("/(Et").sub("e").sup("4").text(")"),
            product({n(c.panel.wind.Wk / 1000), power(a, 4)})
                .text("/(")
                .append(product({k(elasticModulus), power(d.te, 4)}))
                .text(")"),
            d.theta, std::nullopt});
    writeQuantity(b, {"折减系数, 按θ查表6.1.2-2(线性插值)",
                      "JGJ102-2003 表6.1.2-2",
                      RichText("η"),
                      {},
                      {},
                      d.eta,
                      std::nullopt});
    writeQuantity(b,
                  {RichText("跨中挠度, 挠度系数μ=").append(k(d.mu)), "JGJ102-2003 6.1.3-2, 7.2.2",
                   symbol("d", "f"), RichText("μw").sub("k").text("a").sup("4").text("η/D"),
                   product({k(d.mu), n(c.panel.wind.Wk / 1000), power(a, 4), n(d.eta)})
                       .text("/(")
                       .append(n(d.D))
                       .text(")"),
                   d.df, Unit::Millimetre});
    writeQuantity(b, {"挠度限值", "JGJ102-2003 7.2.3", symbol("d", "f,lim"),
                      RichText("a/").append(k(panelDeflectionDivisor)),
                      given(a).text("/").append(k(panelDeflectionDivisor)), d.dfLim,
                      Unit::Millimetre});
    writeCheck(b, record2021(c, CheckId::panelDeflection), symbol("d", "f"), symbol("d", "f,lim"));
}

void writePanelMinimums2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    chapters.chapter("大片玻璃厚度");
    b.paragraph(RichText("大片玻璃厚度不宜小于")
                    .append(k(advisedPanelThickness))
                    .unit(Unit::Millimetre)
                    .text("; 夹层玻璃单片厚度不应小于")
                    .append(k(minimumLaminatedPly))
                    .unit(Unit::Millimetre)
                    .text(" (JGJ102-2003 7.2.1)。"));
    writeCheck(b, record2021(c, CheckId::panelThickness), RichText(), symbol("t", "min"));
    if (const CheckRecord* ply = findRecord(c.checks.records, CheckId::laminatedPly)) {
        writeCheck(b, *ply, RichText(), symbol("t", "ply"));
    }
}

} // namespace glassfin::book
