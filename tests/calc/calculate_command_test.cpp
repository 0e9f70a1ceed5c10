#include "calc/basis2003/steps.h"
#include "calc/calculate_command.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::Labels;
using testing::ScriptedDialogs;

const std::string defaultPanelLines = "  "
                                      "σ=30.997<=fg=84大片玻璃的强度满足!df=10.447<=dflim="
                                      "20挠度满足!两对边支承玻璃的许用跨度可以满足!";

struct Window {
    Labels labels;
    WindowState state;
    CalculateOutcome press(const FieldSource& fields, ScriptedDialogs& dialogs) {
        return calculate(fields, labels, dialogs, state);
    }
};

TEST(CalculateCommand, CompleteRunOnASinglePanel) {
    Window window;
    ScriptedDialogs dialogs({"250"});
    auto outcome = window.press(CaseFields(), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Completed);
    EXPECT_EQ(window.labels.panelLines, defaultPanelLines);
    EXPECT_EQ(window.labels.finLines, "玻璃肋挠度df1=0.092<=dflim1=7.5挠度满足!胶缝强度满足要求!");
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text,
              "计算玻璃肋宽度最小为:100mm,\r请输入实际选取玻璃肋宽度(mm):");
    EXPECT_EQ(dialogs.prompts[0].defaultAnswer, "100");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.state.hr, 250);
    EXPECT_TRUE(window.state.outputEnabled);
    EXPECT_EQ(window.labels.calls.front().rfind("replace 33: ", 0), 0u);
    EXPECT_EQ(window.labels.calls[3].rfind("replace 34: ", 0), 0u);
    EXPECT_EQ(window.labels.calls.size(), 5u);
}

TEST(CalculateCommand, CompleteRunOnATwoPanePanel) {
    Window window;
    ScriptedDialogs dialogs({"250"});
    CaseFields fields({{Field::panelKind, "中空玻璃"},
                       {Field::t1, "10"},
                       {Field::t2, "8"},
                       {Field::terrain, "B类地区"},
                       {Field::Z, "30"},
                       {Field::a, "1.5"},
                       {Field::b, "2.4"},
                       {Field::finT1, "15"},
                       {Field::finStyle, "平齐或突出式"}});
    window.press(fields, dialogs);
    EXPECT_EQ(window.labels.panelLines,
              "  σt1=23.527<=fg=84大片玻璃的强度满足!  σt2=17.111<=fg=84大片玻璃的强度满足!"
              "df=9.785<=dflim=25挠度满足!两对边支承玻璃的许用跨度可以满足!");
    EXPECT_EQ(window.labels.finLines, "玻璃肋挠度df1=0.579<=dflim1=12挠度满足!胶缝强度满足要求!");
    EXPECT_EQ(window.labels.calls[0].rfind("replace 33:   σt1=", 0), 0u);
    EXPECT_EQ(window.labels.calls[1].rfind("append 33:   σt2=", 0), 0u);
    EXPECT_EQ(dialogs.prompts[0].text,
              "计算玻璃肋宽度最小为:122.7693mm,\r请输入实际选取玻璃肋宽度(mm):");
    EXPECT_EQ(dialogs.prompts[0].defaultAnswer, "123");
}

TEST(CalculateCommand, EdgeRuleOnAFirstRunChangesNothing) {
    Window window;
    ScriptedDialogs dialogs;
    auto outcome = window.press(CaseFields({{Field::a, "0"}}), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Stopped);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "玻璃边长不能小于等于0,请重试!");
    EXPECT_TRUE(window.labels.calls.empty());
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_FALSE(window.state.outputEnabled);
}

// The 2021 basis punctuates its messages as Chinese; the two rules the program was first built
// with, and every message of the 2003 basis, keep their words and marks.
TEST(CalculateCommand, MessagesOfThe2021BasisArePunctuatedAsChinese) {
    struct Case {
        const char* basis;
        Field field;
        const char* text;
        const char* message;
    } cases[] = {
        {"2021", Field::Z, "十五", "输入错误！地面标高不是有效的数字，请重新输入！"},
        {"2003", Field::Z, "十五", "输入错误！地面标高不是有效的数字,请重新输入!"},
        {"2021", Field::t1, "0", "输入错误！玻璃厚度 外片必须大于0，请重新输入！"},
        {"2021", Field::a, "0", "玻璃边长不能小于等于0,请重试!"},
        {"2021", Field::finT1, "8", "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!"},
    };
    for (const auto& c : cases) {
        Window window;
        ScriptedDialogs dialogs({"250"});
        window.press(CaseFields({{Field::basis, c.basis}, {c.field, c.text}}), dialogs);
        ASSERT_FALSE(dialogs.messages.empty()) << c.basis << " " << c.text;
        EXPECT_EQ(dialogs.messages.back().text, c.message) << c.basis << " " << c.text;
    }
}

