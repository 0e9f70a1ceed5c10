/*
 * Feeds field texts to the two readers that fill a DesignInput and checks either the values stored
 * or the stop returned, with its message, kind and field. CaseFields supplies usable texts for
 * what a test leaves out, so a test names only the fields it is about. The panel reader refuses
 * unknown list texts, the fin's included, before it stores anything; the fin reader then relies on
 * the basis already in the input. Number rules differ by field: edges tolerate a unit and want a
 * point, W0 and intensity accept a point on every desktop, and heights and thicknesses follow the
 * desktop's decimal mark.
 */
#include "calc/input/design_input_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace glassfin {
namespace {

using testing::CaseFields;

TEST(PanelPart, EdgeRuleStopsOnAnyEdgeNotGreaterThanZero) {
    // An edge text without a leading number counts as 0, so a blank and abc meet the same rule as
    // -1 instead of the message about an invalid number.
    for (const char* edge : {"", "0", "-1", "abc", "0m"}) {
        for (Field field : {Field::a, Field::b}) {
            DesignInput input;
            auto stop = readPanelPart(CaseFields({{field, edge}}), false, input);
            ASSERT_TRUE(stop) << fieldName(field) << " = \"" << edge << '"';
            EXPECT_EQ(stop->message.text, "玻璃边长不能小于等于0,请重试!");
            EXPECT_EQ(stop->message.title, "运行提示");
            EXPECT_EQ(stop->message.icon, Icon::Warning);
            EXPECT_EQ(stop->kind, StopKind::Rule);
        }
    }
}

TEST(PanelPart, EdgesAreReadByTheirLeadingNumber) {
    // Spaces are dropped even inside the number, so 2 .4 reads as 2.4. An exponent counts only
    // when digits follow it: 1.5e stays 1.5, while 1.5e1m is 15.
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"1.2m", 1.2}, {" 2 .4", 2.4}, {"1.5 m", 1.5},
                 {"1.5e", 1.5}, {"1.5e1m", 15}, {"3 米", 3}};
    for (const auto& c : cases) {
        DesignInput input;
        EXPECT_FALSE(
            readPanelPart(CaseFields({{Field::a, c.text}, {Field::b, c.text}}), false, input))
            << c.text;
        EXPECT_EQ(input.a, c.value) << c.text;
        EXPECT_EQ(input.b, c.value) << c.text;
        // The text is kept as typed, unit and spaces included, beside the number taken from it.
        EXPECT_EQ(input.aText, c.text);
    }
}

TEST(PanelPart, EdgeRuleNamesTheEdgeThatFails) {
    DesignInput input;
    // Both edges share one message, so the field is the only sign of which one to correct.
    EXPECT_EQ(readPanelPart(CaseFields({{Field::a, "0"}}), false, input)->field, Field::a);
    EXPECT_EQ(readPanelPart(CaseFields({{Field::b, "-2"}}), false, input)->field, Field::b);
}

TEST(PanelPart, ListTextsThatAreNoEntryAreRefusedByTheirCaption) {
    // The comparison with the list is exact: a lower-case letter, a missing ending or an inner
    // space is enough to be refused. The fin's texts are judged here by the panel reader, so a
    // wrong fin kind stops the case before the fin part is reached.
    struct Case {
        std::map<Field, std::string> fields;
        Field field;
        const char* message;
    } cases[] = {
        {{{Field::terrain, "c类地区"}},
         Field::terrain,
         "输入错误！地面类型须为A类地区、B类地区、C类地区或D类地区,请重新选择!"},
        {{{Field::terrain, "B类"}},
         Field::terrain,
         "输入错误！地面类型须为A类地区、B类地区、C类地区或D类地区,请重新选择!"},
        {{{Field::panelKind, "夹层玻璃"}, {Field::panelPlyKind, "半钢化玻璃"}},
         Field::panelPlyKind,
         "输入错误！玻璃种类须为钢化玻璃或浮法玻璃,请重新选择!"},
        {{{Field::finKind, "钢化"}},
         Field::finKind,
         "输入错误！玻璃肋类别须为钢化玻璃、浮法玻璃或夹层玻璃,请重新选择!"},
        {{{Field::finKind, "夹层玻璃"}, {Field::finPlyKind, ""}},
         Field::finPlyKind,
         "输入错误！玻璃肋种类须为钢化玻璃或浮法玻璃,请重新选择!"},
        {{{Field::finType, "单 肋"}},
         Field::finType,
         "输入错误！玻璃肋类型须为单肋或双肋,请重新选择!"},
        {{{Field::finStyle, "骑缝"}},
         Field::finStyle,
         "输入错误！玻璃肋样式须为“骑缝或后置式”或“平齐或突出式”,请重新选择!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fieldName(c.field));
        DesignInput input;
        auto stop = readPanelPart(CaseFields(c.fields), false, input);
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->message.text, c.message);
        EXPECT_EQ(stop->kind, StopKind::BadInput);
        EXPECT_EQ(stop->field, c.field);
        // Refused before anything is read.
        EXPECT_EQ(input.city, "");
    }
}

