// Every verdict state against every output that words it: the tooltip, the window's lines,
// the 2003 report, the 2021 book and glassfin-cli's records. One record must read the same
// everywhere; the 2003 basis knows passing and failing only.

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "cli/json_result.h"

#include "../report/report_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::RecordedHandOver;
using testing::ScriptedDialogs;

struct Outputs {
    CalculateOutcome outcome;
    ResultTexts lines;
    nlohmann::json json;
    std::vector<std::string> paragraphs;              // of the 2003 report, or of the 2021 book
    std::vector<std::vector<std::string>> conclusion; // the 2021 book's 结论 rows
    std::vector<bool> conclusionRed;
};

std::vector<std::string> cellTexts(const book::TableRow& row) {
    std::vector<std::string> cells;
    for (const book::RichText& cell : row.cells) {
        cells.push_back(cell.plain());
    }
    return cells;
}

Outputs outputsOf(const std::map<Field, std::string>& fields, const std::string& hr) {
    Outputs o;
    CaseFields source(fields);
    ScriptedDialogs dialogs({hr});
    WindowState state;
    o.outcome = calculate(source, o.lines, dialogs, state);

    std::string line;
    cli::CaseResult result;
    result.panelLines = o.lines.panelLines;
    result.finLines = o.lines.finLines;
    result.outcome = &o.outcome;
    cli::appendResultLine(line, result);
    o.json = nlohmann::json::parse(line);

    RecordedHandOver handOver;
    DocumentReportWriter writer(handOver);
    ScriptedDialogs reportDialogs;
    writeReport(source, reportDialogs, state, writer);
    if (!handOver.documents.empty()) {
        o.paragraphs = handOver.documents.back().paragraphs();
    }
    if (!handOver.books.empty()) {
        for (const book::Block& block : handOver.books.back().blocks()) {
            if (const auto* p = std::get_if<book::Paragraph>(&block)) {
                o.paragraphs.push_back(p->text.plain());
            } else if (const auto* t = std::get_if<book::Table>(&block);
                       t && !t->header.cells.empty() && t->header.cells[0].plain() == "验算项目") {
                for (const book::TableRow& row : t->rows) {
                    o.conclusion.push_back(cellTexts(row));
                    o.conclusionRed.push_back(row.red);
                }
            }
        }
    }
    return o;
}

