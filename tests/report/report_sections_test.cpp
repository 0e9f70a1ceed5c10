// The whole 输 出 sequence, paragraph by paragraph, for the cases an engineer checks.

#include "report_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::report;
using testing::section;
using Paragraphs = std::vector<std::string>;

Paragraphs goldenParagraphs(const std::string& name) {
    std::ifstream file(std::string(GLASSFIN_GOLDEN_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    Paragraphs lines;
    std::string line;
    while (std::getline(text, line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Report, SingleTemperedPanelInCategoryAParagraphByParagraph) {
    auto run = report(CaseFields({{Field::projectName, "某大厦"}}));
    Paragraphs expected = goldenParagraphs("single_tempered_category_A.txt");
    // The reviewed report was written for the project 某大厦 with a fin width of 250 mm.
    ASSERT_EQ(run.paragraphs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.paragraphs()[i], expected[i]) << "paragraph " << i + 1;
    }
    EXPECT_TRUE(run.document.formatted());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].text, "输出成功!");
    EXPECT_EQ(run.dialogs.messages[0].title, "系统提示");
    EXPECT_EQ(run.dialogs.messages[0].icon, Icon::Information);
    EXPECT_TRUE(run.dialogs.prompts.empty());
}

TEST(Report, FrontMatterWithAndWithoutAProjectName) {
    auto named = report(CaseFields({{Field::projectName, "P"},
                                    {Field::city, "K"},
                                    {Field::intensity, "7"},
                                    {Field::terrain, "C类地区"}}));
    EXPECT_EQ(named.paragraphs()[0], "P全玻幕墙设计计算书");
    EXPECT_EQ(named.paragraphs()[1], "基本参数:K地区");
    EXPECT_EQ(named.paragraphs()[2], "抗震7度设防");
    EXPECT_EQ(named.paragraphs()[3], "");
    EXPECT_EQ(named.paragraphs()[47], "    P按C类地区计算风压");
    auto unnamed = report(CaseFields());
    EXPECT_EQ(unnamed.paragraphs()[0], "全玻幕墙设计计算书");
    EXPECT_EQ(unnamed.paragraphs()[47], "    按A类地区计算风压");
}

TEST(Report, LaminatedPanelOfTemperedPliesInCategoryB) {
    auto run = report(CaseFields({{Field::panelKind, "夹层玻璃"},
                                  {Field::t1, "6"},
                                  {Field::t2, "6"},
                                  {Field::terrain, "B类地区"},
                                  {Field::Z, "10"},
                                  {Field::intensity, "7"}}));
    EXPECT_EQ(section(run, "    本工程属于B类,故μz=(Z/10)^0.32 ", 1).size(), 1u);
    EXPECT_EQ(
        section(run, "       μz: 10m高处风压高度变化系数(按B类区计算):   (GB50009-2001  7.2.1)", 7),
        (Paragraphs{"       μz: 10m高处风压高度变化系数(按B类区计算):   (GB50009-2001  7.2.1)",
                    "      μz=(Z/10)^0.32", "         =10/10)^0.32", "         =1.000",
                    "      Wk=βgz×μz×μs×W0            (JGJ102-2003  5.3.2)",
                    "        =1.780×1.000×1.200×0.450", "        =0.961kN/m^2"}));
    EXPECT_EQ(section(run, "       因为Wk<1.0 kN/m^2,所以取Wk=1.0 kN/m^2", 1).size(), 1u);
    EXPECT_EQ(section(run, "        =1.4×1.000", 2),
              (Paragraphs{"        =1.4×1.000", "        =1.400kN/m^2"}));
    EXPECT_EQ(section(run, " 本工程选用大片玻璃种类为:6.000mm+1.14+6.000mm夹层玻璃", 1).size(), 1u);
    EXPECT_EQ(section(run, "          =5×0.08×307.2/10^3", 2),
              (Paragraphs{"          =5×0.08×307.2/10^3", "          =0.123kN/m^2"}));
    EXPECT_EQ(
        section(run, "    玻璃种类为夹层玻璃将组合荷载分配到内外两片玻璃上:", 8),
        (Paragraphs{
            "    玻璃种类为夹层玻璃将组合荷载分配到内外两片玻璃上:", "      q1=q×t1^3/(t1^3+t2^3)",
            "        =1.480×6^3/(6^3+6^3)", "        =0.740kN/m^2", "      q2=q×t2^3/(t1^3+t2^3)",
            "        =1.480×6^3/(6^3+6^3)", "        =0.740kN/m^2", " 3. 大片玻璃强度校核:"}));
    auto strength = section(run, " 3. 大片玻璃强度校核:", 9);
    EXPECT_EQ(strength[2], "    q1:外侧玻璃所受组合荷载设计值:0.740kN/m^2");
    EXPECT_EQ(strength[3], "    q2:内侧玻璃所受组合荷载设计值:0.740kN/m^2");
    EXPECT_EQ(strength[6], "    t1:大片玻璃外侧选取厚度:6mm");
    EXPECT_EQ(strength[7], "    t2:大片玻璃内侧选取厚度:6mm");
    EXPECT_EQ(section(run, "    D=E×t3^3/(12×(1-v^2))", 2)[1],
              "     =72000×7.55952629936924^3/(12×(1-0.2^2))");
    EXPECT_EQ(section(run, "    t:玻璃的厚度:12mm", 1).size(), 1u);
    EXPECT_EQ(
        section(run, "    α:抗风压调整系数,按JGJ113-2003表4.2.2的规定采用,取值为:2.400", 3)[2],
        "     =0.142×2.400^0.5×12/1^0.5");
    auto verdicts = section(run, "    σt1=6×m×q1/1000×(a×1000)^2/t1^2×η", 8);
    EXPECT_EQ(verdicts[3], "    σt2=6×m×q2/1000×(a×1000)^2/t2^2×η");
    EXPECT_EQ(verdicts[6].rfind("    σt1=", 0), 0u);
    EXPECT_NE(verdicts[6].find("大片玻璃的外侧强度"), std::string::npos);
    EXPECT_NE(verdicts[7].find("大片玻璃的内侧强度"), std::string::npos);
}

TEST(Report, InsulatingPanelOfFloatPliesInCategoryC) {
    auto run = report(CaseFields({{Field::panelKind, "中空玻璃"},
                                  {Field::panelPlyKind, "浮法玻璃"},
                                  {Field::t1, "8"},
                                  {Field::t2, "8"},
                                  {Field::terrain, "C类地区"}}));
    EXPECT_EQ(section(run, " 本工程选用大片玻璃种类为:8.000mm+6A+8.000mm中空玻璃", 1).size(), 1u);
    EXPECT_EQ(section(run, "    玻璃种类为中空玻璃将组合荷载分配到内外两片玻璃上:", 4),
              (Paragraphs{"    玻璃种类为中空玻璃将组合荷载分配到内外两片玻璃上:",
                          "        =1.1×1.613×8^3/(8^3+8^3)", "        =0.887kN/m^2",
                          "      q2=q×t2^3/(t1^3+t2^3)"}));
    EXPECT_EQ(section(run, "    校核依据: σ≤[σ]=28.000N/mm^2  (与玻璃厚度有关)   (JGJ102-2003)", 1)
                  .size(),
              1u);
    EXPECT_EQ(section(run, "        =0.887/1000×(1.2×1000)^4/(72000×8^4)", 2)[1], "        =6.238");
    EXPECT_EQ(section(run, "    t:玻璃的厚度:8mm", 4),
              (Paragraphs{"    t:玻璃的厚度:8mm",
                          "    α:抗风压调整系数,按JGJ113-2003表4.2.2的规定采用,取值为:1.500",
                          "    L=0.142×α^0.5×t/Wk^0.5", "     =0.142×1.500^0.5×8/1^0.5"}));
    EXPECT_EQ(section(run, "     =1.391m", 1).size(), 1u);
    EXPECT_EQ(section(run, "    本工程属于C类,故μz=0.616×(Z/10)^0.44 ", 1).size(), 1u);
}

TEST(Report, CategoryDAndAnIntensityOutsideSixToEight) {
    auto run = report(
        CaseFields({{Field::terrain, "D类地区"}, {Field::Z, "100"}, {Field::intensity, "9"}}));
    EXPECT_EQ(section(run, "    本工程属于D类,故μz=0.318×(Z/10)^0.60", 1).size(), 1u);
    EXPECT_EQ(
        section(run, "      μf=1.2248×(Z/10)^(-0.3)", 9),
        (Paragraphs{"      μf=1.2248×(Z/10)^(-0.3)", "         =1.2248×(100/10)^(-0.3)",
                    "         =0.614", "βgz=0.80×(1+2×μf)", "          =0.80×(1+2×0.614)",
                    "          =1.782",
                    "       μz: 100m高处风压高度变化系数(按D类区计算):   (GB50009-2001  7.2.1)",
                    "      μz=0.318×(Z/10)^0.60", "         =0.318×(100/10)^0.60"}));
    // The code covers 6 to 8 only: the report says that no seismic action is counted.
    EXPECT_EQ(section(run,
                      "        北京抗震设防烈度为9度,超出JGJ102-2003的适用范围(6、7、8度),"
                      "本计算不计地震作用,取αmax=0.000",
                      1)
                  .size(),
              1u);
    EXPECT_EQ(section(run,
                      "    αmax: 水平地震影响系数最大值:0.000(抗震设防烈度为9度,"
                      "超出JGJ102-2003的适用范围(6、7、8度),本计算不计地震作用)",
                      1)
                  .size(),
              1u);
    EXPECT_EQ(section(run, "          =5××204.8/10^3", 2),
              (Paragraphs{"          =5××204.8/10^3", "          =0.000kN/m^2"}));
    EXPECT_TRUE(section(run, "       因为Wk<1.0 kN/m^2,所以取Wk=1.0 kN/m^2", 1).empty());
}

TEST(Report, AListTextThatIsNoEntryIsRefusedBeforeADocumentIsBegun) {
    struct Case {
        Field field;
        const char* text;
        const char* caption;
    } cases[] = {
        {Field::terrain, "E类地区", "地面类型"}, {Field::terrain, "c类地区", "地面类型"},
        {Field::finType, "单 肋", "玻璃肋类型"}, {Field::finStyle, "骑缝", "玻璃肋样式"},
        {Field::finKind, "钢化", "玻璃肋类别"},  {Field::panelKind, "夹层", "玻璃类别"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto run = report(CaseFields({{c.field, c.text}}));
        EXPECT_EQ(run.outcome.end, CommandEnd::Stopped);
        EXPECT_EQ(run.paragraphs(), Paragraphs{""}); // nothing handed over
        ASSERT_EQ(run.dialogs.messages.size(), 1u);
        EXPECT_EQ(
            run.dialogs.messages[0].text.rfind(std::string("输入错误！") + c.caption + "须为", 0),
            0u);
    }
}

TEST(Report, ZIsShownAsTypedAndWithThreeDecimals) {
    auto run = report(CaseFields({{Field::Z, "30.50"}}));
    EXPECT_EQ(section(run, "一、风荷载计算", 2)[1], " 1、标高为30.500m处风荷载计算");
    EXPECT_EQ(section(run, "         =0.387×(30.50/10)^(-0.12)", 1).size(), 1u);
    EXPECT_EQ(section(run, "         =1.379×(30.50/10)^0.24", 1).size(), 1u);
}

TEST(Report, LaminatedFinAndDoubleFlushFin) {
    auto laminated = report(
        CaseFields({{Field::finKind, "夹层玻璃"}, {Field::finT1, "6"}, {Field::finT2, "6"}}));
    EXPECT_EQ(section(laminated, "三、玻璃肋宽度选用及校核:", 12),
              (Paragraphs{"三、玻璃肋宽度选用及校核:", " 1. 玻璃肋宽度选用",
                          "    本工程选用玻璃肋种类为:钢化玻璃6.000mm+1.14+6.000mm夹层玻璃",
                          "    Lb:玻璃肋宽度初选计算值:(mm)",
                          "    W: 玻璃幕墙所受风荷载设计值:1.837kN/m^2", "    B: 两肋间距:1.200m",
                          "    Hsjcg:玻璃肋上下两支承点之间距离:1.5m",
                          "    Sc0: 玻璃肋强度设计值:58.8N/mm^2", "    t: 玻璃肋的厚度:12mm",
                          "    选用玻璃肋类型:单肋", "    Lb=(3×W×A×Hsjcg^2×10^6/4/Sc0/lt)^0.5",
                          "      =(3×1.837×1.2×1.5^2×10^6/4/58.8/12)^0.5"}));
    auto twin = report(CaseFields({{Field::finType, "双肋"}, {Field::finStyle, "平齐或突出式"}}));
    auto fin = section(twin, "    Lb=(3×W×A×Hsjcg^2×10^6/8/Sc0/lt)^0.5", 10);
    ASSERT_EQ(fin.size(), 10u);
    EXPECT_EQ(fin[1], "      =(3×1.837×1.2×1.5^2×10^6/8/58.8/12)^0.5");
    EXPECT_EQ(fin[8], "    df=5/16×(Wk×A×(Hsjcg×1000)^4/(E×lt×Lbxz^3))");
    EXPECT_EQ(fin[9], "       =5/16×(1.312×1.2×(1.5×1000)^4/(72000×12×250^3))");
    EXPECT_EQ(section(twin, "  f=q×a/2/t", 3),
              (Paragraphs{"  f=q×a/2/t", "   =1.943×1.2/2/12", "   =0.097N/mm^2"}));
}

TEST(Report, EqualityPassesTheSpanAndTheSealantWhereTheLabelsFailThem) {
    CaseFields span({{Field::panelKind, "浮法玻璃"},
                     {Field::t1, "12"},
                     {Field::a, "1.7039999999999997"},
                     {Field::terrain, "B类地区"},
                     {Field::Z, "10"}});
    auto run = report(span);
    EXPECT_EQ(section(run, "    许用跨度L=1.704>=a=1.704可以满足要求!", 2),
              (Paragraphs{"    许用跨度L=1.704>=a=1.704可以满足要求!", ""}));
    testing::Labels labels;
    testing::ScriptedDialogs dialogs({"250"});
    WindowState state;
    calculate(span, labels, dialogs, state);
    EXPECT_NE(labels.panelLines.find("两对边支承玻璃的许用跨度不满足!"), std::string::npos);

    CaseFields sealant({{Field::intensity, "9"},
                        {Field::terrain, "B类地区"},
                        {Field::Z, "10"},
                        {Field::a, "5"},
                        {Field::b, "1.5"},
                        {Field::finT1, "35"}});
    auto joint = report(sealant);
    EXPECT_EQ(joint.paragraphs()[joint.paragraphs().size() - 2],
              "  f=0.200<=f1=0.2N/mm^2胶缝强度满足要求!");
    testing::ScriptedDialogs again({"250"});
    calculate(sealant, labels, again, state);
    EXPECT_TRUE(labels.finLines.ends_with("胶缝强度不能满足要求!"));
}

TEST(Report, EdgeRuleLeavesAnEmptyUnformattedDocument) {
    auto run = report(CaseFields({{Field::a, "0"}}));
    EXPECT_EQ(run.paragraphs(), Paragraphs{""});
    EXPECT_FALSE(run.document.formatted());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].text, "玻璃边长不能小于等于0,请重试!");
    EXPECT_EQ(run.outcome.end, CommandEnd::Stopped);
}

