// The 结论 table of every check and the case's verdict.

#include "book_2021_sections.h"
#include "book_number.h"
#include "calc/support_height_2021.h"

#include <array>

namespace glassfin::book {
namespace {

struct RecordUnit {
    std::string_view id;
    Unit unit;
};

constexpr std::array<RecordUnit, 12> recordUnits{{
    {"panel_strength", Unit::NewtonPerSquareMillimetre},
    {"panel_strength_outer", Unit::NewtonPerSquareMillimetre},
    {"panel_strength_inner", Unit::NewtonPerSquareMillimetre},
    {"panel_deflection", Unit::Millimetre},
    {"panel_thickness", Unit::Millimetre},
    {"laminated_ply", Unit::Millimetre},
    {"fin_strength", Unit::NewtonPerSquareMillimetre},
    {"fin_min_depth", Unit::Millimetre},
    {"fin_deflection", Unit::Millimetre},
    {"fin_stability", Unit::Metre},
    {"support_height", Unit::Metre},
    {"sealant", Unit::NewtonPerSquareMillimetre},
}};

RichText withUnit(double value, std::string_view id) {
    RichText t = bookNumber(value);
    for (const RecordUnit& r : recordUnits) {
        if (r.id == id) {
            t.unit(r.unit);
        }
    }
    return t;
}

} // namespace

void writeConclusion2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    chapters.chapter("结论");
    // Column widths in twips, so that no item name, clause or value wraps.
    Table table{{{"验算项目", "条文", "计算值", "限值", "比值", "结论"}},
                {},
                {2100, 1700, 1500, 1500, 1000, 1226}};
    bool anyAdvisoryFailing = false;
    for (const CheckRecord& r : c.checks.records) {
        bool fails = !r.passes && !r.advisory;
        anyAdvisoryFailing = anyAdvisoryFailing || (!r.passes && r.advisory);
        // A minimum reads as the value provided against "≥" the minimum; glass too thin for
        // the height table has no limit to show.
        bool minimum = isMinimumCheck(r.id);
        RichText value = withUnit(minimum ? r.capacity : r.demand, r.id);
        RichText limit =
            minimum ? RichText("≥").append(withUnit(r.demand, r.id)) : withUnit(r.capacity, r.id);
        bool noLimit = standingGlassTooThin(r);
        table.rows.push_back(
            TableRow{{RichText(r.what), RichText(r.clause), value, noLimit ? RichText("—") : limit,
                      noLimit ? RichText("—") : bookNumber(r.ratio), RichText(verdictText(r))},
                     fails});
    }
    b.table(std::move(table));
    if (auto warning = scopeWarning2021(c.panel.seismic)) {
        b.paragraph(RichText(*warning).red());
    }
    if (anyAdvisoryFailing) {
        b.paragraph("建议性条文(“不宜”)的验算项目不计入结论。");
    }
    if (allPass(c.checks.records)) {
        b.paragraph(RichText().bold("结论: 本全玻幕墙各项验算均满足要求。"));
    } else {
        b.paragraph(RichText()
                        .bold("结论: 本全玻幕墙有验算项目不满足要求(见上表红色行), 应修改设计。")
                        .red());
    }
}

} // namespace glassfin::book
