// 设计依据 and 基本参数 of the 2021 book.

#include "calc/codes/clauses.h"
#include "report/basis2021/book_condition_rows.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

namespace glassfin::book2021 {
namespace {

// "夹层玻璃(钢化玻璃)": the ply kind of a two-pane panel or laminated fin in brackets.
std::string glassText(std::string_view kind, bool withPly, std::string_view plyKind) {
    std::string text(kind);
    if (withPly) {
        text += "(" + std::string(plyKind) + ")";
    }
    return text;
}

book::RichText thicknessText(const std::string& first, bool two, const std::string& second) {
    book::RichText t(first + (two ? "+" + second : ""));
    return t.unit(book::Unit::Millimetre);
}

book::TableRow row(book::RichText label, book::RichText value) {
    return book::TableRow{{std::move(label), std::move(value)}, false};
}

book::RichText withOrigin(book::RichText value, const std::string& origin) {
    return origin.empty() ? value : value.text("(" + origin + ")");
}

std::string originOf(const FieldSource& fields, Field field) {
    if (auto city = fields.siteTableCity(field)) {
        return "城市气候表:" + *city;
    }
    return "设计人输入";
}

} // namespace

SiteOrigins siteOrigins(const FieldSource& fields) {
    // An acceleration left empty is the one of the intensity (GB50011-2010 附录A).
    bool fromIntensity =
        fields.text(Field::acceleration).find_first_not_of(' ') == std::string_view::npos;
    return SiteOrigins{originOf(fields, Field::W0), originOf(fields, Field::intensity),
                       fromIntensity ? "按抗震设防烈度" : originOf(fields, Field::acceleration)};
}

void writeBasis(Chapters& chapters) {
    chapters.chapter("设计依据");
    int n = 0;
    for (const std::string& code : codesUsed()) {
        chapters.book().paragraph(std::to_string(++n) + ". " + code);
    }
    chapters.book().paragraph(
        "本计算书按上列规范的现行版本计算(2021年规范); 幕墙玻璃仍按JGJ102-2003计算, "
        "JGJ113-2015第" +
        std::string(clauseNumber(ClauseId::jgj113_5_2_1)) + "条规定幕墙玻璃按现行幕墙规范执行。");
}

void writeParameters(Chapters& chapters, const Case& c) {
    const DesignInput& in = c.input;
    chapters.chapter("基本参数");
    book::Table table{{{"参数", "取值"}}, {}, {2, 3}};
    auto& rows = table.rows;
    rows.push_back(row("工程名称", book::RichText(in.projectName)));
    rows.push_back(row("工程地点", book::RichText(in.city)));
    const DesignConditions2021& conditions = c.input.inputs2021.conditions;
    if (!conditions.designOrg.empty()) {
        rows.push_back(row("设计单位", book::RichText(conditions.designOrg)));
    }
    if (!conditions.projectNumber.empty()) {
        rows.push_back(row("工程编号", book::RichText(conditions.projectNumber)));
    }
    rows.push_back(row("基本风压W0", withOrigin(book::RichText(in.W0Text).unit(
                                                    book::Unit::KiloNewtonPerSquareMetre),
                                                c.origins.W0)));
    rows.push_back(
        row("基本风压w0(采用值)",
            book::bookNumber(c.panel.wind.w0).unit(book::Unit::KiloNewtonPerSquareMetre)));
    rows.push_back(row("抗震设防烈度",
                       withOrigin(book::RichText(in.intensityText + "度"), c.origins.intensity)));
    rows.push_back(row("设计基本地震加速度",
                       c.input.inputs2021.accelerationText.empty()
                           ? book::RichText("—(低于6度, 不计地震作用)")
                           : withOrigin(book::RichText(c.input.inputs2021.accelerationText),
                                        c.origins.acceleration)));
    rows.push_back(row("地面粗糙度类别", book::RichText(in.terrainText)));
    rows.push_back(
        row("计算标高Z(幕墙顶部离地面的高度)", book::RichText(in.ZText).unit(book::Unit::Metre)));
    rows.push_back(row("风压分区", book::RichText(windZoneText(c.input.inputs2021.windZone))));
    rows.push_back(row("支承方式", book::RichText(supportText(c.input.inputs2021.support))));
    rows.push_back(
        row("面板玻璃", book::RichText(glassText(in.panelKind, in.isTwoPane, in.panelPlyKind))));
    rows.push_back(row("面板玻璃厚度", thicknessText(in.t1Text, in.isTwoPane, in.t2Text)));
    // a and b by what they are: a wide panel's a is no short edge.
    bool wide = in.a > in.b;
    rows.push_back(row(wide ? "面板宽度a(玻璃肋间距, 大于面板高度)" : "面板短边a(玻璃肋间距)",
                       book::RichText(in.aText).unit(book::Unit::Metre)));
    rows.push_back(
        row(wide ? "面板高度b(玻璃肋高度, 肋的跨度h = b)" : "面板长边b(玻璃肋高度, 肋的跨度h = b)",
            book::RichText(in.bText).unit(book::Unit::Metre)));
    rows.push_back(
        row("玻璃肋玻璃", book::RichText(glassText(in.finKind, in.isLaminatedFin, in.finPlyKind))));
    rows.push_back(row("玻璃肋厚度", thicknessText(in.finT1Text, in.isLaminatedFin, in.finT2Text)));
    rows.push_back(row("玻璃肋型式", book::RichText(in.finType)));
    rows.push_back(row("胶缝型式", book::RichText(in.finStyle)));
    rows.push_back(row(book::RichText("选用截面高度h").sub("r").text("(玻璃肋宽度)"),
                       given(c.checks.strength.hr).unit(book::Unit::Millimetre)));
    chapters.book().table(std::move(table));
    // The design conditions in a table of their own, after the case's geometry and glass.
    book::Table conditionTable{{{"设计条件", "取值"}}, {}, {2, 3}};
    appendConditionRows(c, conditionTable.rows);
    chapters.book().table(std::move(conditionTable));
}

} // namespace glassfin::book2021