TEST(PanelPart, APlyKindIsCheckedOnlyWhereItIsRead) {
    DesignInput input;
    // Neither the panel nor the fin is made of plies here, so a ply text that would stop a
    // laminated one goes unnoticed.
    EXPECT_FALSE(readPanelPart(CaseFields({{Field::panelKind, "钢化玻璃"},
                                           {Field::panelPlyKind, "任意"},
                                           {Field::finKind, "浮法玻璃"},
                                           {Field::finPlyKind, "任意"}}),
                               false, input));
}

TEST(PanelPart, ClassifiesThePanelAndItsThickness) {
    // A single pane ignores t2 and has no equivalent thickness. Two panes add up to t, and te is
    // the cube root of the summed cubes, ∛(8³ + 8³) = 10.0794 mm, reduced by 0.95 for the
    // insulating unit.
    struct Case {
        const char* kind;
        const char* t1;
        const char* t2;
        bool twoPane;
        bool laminated;
        double t;
        std::optional<double> te;
    } cases[] = {
        {"钢化玻璃", "10", "99", false, false, 10, {}},
        {"浮法玻璃", "12", "8", false, false, 12, {}},
        {"夹层玻璃", "8", "8", true, true, 16, 10.079368399158986},
        {"中空玻璃", "8", "8", true, false, 16, 0.95 * 10.079368399158986},
    };
    for (const auto& c : cases) {
        DesignInput input;
        ASSERT_FALSE(readPanelPart(
            CaseFields({{Field::panelKind, c.kind}, {Field::t1, c.t1}, {Field::t2, c.t2}}), false,
            input));
        EXPECT_EQ(input.isTwoPane, c.twoPane) << c.kind;
        EXPECT_EQ(input.isLaminated, c.laminated) << c.kind;
        EXPECT_EQ(input.t, c.t) << c.kind;
        ASSERT_EQ(input.te.has_value(), c.te.has_value()) << c.kind;
        if (c.te) {
            EXPECT_NEAR(*input.te, *c.te, 1e-12) << c.kind;
        }
    }
}

TEST(PanelPart, ReadsTheProjectNameForTheReportOnly) {
    CaseFields fields({{Field::projectName, "某大厦"}});
    DesignInput calc, report;
    readPanelPart(fields, false, calc);
    readPanelPart(fields, true, report);
    EXPECT_EQ(calc.projectName, "");
    EXPECT_EQ(report.projectName, "某大厦");
}