TEST(CalculateCommand, FinRuleAfterACompleteRunKeepsTheFinLines) {
    Window window;
    ScriptedDialogs dialogs({"250"});
    window.press(CaseFields(), dialogs);
    std::string finLines = window.labels.finLines;

    ScriptedDialogs second({"300"});
    auto outcome = window.press(CaseFields({{Field::finT1, "10"}, {Field::t1, "12"}}), second);
    EXPECT_EQ(outcome.end, CommandEnd::Stopped);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0].text, "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!");
    EXPECT_NE(window.labels.panelLines, defaultPanelLines); // this run's panel lines
    EXPECT_EQ(window.labels.panelLines.rfind("  σ=", 0), 0u);
    EXPECT_EQ(window.labels.finLines, finLines);
    EXPECT_TRUE(second.prompts.empty());
    EXPECT_EQ(window.state.hr, 250);
    EXPECT_TRUE(window.state.outputEnabled);
}

TEST(CalculateCommand, SecondCompleteRunReplacesEveryLine) {
    Window window;
    ScriptedDialogs first({"250"});
    window.press(CaseFields({{Field::panelKind, "夹层玻璃"}}), first);
    ScriptedDialogs second({"120"});
    window.press(CaseFields(), second);
    EXPECT_EQ(window.labels.panelLines, defaultPanelLines);
    EXPECT_EQ(window.labels.finLines.find("σt"), std::string::npos);
    EXPECT_EQ(window.labels.finLines, "玻璃肋挠度df1=0.834<=dflim1=7.5挠度满足!胶缝强度满足要求!");
    EXPECT_EQ(window.state.hr, 120);
}

TEST(CalculateCommand, PromptRepeatsUntilTheWidthIsGreaterThanZero) {
    Window window;
    ScriptedDialogs dialogs({"0", "-5", "abc", "", "250"});
    auto outcome = window.press(CaseFields(), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Completed);
    EXPECT_EQ(dialogs.prompts.size(), 5u);
    for (const Prompt& p : dialogs.prompts) {
        EXPECT_EQ(p.text, dialogs.prompts[0].text);
        EXPECT_EQ(p.title, "玻璃肋宽度选择");
        EXPECT_EQ(p.defaultAnswer, "100");
    }
    EXPECT_EQ(window.state.hr, 250);
}

TEST(CalculateCommand, PromptAnswersAreReadInTheUsersLocale) {
    Window window;
    ScriptedDialogs dialogs({"250.5", "250,5"});
    window.press(CaseFields({{Field::W0, "0,45"}}, ","), dialogs);
    EXPECT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(window.state.hr, 250.5);
}

TEST(CalculateCommand, CancelledPromptLeavesWidthFinLinesAndOutputAsTheyWere) {
    Window window;
    window.state.hr = 300;
    window.labels.finLines = "earlier fin lines";
    ScriptedDialogs dialogs({"0", std::nullopt});
    auto outcome = window.press(CaseFields(), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Cancelled);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.state.hr, 300);
    EXPECT_EQ(window.labels.finLines, "earlier fin lines");
    EXPECT_EQ(window.labels.panelLines, defaultPanelLines);
    EXPECT_FALSE(window.state.outputEnabled);
}

TEST(CalculateCommand, BadNumbersStopBeforeAnyLabelChanges) {
    Window window;
    window.labels.panelLines = "old";
    ScriptedDialogs dialogs;
    auto outcome = window.press(CaseFields({{Field::t1, "八"}}), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Stopped);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "输入错误！玻璃厚度 外片不是有效的数字,请重新输入!");
    EXPECT_EQ(dialogs.messages[0].title, "运行提示");
    EXPECT_EQ(window.labels.panelLines, "old");
}

