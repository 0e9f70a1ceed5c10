// Wind load, seismic action and their combination in the 2021 book.

#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

#include <charconv>
#include <iterator>

namespace glassfin::book2021 {
namespace {

// Which rows of the table z is read from: "取表8.2.1第30m行",
// "按z在表8.2.1第20m与第30m行间线性插值".
book::RichText tableRows(ClauseId table, const basis2021::TableReading& row) {
    book::RichText t;
    if (row.interpolated()) {
        return t.text("按z在" + std::string(clauseNumber(table)) + "第")
            .append(k(row.lowerHeight))
            .text("m行(z")
            .sub("1")
            .text(")与第")
            .append(k(row.upperHeight))
            .text("m行(z")
            .sub("2")
            .text(")间线性插值");
    }
    return t.text("取" + std::string(clauseNumber(table)) + "第")
        .append(k(row.lowerHeight))
        .text("m行");
}

// The commentary's formula beside the table's value, for a reviewer to see the two agree:
// "（校核: GB50009-2012 第8.2.1条条文说明公式 μz = 0.544(z/10)^0.44 = … = 0.882）".
book::RichText crossCheck(const Working& w) {
    return book::RichText("（校核: " + w.clause + " ")
        .append(symbol(w.symbol.base, w.symbol.sub))
        .text(" = ")
        .append(richText(w.formula))
        .text(" = ")
        .append(richText(w.withValues))
        .text(" = ")
        .append(n(w.value))
        .text("）");
}

} // namespace

void writeWind(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::WindLoad& w = c.panel.wind;
    chapters.chapter("风荷载");
    b.paragraph("幕墙玻璃按围护结构计算(" + article(ClauseId::jgj102_5_1_1) +
                "); 面板直接承受风荷载，不折减（" +
                std::string(clauseNumber(ClauseId::gb50009_8_3_4)) + " 不适用）。");

    const basis2021::WindWorking working = basis2021::windWorking(w);
    chapters.section("风压高度变化系数");
    writeWorking(b, "计算高度, 取计算标高Z(幕墙顶部离地面的高度)并限于截断高度与梯度风高度之间",
                 working.z, book::Unit::Metre);
    writeWorking(b,
                 book::RichText("风压高度变化系数, " + c.input.terrain + "类地面粗糙度, ")
                     .append(tableRows(ClauseId::gb50009_table_8_2_1, w.muZRow)),
                 working.muZ, std::nullopt, crossCheck(working.muZFormula));

    chapters.section("阵风系数");
    writeWorking(b,
                 book::RichText("阵风系数, " + c.input.terrain + "类地面粗糙度, ")
                     .append(tableRows(ClauseId::gb50009_table_8_6_1, w.betaGzRow)),
                 working.betaGz1, std::nullopt, crossCheck(working.betaGzFormula));
    writeWorking(b,
                 w.etaH == 1 ? book::RichText("围护结构阵风系数的下限")
                             : book::RichText("围护结构阵风系数的下限, μz计入地形修正系数ηh"),
                 working.betaGzMin, std::nullopt);
    writeWorking(b, "阵风系数, 取两者的较大值", working.betaGz, std::nullopt);

    chapters.section("局部体型系数");
    bool corner = c.input.inputs2021.windZone == WindZone::corner;
    // The zones of Table 8.3.3: Sa is the strip of width E/5 at each corner of a side wall.
    writeQuantity(b, {corner ? "局部体型系数, 墙角区(侧面Sa区, 即自墙角起宽E/5的边缘带, "
                               "E取2H与迎风宽度B中较小者; 1.4, 计入内压0.2)"
                             : "局部体型系数, 墙面区(迎风面及侧面Sb区; 1.0, 计入内压0.2)",
                      citation({ClauseId::gb50009_8_3_3, ClauseId::gb50009_table_8_3_3,
                                ClauseId::gb50009_8_3_5}),
                      symbol("μ", "sl"),
                      {},
                      {},
                      w.muSl,
                      std::nullopt});

    chapters.section("基本风压");
    b.paragraph("基本风压W0 = " + c.input.W0Text + " kN/m²" +
                (c.origins.W0.empty() ? "" : "(" + c.origins.W0 + ")"));
    writeWorking(b,
                 book::RichText("基本风压, 不小于")
                     .append(k(basis2021::minimumW0))
                     .unit(book::Unit::KiloNewtonPerSquareMetre),
                 working.w0, book::Unit::KiloNewtonPerSquareMetre);

    chapters.section("风荷载标准值与设计值");
    book::RichText factors;
    if (w.etaH != 1) {
        factors.text(", 地形修正系数ηh");
    }
    if (w.etaD != 1) {
        factors.text(", 风向影响系数ηd");
    }
    writeWorking(b, book::RichText("风荷载标准值").append(factors), working.WkBeforeFloor,
                 book::Unit::KiloNewtonPerSquareMetre);
    writeWorking(b,
                 book::RichText("风荷载标准值, 不小于")
                     .append(k(minimumWk))
                     .unit(book::Unit::KiloNewtonPerSquareMetre),
                 working.Wk, book::Unit::KiloNewtonPerSquareMetre);
    writeWorking(b, "风荷载设计值, 分项系数γw=" + book::constantText(basis2021::windPartialFactor),
                 working.W, book::Unit::KiloNewtonPerSquareMetre);
}

void writeSeismic(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::SeismicLoad& s = c.panel.seismic;
    chapters.chapter("地震作用及荷载组合");

    chapters.section("水平地震影响系数最大值");
    bool noEarthquake = c.input.intensity < lowestSeismicIntensity2021;
    writeQuantity(
        b, {"多遇地震水平地震影响系数最大值, 抗震设防烈度" + c.input.intensityText + "度" +
                (noEarthquake ? ", 不计地震作用"
                              : ", 设计基本地震加速度" + c.input.inputs2021.accelerationText),
            citation({ClauseId::gb55002_4_2_2, ClauseId::gb55002_table_4_2_2_1}) +
                "; 烈度与加速度: " + std::string(clause(ClauseId::gb50011_appendix_a)) +
                "（与 GB18306-2015 区划一致）",
            symbol("α", "max"),
            {},
            {},
            s.alphaMax,
            std::nullopt});
    if (auto warning = basis2021::scopeWarning(s)) {
        b.paragraph(book::RichText(*warning).red());
    }

    const basis2021::SeismicWorking working =
        basis2021::seismicWorking(s, c.input.t, c.panel.wind.Wk, c.panel.wind.W);
    chapters.section("垂直于玻璃平面的水平地震作用");
    writeWorking(b, "玻璃单位面积重力荷载标准值, t为玻璃总厚度(mm)", working.GAK,
                 book::Unit::NewtonPerSquareMetre);
    writeWorking(b, "水平地震作用标准值, 动力放大系数βE=" + book::constantText(betaE), working.qEAk,
                 book::Unit::KiloNewtonPerSquareMetre);
    writeWorking(
        b, "水平地震作用设计值, 分项系数γEh=" + book::constantText(basis2021::seismicPartialFactor),
        working.qEA, book::Unit::KiloNewtonPerSquareMetre);

    chapters.section("荷载组合");
    b.paragraph("JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1)) + "、" +
                std::string(clauseNumber(ClauseId::jgj102_5_4_3)) +
                "组合: 风荷载组合值系数ψw=" + book::constantText(basis2021::windCombinationFactor) +
                ", 地震作用组合值系数ψE=" + book::constantText(seismicCombinationFactor) + "。");
    writeCombinationNote(b, c);
    writeWorking(b, "荷载组合标准值", working.qk, book::Unit::KiloNewtonPerSquareMetre);
    writeWorking(b, "荷载组合设计值", working.q, book::Unit::KiloNewtonPerSquareMetre);
}

} // namespace glassfin::book2021