TEST(PanelPart, NamesTheFieldThatIsNotAUsableNumber) {
    // A thickness takes no unit, so 8mm is refused although an edge may carry one. 1e400 does not
    // fit a double and gets the range message; -1e400m gets it too, ahead of the rule against
    // edges not above 0.
    struct Case {
        Field field;
        const char* text;
        const char* message;
    } cases[] = {
        {Field::W0, "", "输入错误！基本风压不是有效的数字,请重新输入!"},
        {Field::intensity, "七", "输入错误！抗震烈度不是有效的数字,请重新输入!"},
        {Field::Z, "abc", "输入错误！地面标高不是有效的数字,请重新输入!"},
        {Field::Z, "0", "输入错误！地面标高必须大于0,请重新输入!"},
        {Field::Z, "-3", "输入错误！地面标高必须大于0,请重新输入!"},
        {Field::t1, "8mm", "输入错误！玻璃厚度 外片不是有效的数字,请重新输入!"},
        {Field::t1, "0", "输入错误！玻璃厚度 外片必须大于0,请重新输入!"},
        {Field::panelKind, "普通玻璃",
         "输入错误！玻璃类别须为钢化玻璃、浮法玻璃、中空玻璃或夹层玻璃,请重新选择!"},
        // No wind at all would silently take the 1.0 kN/m² floor.
        {Field::W0, "0", "输入错误！基本风压必须大于0,请重新输入!"},
        {Field::W0, "-0.3", "输入错误！基本风压必须大于0,请重新输入!"},
        // An edge whose number is followed by more digits would be cut short.
        {Field::a, "1,8", "输入错误！玻璃短边不是有效的数字,请重新输入!"},
        {Field::a, "4.5.1", "输入错误！玻璃短边不是有效的数字,请重新输入!"},
        {Field::b, "1.5m2", "输入错误！玻璃长边不是有效的数字,请重新输入!"},
        {Field::b, "2 m 40", "输入错误！玻璃长边不是有效的数字,请重新输入!"},
        {Field::a, "1e400", "输入错误！玻璃短边超出可计算的数值范围,请重新输入!"},
        {Field::b, "-1e400m", "输入错误！玻璃长边超出可计算的数值范围,请重新输入!"},
    };
    for (const auto& c : cases) {
        DesignInput input;
        auto stop = readPanelPart(CaseFields({{c.field, c.text}}), false, input);
        ASSERT_TRUE(stop) << fieldName(c.field) << " = " << c.text;
        EXPECT_EQ(stop->message.text, c.message);
        EXPECT_EQ(stop->message.title, "运行提示");
        EXPECT_EQ(stop->kind, StopKind::BadInput);
        EXPECT_EQ(stop->field, c.field);
    }
    // The inner pane is read for a two-pane panel only.
    DesignInput single;
    EXPECT_FALSE(readPanelPart(CaseFields({{Field::t2, "x"}}), false, single));
    DesignInput twoPane;
    auto stop = readPanelPart(CaseFields({{Field::panelKind, "夹层玻璃"}, {Field::t2, "-1"}}),
                              false, twoPane);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message.text, "输入错误！玻璃厚度 内片必须大于0,请重新输入!");
}

// The 2021 basis names the decimal mark a number wants; the 2003 words are pinned above.
TEST(PanelPart, The2021BasisSaysWhichDecimalMarkANumberWants) {
    // An edge wants the point even on a desktop that uses the comma, while Z and t1 want the
    // desktop's own mark. The hint appears only if the text would be a number with the other mark,
    // so 4.5.1 keeps the general message.
    struct Case {
        Field field;
        const char* text;
        const char* point; // the desktop's
        const char* message;
    } cases[] = {
        {Field::a, "1,8", ".", "输入错误！玻璃短边的小数点应为“.”，请重新输入！"},
        {Field::b, "3,6m", ",", "输入错误！玻璃长边的小数点应为“.”，请重新输入！"},
        {Field::Z, "15,5", ".", "输入错误！地面标高的小数点应为“.”，请重新输入！"},
        {Field::Z, "15.5", ",", "输入错误！地面标高的小数点应为“,”，请重新输入！"},
        {Field::t1, "8,5", ".", "输入错误！玻璃厚度 外片的小数点应为“.”，请重新输入！"},
        // No number with either mark: said as before.
        {Field::a, "4.5.1", ".", "输入错误！玻璃短边不是有效的数字,请重新输入!"},
        {Field::Z, "十五", ".", "输入错误！地面标高不是有效的数字,请重新输入!"},
    };
    for (const auto& c : cases) {
        DesignInput input;
        auto stop = readPanelPart(CaseFields({{Field::basis, "2021"}, {c.field, c.text}}, c.point),
                                  false, input);
        ASSERT_TRUE(stop) << fieldName(c.field) << " = " << c.text;
        EXPECT_EQ(stop->message.text, c.message) << c.text;
        EXPECT_EQ(stop->field, c.field);
    }
    DesignInput fin;
    // Set by hand because the fin reader takes the basis from the input, where the panel reader
    // would have left it; the fields below do not name it.
    fin.basis = Basis::code2021;
    auto stop = readFinPart(CaseFields({{Field::finT1, "12,5"}}), fin);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message.text, "输入错误！玻璃肋厚度 外片的小数点应为“.”，请重新输入！");
}