TEST(Report, FinRuleLeavesTheReportThroughSectionTwoUnformatted) {
    auto run = report(CaseFields({{Field::finT1, "10"}}));
    const auto& p = run.paragraphs();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[p.size() - 3], "    许用跨度L=1.718>=a=1.2可以满足要求!");
    EXPECT_EQ(p[p.size() - 2], "");
    EXPECT_EQ(p[p.size() - 1], "");
    EXPECT_FALSE(run.document.formatted());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].text,
              "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!");
    EXPECT_TRUE(run.dialogs.prompts.empty());
}

TEST(Report, AsksForTheFinWidthOnlyWhileNoneIsChosen) {
    WindowState none{0, false};
    testing::RecordedHandOver handOver;
    DocumentReportWriter writer(handOver);
    testing::ScriptedDialogs dialogs({"0", "300"});
    writeReport(CaseFields(), dialogs, none, writer);
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(dialogs.prompts[0].defaultAnswer, "100");
    EXPECT_EQ(none.hr, 300);
    auto& first = handOver.documents.back().paragraphs();
    EXPECT_NE(std::find(first.begin(), first.end(), "    选用玻璃肋宽度为:300mm"), first.end());

    // Reporting again, after the fin type changed: the same width, no prompt.
    testing::ScriptedDialogs later;
    writeReport(CaseFields({{Field::finType, "双肋"}}), later, none, writer);
    EXPECT_TRUE(later.prompts.empty());
    auto& second = handOver.documents.back().paragraphs();
    EXPECT_NE(std::find(second.begin(), second.end(), "    选用玻璃肋宽度为:300mm"), second.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "    Lb=(3×W×A×Hsjcg^2×10^6/8/Sc0/lt)^0.5"),
              second.end());
}