// The 结论 row of a record: the computed ones first, those left undone under their heading.
std::optional<std::size_t> conclusionRowOf(const Outputs& o, const CheckRecord& r) {
    for (std::size_t i = 0; i < o.conclusion.size(); ++i) {
        if (!o.conclusion[i].empty() && o.conclusion[i][0] == r.what) {
            return i;
        }
    }
    return std::nullopt;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts) {
        if (t.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct StateCase {
    const char* name;
    std::map<Field, std::string> fields;
    std::string hr;
    CheckId id;
    Verdict verdict;
    std::string tooltipWord; // what the tooltip line ends with
    std::string line;        // part of the window's line of the record
    std::string report;      // part of the 2003 report or of the 2021 book's check line
    std::string conclusion;  // the 2021 book's 结论 cell; empty in the 2003 basis
    std::string json;
};

const std::map<Field, std::string> basis2021{{Field::basis, "2021"}};

std::map<Field, std::string> with2021(std::map<Field, std::string> fields) {
    fields.insert(basis2021.begin(), basis2021.end());
    return fields;
}

const StateCase cases[] = {
    {"2003, passes",
     {},
     "250",
     CheckId::sealant,
     Verdict::passes,
     "满足",
     "胶缝强度满足要求!",
     "胶缝强度满足要求!",
     "",
     "passes"},
    {"2003, fails",
     {{Field::panelKind, "夹层玻璃"},
      {Field::t1, "10"},
      {Field::t2, "8"},
      {Field::a, "1.5"},
      {Field::b, "3.6"}},
     "180",
     CheckId::sealant,
     Verdict::fails,
     "不满足",
     "胶缝强度不能满足要求!",
     "胶缝强度不能满足要求!",
     "",
     "fails"},
    {"2021, passes", basis2021, "300", CheckId::sealant, Verdict::passes, "满足", "胶缝强度满足",
     "胶缝强度满足要求。", "满足", "passes"},
    {"2021, fails", with2021({{Field::b, "4"}}), "150", CheckId::finStrength, Verdict::fails,
     "不满足", "玻璃肋强度不满足", "玻璃肋强度不满足要求!", "不满足", "fails"},
    {"2021, a fin the code does not ask to check", basis2021, "300", CheckId::finStability,
     Verdict::passes, "无需验算", "玻璃肋平面外稳定无需验算", "玻璃肋平面外稳定无需验算。",
     "无需验算", "passes"},
    // Advised from 8 m to 12 m, and undone while its inputs are not given.
    {"2021, a 10 m fin", with2021({{Field::b, "10"}}), "600", CheckId::finStability,
     Verdict::notComputed, "未验算", "玻璃肋平面外稳定未验算(设计人未给出所需参数)", "本项未验算。",
     "未验算", "not_computed"},
    {"2021, panel glass under 10 mm", with2021({{Field::t1, "8"}}), "300", CheckId::panelThickness,
     Verdict::advised, "建议复核", "大片玻璃厚度不宜小于10mm",
     "大片玻璃厚度不满足建议值(建议性条文, 不计入结论)。", "不满足(建议性条文)", "advised"},
    // Required above 12 m, and not computed here: it fails, as it always did.
    {"2021, a 13 m fin", with2021({{Field::b, "13"}}), "800", CheckId::finStability, Verdict::fails,
     "未验算,不满足", "玻璃肋平面外稳定未验算,不满足", "玻璃肋平面外稳定未验算, 不满足要求!",
     "未验算,不满足", "fails"},
    // An input the check needs was not given: undone, named, and never failing.
    {"2021, a gap not given", basis2021, "300", CheckId::faceGap, Verdict::notComputed, "未验算",
     "板面空隙未验算(设计人未给出所需参数)", "本项未验算。", "未验算", "not_computed"},
    {"2021, standing glass under 10 mm", with2021({{Field::support, "落地式"}, {Field::t1, "8"}}),
     "300", CheckId::supportHeight, Verdict::notCovered, "不满足(厚度小于10mm)",
     "落地式玻璃高度不满足,玻璃厚度小于10mm,表7.1.1未作规定,应采用吊挂式",
     "落地式玻璃高度不满足要求!", "不满足(厚度小于10mm)", "not_covered"},
    // Above the table's least limit the glass is too tall whatever its thickness.
    {"2021, standing glass under 10 mm above 4 m",
     with2021({{Field::support, "落地式"}, {Field::t1, "8"}, {Field::b, "4.5"}}), "300",
     CheckId::supportHeight, Verdict::fails, "不满足",
     "b=4.5m>4m  比值1.125 落地式玻璃高度不满足,应采用吊挂式", "落地式玻璃高度不满足要求!",
     "不满足", "fails"},
};

TEST(VerdictOutputs, EveryStateReadsTheSameInEveryOutput) {
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outputs o = outputsOf(c.fields, c.hr);
        ASSERT_EQ(o.outcome.end, CommandEnd::Completed);
        const CheckRecord* r = findRecord(o.outcome.checks(), c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->verdict, c.verdict);

        std::string tip = checkSummary(*r);
        EXPECT_TRUE(tip.ends_with(" " + c.tooltipWord)) << tip;
        EXPECT_NE((o.lines.panelLines + o.lines.finLines).find(c.line), std::string::npos)
            << o.lines.panelLines << "\n"
            << o.lines.finLines;
        EXPECT_TRUE(anyContains(o.paragraphs, c.report)) << c.report;

        bool found = false;
        for (const auto& check : o.json["checks"]) {
            if (check["id"] == checkKey(c.id)) {
                EXPECT_EQ(check["verdict"], c.json);
                found = true;
            }
        }
        EXPECT_TRUE(found);

        if (!c.conclusion.empty()) {
            auto row = conclusionRowOf(o, *r);
            ASSERT_TRUE(row) << checkKey(c.id);
            EXPECT_EQ(o.conclusion[*row].back(), c.conclusion);
        }
    }
}

// What fails the case is shown as failing in every output, and nothing else is: the red rows
// of the book, the failing lines of the window, the JSON's records.
TEST(VerdictOutputs, OnlyAFailingStateFailsTheCaseAnywhere) {
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outputs o = outputsOf(c.fields, c.hr);
        auto records = o.outcome.checks();
        const auto& checks = o.json["checks"];
        ASSERT_EQ(checks.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const CheckRecord& r = records[i];
            bool failing = r.verdict == Verdict::fails || r.verdict == Verdict::notCovered;
            EXPECT_EQ(failsCase(r), failing) << checkKey(r.id);
            EXPECT_EQ(checks[i]["verdict"], std::string(verdictKeys[r.verdict]));
            EXPECT_EQ(checkSummary(r).find("不满足") != std::string::npos, failing)
                << checkSummary(r);
            // A check left undone has no ratio: null, never the 0 its record holds.
            EXPECT_EQ(checks[i]["ratio"].is_null(), r.verdict == Verdict::notComputed)
                << checkKey(r.id);
            EXPECT_EQ(checks[i]["passes"], r.passes()) << checkKey(r.id);
            EXPECT_EQ(checks[i]["advisory"], r.advisory()) << checkKey(r.id);
            if (!o.conclusion.empty()) {
                auto row = conclusionRowOf(o, r);
                ASSERT_TRUE(row) << checkKey(r.id);
                EXPECT_EQ(o.conclusionRed[*row], failing) << checkKey(r.id);
                if (r.verdict == Verdict::notComputed) {
                    EXPECT_EQ(o.conclusion[*row][4], "—") << checkKey(r.id);
                }
            }
        }
        EXPECT_EQ(o.json["passes"], o.outcome.passes());
    }
}