TEST(CalculateCommand, ExtremeInputsGiveNumbersOrAMessageButNeverNanOrInfinity) {
    std::vector<std::map<Field, std::string>> cases = {
        {{Field::a, "1e6"}},
        {{Field::b, "1e6"}, {Field::a, "1e6"}},
        {{Field::Z, "1e300"}},
        {{Field::Z, "1e-300"}},
        {{Field::Z, "1e-300"}, {Field::terrain, "B类地区"}},
        {{Field::t1, "0.001"}, {Field::finT1, "1e300"}},
        {{Field::W0, "1e300"}, {Field::Z, "1e300"}},
        {{Field::W0, "1e-300"}},
        {{Field::panelKind, "夹层玻璃"}, {Field::t1, "1e-300"}, {Field::t2, "0.001"}},
        {{Field::a, "1e300"}},
    };
    for (const auto& changed : cases) {
        for (const char* width : {"250", "1e-300", "1e300"}) {
            Window window;
            ScriptedDialogs dialogs({width});
            auto outcome = window.press(CaseFields(changed), dialogs);
            std::string all = window.labels.panelLines + window.labels.finLines;
            for (const Message& m : dialogs.messages) {
                all += m.text;
            }
            for (const char* garbage : {"nan", "NaN", "inf", "Inf"}) {
                EXPECT_EQ(all.find(garbage), std::string::npos) << all;
            }
            if (outcome.end == CommandEnd::Stopped && outcome.stop->kind == StopKind::BadInput) {
                EXPECT_NE(dialogs.messages.back().text.find("超出可计算的数值范围"),
                          std::string::npos);
            }
        }
    }
}

TEST(CalculateCommand, ResultBeyondTheNumberRangeNamesTheQuantity) {
    Window window;
    ScriptedDialogs dialogs;
    auto outcome = window.press(CaseFields({{Field::W0, "1e300"}, {Field::Z, "1e300"}}), dialogs);
    EXPECT_EQ(outcome.end, CommandEnd::Stopped);
    EXPECT_EQ(dialogs.messages.at(0).text, "计算结果Wk超出可计算的数值范围,请检查输入数值!");
    EXPECT_TRUE(window.labels.calls.empty());
}