TEST(Report, CancelledPromptEndsTheReportUnformatted) {
    auto run = report(CaseFields(), WindowState{0, false}, {std::nullopt});
    EXPECT_EQ(run.outcome.end, CommandEnd::Cancelled);
    EXPECT_FALSE(run.document.formatted());
    EXPECT_TRUE(run.dialogs.messages.empty());
    EXPECT_EQ(run.paragraphs()[run.paragraphs().size() - 2], "    选用玻璃肋类型:单肋");
}

TEST(Report, AFailedHandOverIsReportedInsteadOfSuccess) {
    testing::RecordedHandOver handOver;
    handOver.failWith = Message{"no word processor", "运行提示", Icon::Warning};
    DocumentReportWriter writer(handOver);
    testing::ScriptedDialogs dialogs;
    WindowState state{250, true};
    auto outcome = writeReport(CaseFields(), dialogs, state, writer);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "no word processor");
    EXPECT_TRUE(outcome.handOverProblem);
}

TEST(Report, ExtremeInputsNeverPrintNanOrInfinity) {
    for (auto changed :
         std::vector<std::map<Field, std::string>>{{{Field::a, "1e6"}, {Field::b, "1e6"}},
                                                   {{Field::Z, "1e300"}},
                                                   {{Field::t1, "0.001"}},
                                                   {{Field::W0, "1e300"}, {Field::Z, "1e300"}}}) {
        auto run = report(CaseFields(changed));
        for (const auto& p : run.paragraphs()) {
            for (const char* garbage : {"nan", "inf"}) {
                EXPECT_EQ(p.find(garbage), std::string::npos) << p;
            }
        }
    }
}

} // namespace
} // namespace glassfin