// The case's verdict is one: the JSON's conclusion, the window's line and the 2021 book's
// 结论 say what the records' verdict says, a failing check governing before a passing one of
// higher ratio.
TEST(VerdictOutputs, OneCaseVerdictInEveryOutput) {
    struct Case {
        const char* name;
        std::map<Field, std::string> fields;
        std::string hr;
        std::string line;
        std::string conclusion;
        std::string book; // part of the book's closing sentence
    } verdictCases[] = {
        // Standing glass of 8 mm: its height fails at 0.75 though the fin's least thickness
        // stands at 1.000.
        {"standing glass of 8 mm",
         with2021({{Field::city, "北京"},
                   {Field::W0, "0.45"},
                   {Field::intensity, "8"},
                   {Field::acceleration, "0.20g"},
                   {Field::support, "落地式"},
                   {Field::t1, "8"},
                   {Field::a, "1.2"},
                   {Field::b, "3"}}),
         "151",
         "不满足:1项,控制项 落地式玻璃高度 "
         "0.75;另有4项未验算:胶缝最小厚度、胶缝变位厚度、板面空隙、槽壁空隙",
         "不满足", "应修改设计"},
        {"passing, with checks left undone", basis2021, "300",
         "满足,但有7项未验算:"
         "胶缝最小厚度、胶缝变位厚度、面板吊夹承载力、玻璃肋吊夹承载力、板面空隙、"
         "槽壁空隙、吊挂玻璃下槽底空隙",
         "满足(7项未验算:"
         "胶缝最小厚度、胶缝变位厚度、面板吊夹承载力、玻璃肋吊夹承载力、板面空隙、槽壁"
         "空隙、吊挂玻璃下槽底空隙)",
         "结论: 满足(7项未验算:"},
    };
    for (const Case& c : verdictCases) {
        SCOPED_TRACE(c.name);
        Outputs o = outputsOf(c.fields, c.hr);
        ASSERT_EQ(o.outcome.end, CommandEnd::Completed);
        CaseVerdict verdict = caseVerdict(o.outcome.checks());
        EXPECT_EQ(verdict.line(), c.line);
        EXPECT_EQ(o.json["conclusion"], c.conclusion);
        EXPECT_EQ(verdict.conclusion(), c.conclusion);
        EXPECT_TRUE(anyContains(o.paragraphs, c.book)) << c.book;
    }
}

} // namespace
} // namespace glassfin