TEST(CalculateCommand, EveryCheckHasItsRecordWithTheHandWorkedRatio) {
    // Ratios worked by hand from the formulas (independently of the program).
    struct Case {
        const char* name;
        std::map<Field, std::string> fields;
        const char* hr;
        std::vector<std::pair<const char*, double>> ratios;
        bool passes;
    } cases[] = {
        {"single tempered 8 mm",
         {},
         "250",
         {{"panel_strength", 0.3690151278718335},
          {"panel_deflection", 0.5223479184021244},
          {"panel_span", 0.6985241107564182},
          {"fin_strength", 0.16},
          {"fin_deflection", 0.012298425199029267},
          {"sealant", 0.9715304148608518}},
         true},
        {"laminated 10+8 mm, fin narrower than the minimum",
         {{Field::panelKind, "夹层玻璃"},
          {Field::t1, "10"},
          {Field::t2, "8"},
          {Field::a, "1.5"},
          {Field::b, "3.6"}},
         "180",
         {{"panel_strength_outer", 0.2655806496318093},
          {"panel_strength_inner", 0.21245081154226547},
          {"panel_deflection", 0.3518303877014336},
          {"panel_span", 0.4338742765483175},
          {"fin_strength", 1.1712782900373455},
          {"fin_deflection", 0.5693715369920958},
          {"sealant", 1.2976130185760648}},
         false},
        {"insulating float 10+8 mm, double flush fin",
         {{Field::panelKind, "中空玻璃"},
          {Field::panelPlyKind, "浮法玻璃"},
          {Field::t1, "10"},
          {Field::t2, "8"},
          {Field::intensity, "7"},
          {Field::Z, "40"},
          {Field::a, "1.5"},
          {Field::b, "2.4"},
          {Field::finType, "双肋"},
          {Field::finStyle, "平齐或突出式"}},
         "250",
         {{"panel_strength_outer", 0.9746171992740823},
          {"panel_strength_inner", 0.7088469595187213},
          {"panel_deflection", 0.4893988146762656},
          {"panel_span", 1.3559493329509562},
          {"fin_strength", 0.16269961228816002},
          {"fin_deflection", 0.15185306435560153},
          {"sealant", 0.7294787047455797}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        ScriptedDialogs dialogs({c.hr});
        auto outcome = window.press(CaseFields(c.fields), dialogs);
        ASSERT_EQ(outcome.end, CommandEnd::Completed);
        ASSERT_EQ(outcome.checks().size(), c.ratios.size());
        for (std::size_t i = 0; i < c.ratios.size(); ++i) {
            const CheckRecord& r = outcome.checks()[i];
            EXPECT_EQ(checkKey(r.id), c.ratios[i].first);
            EXPECT_NEAR(r.ratio, c.ratios[i].second, 1e-12 * c.ratios[i].second) << checkKey(r.id);
            EXPECT_EQ(r.passes(), r.ratio < 1) << checkKey(r.id);
            EXPECT_FALSE(r.advisory());
            EXPECT_FALSE(r.clause.empty());
        }
        EXPECT_EQ(outcome.passes(), c.passes);
    }
}

TEST(CalculateCommand, AChosenWidthBelowTheMinimumFailsBeforeTheDeflectionLine) {
    CaseFields fields({{Field::panelKind, "夹层玻璃"},
                       {Field::t1, "10"},
                       {Field::t2, "8"},
                       {Field::a, "1.5"},
                       {Field::b, "3.6"}});
    Window narrow;
    ScriptedDialogs answers({"180"});
    narrow.press(fields, answers);
    EXPECT_EQ(answers.prompts.at(0).defaultAnswer, "195"); // 194.8061 rounded up
    EXPECT_EQ(
        narrow.labels.finLines.rfind("玻璃肋宽度Lbxz=180<Lb=194.806强度不满足!玻璃肋挠度df1=", 0),
        0u);
    // Accepting the offered width passes, and every text stays as it was.
    Window offered;
    ScriptedDialogs ok({"195"});
    auto outcome = offered.press(fields, ok);
    EXPECT_EQ(offered.labels.finLines.rfind("玻璃肋挠度df1=", 0), 0u);
    EXPECT_TRUE(findRecord(outcome.checks(), CheckId::finStrength)->passes());
}

TEST(CalculateCommand, AnIntensityOutsideSixToEightIsNamedOnceAndComputedWithoutEarthquake) {
    struct Case {
        const char* intensity;
        const char* message;
    } cases[] = {
        {"9", "抗震设防烈度为9度,超出JGJ102-2003的适用范围(6、7、8度),本计算不计地震作用。"},
        {"6.5", "抗震设防烈度为6.5度,超出JGJ102-2003的适用范围(6、7、8度),本计算不计地震作用。"},
        // Below 6 the code covers the wall too, designed without earthquake.
        {"5", "抗震设防烈度为5度,低于6度,按非抗震设计,本计算不计地震作用。"},
    };
    for (const auto& [intensity, message] : cases) {
        SCOPED_TRACE(intensity);
        Window window;
        ScriptedDialogs dialogs;
        auto outcome = window.press(CaseFields({{Field::intensity, intensity}}), dialogs);
        EXPECT_EQ(outcome.end, CommandEnd::Completed);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
        EXPECT_EQ(dialogs.messages[0].title, "运行提示");
        EXPECT_EQ(dialogs.messages[0].text, message);
        const auto& steps = dynamic_cast<const basis2003::Steps&>(*outcome.steps);
        EXPECT_EQ(steps.panel()->seismic.qEAk, 0);
        EXPECT_TRUE(outcome.warning);
    }
    ScriptedDialogs quiet;
    Window window;
    EXPECT_FALSE(window.press(CaseFields({{Field::intensity, "7"}}), quiet).warning);
    EXPECT_TRUE(quiet.messages.empty());
}

TEST(CalculateCommand, ARefusedListChangesNothing) {
    Window window;
    ScriptedDialogs first({"250"});
    window.press(CaseFields(), first);
    std::string label33 = window.labels.panelLines;
    std::string label34 = window.labels.finLines;
    for (auto [field, text] : {std::pair{Field::terrain, "c类地区"},
                               {Field::finType, "单 肋"},
                               {Field::finStyle, "骑缝"},
                               {Field::finKind, "玻璃"}}) {
        ScriptedDialogs dialogs({"300"});
        auto outcome = window.press(CaseFields({{field, text}}), dialogs);
        EXPECT_EQ(outcome.end, CommandEnd::Stopped);
        EXPECT_EQ(outcome.stop->field, field);
        EXPECT_TRUE(dialogs.prompts.empty());
        EXPECT_EQ(window.labels.panelLines, label33);
        EXPECT_EQ(window.labels.finLines, label34);
        EXPECT_EQ(window.state.hr, 250);
    }
}

} // namespace
} // namespace glassfin
