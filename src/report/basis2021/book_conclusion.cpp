// The 结论 table of every check and the case's verdict.

#include "calc/basis2021/clause_checks.h"
#include "calc/basis2021/support_height.h"
#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

namespace glassfin::book2021 {
namespace {

// What glassfin never computes stands in the conclusion by name and clause, so that no one
// reads 满足 as covering it.
void writeBeyondScope(book::Book& b, const Case& c) {
    bool hung = c.input.inputs2021.support == Support::hung;
    std::string items = "平面内变形性能(" + article(ClauseId::jgj102_4_2_6) +
                        ", 不小于主体结构弹性层间位移角的3倍)";
    if (hung) {
        items += "; 吊挂支承结构的刚度(" + article(ClauseId::jgj102_7_1_3) + "); 水平传力结构(" +
                 article(ClauseId::jgj102_7_1_4) + ")";
    }
    items += "; 连接件与锚固(" + article(ClauseId::jgj102_5_5_1) + "~" +
             articleNumber(ClauseId::jgj102_5_5_8) + ")";
    // Computed where its inputs are given; otherwise it is still the engineer's to do.
    const basis2021::FinStability& s = c.checks.stability;
    if (!(s.buckling && s.buckling->MRd)) {
        items += "; 玻璃肋平面外稳定(" + article(ClauseId::jgj102_7_3_7) + ")";
    }
    b.paragraph("本计算书未包括下列验算, 应由设计人另行完成: " + items + "。");
}

} // namespace

void writeConclusion(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    chapters.chapter("结论");
    // Column widths in twips (9026 in all), so that no clause and no value with its unit
    // ("32.742N/mm²") wraps; a long item name or verdict may.
    book::Table table{{{"验算项目", "条文", "计算值", "限值", "比值", "结论"}},
                      {},
                      {2200, 1800, 1560, 1560, 800, 1106}};
    CaseVerdict verdict = caseVerdict(c.checks.records);
    bool anyAdvisoryFailing = false;
    std::vector<const CheckRecord*> undone;
    for (const CheckRecord& r : c.checks.records) {
        if (isNotComputed(r)) {
            undone.push_back(&r);
            continue;
        }
        anyAdvisoryFailing =
            anyAdvisoryFailing || (!r.passes() && r.advisory() && !r.forInformation);
        // A minimum reads as the value provided against "≥" the minimum; glass too thin for
        // the height table has no limit to show.
        bool minimum = isMinimumCheck(r.id);
        book::RichText value = minimum ? recordCapacity(r) : recordDemand(r);
        book::RichText limit =
            minimum ? book::RichText("≥").append(recordDemand(r)) : recordCapacity(r);
        bool noLimit = r.verdict == Verdict::notCovered;
        std::optional<double> ratio = shownRatio(r);
        table.rows.push_back(
            book::TableRow{{book::RichText(r.what), book::RichText(r.clause), value,
                            noLimit ? book::RichText("—") : limit,
                            ratio && !noLimit ? book::bookNumber(*ratio) : book::RichText("—"),
                            book::RichText(verdictText(r))},
                           failsCase(r)});
    }
    // The checks left undone, under a heading of their own, each with what it waits for.
    if (!undone.empty()) {
        table.rows.push_back(
            book::TableRow{{book::RichText("以下各项未验算(设计人未给出所需参数)")}, false, true});
        for (const CheckRecord* r : undone) {
            std::string needs(
                fieldCaption(basis2021::missingInput(r->id, c.input.inputs2021.conditions)));
            table.rows.push_back(book::TableRow{{book::RichText(r->what), book::RichText(r->clause),
                                                 book::RichText("—"), book::RichText("需" + needs),
                                                 book::RichText("—"), book::RichText("未验算")},
                                                false});
        }
    }
    b.table(std::move(table));
    if (auto warning = basis2021::scopeWarning(c.panel.seismic)) {
        b.paragraph(book::RichText(*warning).red());
    }
    writeBeyondScope(b, c);
    if (anyAdvisoryFailing) {
        b.paragraph("建议性条文(“不宜”)的验算项目不计入结论。");
    }
    if (verdict.passes() && !verdict.undone.empty()) {
        // What the program did not compute is named: a reviewer signs no unchecked item.
        b.paragraph(book::RichText().bold("结论: " + verdict.conclusion() + "。"));
        b.paragraph("未验算的项目应另行验算, 满足后方可确认本全玻幕墙满足要求。");
    } else if (verdict.passes()) {
        b.paragraph(book::RichText().bold("结论: 本全玻幕墙各项验算均满足要求。"));
    } else {
        b.paragraph(book::RichText()
                        .bold("结论: 本全玻幕墙有验算项目不满足要求(见上表红色行), 应修改设计。")
                        .red());
    }
}

} // namespace glassfin::book2021