TEST(PanelPart, ReadsNumbersInTheUsersLocale) {
    DesignInput input;
    CaseFields comma({{Field::W0, "0,45"}, {Field::Z, "30,5"}}, ",");
    ASSERT_FALSE(readPanelPart(comma, false, input));
    EXPECT_EQ(input.W0, 0.45);
    EXPECT_EQ(input.Z, 30.5);
    EXPECT_EQ(input.a, 1.2); // the edges keep "." whatever the locale
}

// The city table's W0 and intensity are the program's own texts: "." on every desktop. What
// the engineer types follows the desktop's decimal mark only.
TEST(PanelPart, ReadsTheTablesNumbersWithAPointInEveryLocale) {
    DesignInput input;
    CaseFields comma(
        {{Field::W0, "0.45"}, {Field::intensity, "7"}, {Field::Z, "30,5"}, {Field::t1, "8,5"}},
        ",");
    ASSERT_FALSE(readPanelPart(comma, false, input));
    EXPECT_EQ(input.W0, 0.45);
    EXPECT_EQ(input.intensity, 7);
    EXPECT_EQ(input.Z, 30.5);
    EXPECT_EQ(input.t1, 8.5);
    // The input still holds the values of the read before, so only the stop is looked at. The same
    // 30.5 typed for Z is refused where the table's 0.45 was accepted.
    auto stop = readPanelPart(CaseFields({{Field::Z, "30.5"}}, ","), false, input);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->field, Field::Z);
}

TEST(FinPart, ThicknessRuleAndFinThickness) {
    // lt is t1 alone for a single pane and t1 + t2 for laminated glass, and 12 mm is the least
    // allowed: 6 + 6 passes, 6 + 5 stops, and 11.9 is not rounded up.
    struct Case {
        const char* kind;
        const char* t1;
        const char* t2;
        bool stops;
        double lt;
    } cases[] = {
        {"钢化玻璃", "10", "6", true, 10},     {"钢化玻璃", "12", "6", false, 12},
        {"浮法玻璃", "11.9", "6", true, 11.9}, {"夹层玻璃", "6", "6", false, 12},
        {"夹层玻璃", "8", "8", false, 16},     {"夹层玻璃", "6", "5", true, 11},
        {"玻璃", "19", "19", true, 0},         {"", "19", "19", true, 0},
    };
    for (const auto& c : cases) {
        DesignInput input;
        auto stop = readFinPart(
            CaseFields({{Field::finKind, c.kind}, {Field::finT1, c.t1}, {Field::finT2, c.t2}}),
            input);
        // Checked on stops as well, since lt is stored before the rule judges it. An unknown kind
        // leaves it at 0, so the fin reader called by itself answers with the thickness rule and
        // not with a message about the list.
        EXPECT_EQ(input.lt, c.lt) << c.kind << ' ' << c.t1;
        ASSERT_EQ(stop.has_value(), c.stops) << c.kind << ' ' << c.t1;
        if (stop) {
            EXPECT_EQ(stop->message.text,
                      "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!");
            EXPECT_EQ(stop->kind, StopKind::Rule);
        } else {
            EXPECT_EQ(input.finType, "单肋");
            EXPECT_EQ(input.finStyle, "骑缝或后置式");
        }
    }
}

TEST(FinPart, APlyThatIsNotAPositiveNumberIsNamed) {
    DesignInput input;
    // The plies have to be checked one by one before they are added: -5 + 20 = 15 would satisfy
    // the 12 mm rule.
    auto stop = readFinPart(
        CaseFields({{Field::finKind, "夹层玻璃"}, {Field::finT1, "-5"}, {Field::finT2, "20"}}),
        input);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message.text, "输入错误！玻璃肋厚度 外片必须大于0,请重新输入!");
    stop = readFinPart(CaseFields({{Field::finKind, "夹层玻璃"}, {Field::finT2, ""}}), input);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message.text, "输入错误！玻璃肋厚度 内片不是有效的数字,请重新输入!");
}

} // namespace
} // namespace glassfin
