#include "calc/input/plausibility.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace glassfin {
namespace {

using testing::CaseFields;

// The fields doubted, in order, for each case changed from the window's start values.
TEST(Plausibility, DoubtsTheValuesNoGlassWallHas) {
    struct Case {
        std::map<Field, std::string> changed;
        std::vector<Field> doubted;
        std::vector<DoubtKind> kinds = {};
    } cases[] = {
        {{}, {}},
        // Millimetres typed in metre fields: a range each, and no swap offered for them.
        {{{Field::a, "1800"}, {Field::b, "3600"}}, {Field::a, Field::b}},
        {{{Field::a, "1800mm"}}, {Field::a}},
        {{{Field::b, "10.5m"}}, {Field::b}},
        {{{Field::a, "0.15"}}, {Field::a}},
        // Both ends of each range belong to it.
        {{{Field::a, "0.2"}, {Field::b, "10"}, {Field::t1, "4"}, {Field::Z, "600"}}, {}},
        {{{Field::t1, "120"}}, {Field::t1}},
        {{{Field::t1, "3"}}, {Field::t1}},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t2, "26"}}, {Field::t2}},
        {{{Field::finT1, "30"}}, {Field::finT1}},
        {{{Field::Z, "601"}}, {Field::Z}},
        {{{Field::Z, "0.1"}}, {}},
        // The short edge the longer: offered to swap.
        {{{Field::a, "2.4"}, {Field::b, "1.2"}}, {Field::a}, {DoubtKind::edgesSwapped}},
        {{{Field::a, "1.5"}, {Field::b, "1.5"}}, {}},
        // An inner ply the kind does not have is not read, so not doubted.
        {{{Field::panelKind, "钢化玻璃"}, {Field::t2, "100"}}, {}},
        {{{Field::panelKind, "中空玻璃"}, {Field::t2, "100"}}, {Field::t2}},
        {{{Field::finT2, "100"}}, {}},
        {{{Field::finKind, "夹层玻璃"}, {Field::finT2, "100"}}, {Field::finT2}},
        // What the reader stops on with its own message raises no doubt.
        {{{Field::t1, "abc"}, {Field::a, "-3"}, {Field::Z, "0"}}, {}},
    };
    for (const Case& c : cases) {
        auto doubts = implausibleInputs(CaseFields(c.changed));
        std::vector<Field> fields;
        std::vector<DoubtKind> kinds;
        for (const Doubt& d : doubts) {
            fields.push_back(d.field);
            kinds.push_back(d.kind);
        }
        std::string shown;
        for (const auto& [field, text] : c.changed) {
            shown += std::string(fieldName(field)) + "=" + text + " ";
        }
        EXPECT_EQ(fields, c.doubted) << shown;
        std::vector<DoubtKind> expectedKinds = c.kinds;
        if (expectedKinds.empty()) {
            expectedKinds.assign(c.doubted.size(), DoubtKind::outOfRange);
        }
        EXPECT_EQ(kinds, expectedKinds) << shown;
    }
}

TEST(Plausibility, ThicknessesAreReadWithTheDesktopsDecimalMark) {
    EXPECT_TRUE(implausibleInputs(CaseFields({{Field::t1, "9,5"}}, ",")).empty());
    EXPECT_EQ(implausibleInputs(CaseFields({{Field::t1, "30,5"}}, ",")).size(), 1U);
}

TEST(Plausibility, SaysTheValueTheRangeAndTheUnitInBothLanguages) {
    auto doubts = implausibleInputs(CaseFields({{Field::a, "1800"}, {Field::b, "3.6"}}));
    ASSERT_EQ(doubts.size(), 1U);
    EXPECT_EQ(doubts[0].question, "玻璃短边 1800 m，超出玻璃幕墙的常见范围（0.2~10 m）。\r"
                                  "是否按毫米输入？本字段单位为米。\r\r是否仍按此值计算？");
    EXPECT_EQ(doubts[0].warning,
              "警告：玻璃短边 1800 m超出常见范围（0.2~10 m），是否按毫米输入？本字段单位为米。");
    EXPECT_EQ(doubts[0].warningEn, "warning: a = 1800 m is outside 0.2 to 10 m: typed in "
                                   "millimetres? This field is in metres.");
    auto swapped = implausibleInputs(CaseFields({{Field::a, "2.4"}, {Field::b, "1.2"}}));
    ASSERT_EQ(swapped.size(), 1U);
    EXPECT_EQ(swapped[0].question, "玻璃短边 2.4 m 长于玻璃长边 1.2 m。\r\r是否交换两边后计算？");
    auto high = implausibleInputs(CaseFields({{Field::Z, "800"}}));
    ASSERT_EQ(high.size(), 1U);
    EXPECT_EQ(high[0].warningEn, "warning: Z = 800 m is outside at most 600 m: this field is in "
                                 "metres.");
}

} // namespace
} // namespace glassfin