namespace glassfin::testing {
namespace {

// Every text the book lays out as typed, at the limit and one character past it, in either
// basis: at the limit the document is handed over; past it 输 出 stops at that field, naming it,
// and hands nothing over.
TEST(Output, EachTextTheBookLaysOutIsBoundedNamingItsField) {
    for (Field field : {Field::projectName, Field::city, Field::designOrg, Field::projectNumber,
                        Field::calculatedBy, Field::checkedBy, Field::reviewedBy, Field::approvedBy,
                        Field::revision}) {
        for (std::string basis : {std::string(basis2003Text), std::string(basis2021Text)}) {
            for (std::size_t length : {bookTextLimit, bookTextLimit + 1}) {
                SCOPED_TRACE(std::string(fieldCaption(field)) + " " + basis + " " +
                             std::to_string(length));
                std::string text;
                for (std::size_t i = 0; i < length; ++i) {
                    text += "幕";
                }
                CaseFields fields({{Field::basis, basis}, {field, text}});
                ScriptedDialogs dialogs;
                WindowState state{250, true};
                RecordedHandOver handOver;
                DocumentReportWriter writer(handOver);
                OutputOutcome outcome = writeReport(fields, dialogs, state, writer);
                bool tooLong = length > bookTextLimit;
                bool refused = outcome.stop && outcome.stop->field == field;
                EXPECT_EQ(refused, tooLong);
                if (tooLong) {
                    ASSERT_FALSE(dialogs.messages.empty());
                    EXPECT_EQ(dialogs.messages.front().text,
                              std::string(fieldCaption(field)) +
                                  "超过 200 个字符,计算书无法排版;请缩短后再输出。");
                    EXPECT_TRUE(handOver.documents.empty() && handOver.books.empty());
                }
            }
        }
    }
}

} // namespace
} // namespace glassfin::testing
