/*
 * Checks the 2003 fin and sealant calculations, along with the Chinese text shown to the user. A
 * sizing gives the minimum width, the prompt offers it rounded up, and the width then chosen goes
 * into the strength and deflection checks. Each check first becomes a record with verdict and
 * ratio, and the message line is made from that record. Several cases sit on or right beside a
 * limit, because the deflection and strength checks pass at equality while the sealant check lets
 * its caller decide.
 */
#include "calc/basis2003/glass_fin.h"
#include "calc/basis2003/sealant_joint.h"
#include "calc/input/design_input.h"
#include "calc/input/messages.h"
#include "calc/text/numbers.h"
#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

using testing::readCase;

TEST(GlassFin, StrengthDesignValue) {
    struct Case {
        // The bands break at 15 and just above 19: 14.9 still has the highest strength, 15 and 19
        // share the middle one, and 19.5 already falls to the lowest.
        double lt;
        double tempered, floatGlass;
    } cases[] = {{12, 58.8, 19.5}, {14.9, 58.8, 19.5}, {15, 50.4, 17}, {18, 50.4, 17},
                 {19, 50.4, 17},   {19.5, 41.3, 14},   {20, 41.3, 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(basis2003::finStrengthDesignValue("钢化玻璃", "", c.lt), c.tempered) << c.lt;
        EXPECT_EQ(basis2003::finStrengthDesignValue("浮法玻璃", "", c.lt), c.floatGlass) << c.lt;
        // Laminated glass keeps the strength of the thinnest band at every lt tried, 20 included;
        // only the ply kind changes it.
        EXPECT_EQ(basis2003::finStrengthDesignValue("夹层玻璃", "钢化玻璃", c.lt), 58.8) << c.lt;
        EXPECT_EQ(basis2003::finStrengthDesignValue("夹层玻璃", "浮法玻璃", c.lt), 19.5) << c.lt;
    }
}

TEST(GlassFin, MinimumWidthIsHeldToFourDecimalsAndNeverBelow100) {
    DesignInput input = readCase({});
    basis2003::FinSizing small = basis2003::finSizing(input, 1.4);
    EXPECT_EQ(small.hrReq, 100); // 3 × 1.4 × 1.2 × 1.5² × 10^6 / 4 / 58.8 / 12 gives about 68.7
    DesignInput tall = readCase({{Field::b, "4.5"}, {Field::a, "1.8"}});
    basis2003::FinSizing sizing = basis2003::finSizing(tall, 2.0);
    double raw = std::pow(3 * 2.0 * 1.8 * 4.5 * 4.5 * 1e6 / 4 / 58.8 / 12, 0.5);
    // raw is about 278.37. The expected value repeats the same rounding to four decimals, so the
    // two can be compared exactly.
    EXPECT_EQ(sizing.hrReq, std::nearbyint(raw * 10000) / 10000);
    // A double fin halves the term under the root.
    DesignInput twin = readCase({{Field::b, "4.5"}, {Field::a, "1.8"}, {Field::finType, "双肋"}});
    // Here raw/√2 is not rounded while the function's result is, and the two may differ by up to
    // half of the fourth decimal; hence the tolerance.
    EXPECT_NEAR(basis2003::finSizing(twin, 2.0).hrReq, raw / std::sqrt(2.0), 1e-4);
}

TEST(GlassFin, PromptShowsTheMinimumWidthAndOffersItRoundedUp) {
    // Pressing OK must never give a fin narrower than the minimum.
    struct Case {
        double hrReq;
        const char* shown;
        const char* answer;
    } cases[] = {{186.5432, "186.5432", "187"}, {186.5, "186.5", "187"},
                 {187.5, "187.5", "188"},       {209.36, "209.36", "210"},
                 {209.0001, "209.0001", "210"}, {100, "100", "100"}};
    for (const auto& c : cases) {
        // The text shows the minimum without trailing zeros and the answer is its ceiling:
        // 209.0001 gives 210, where rounding to the nearest would give 209.
        Prompt p = basis2003::finWidthPrompt(c.hrReq);
        EXPECT_EQ(p.text, std::string("计算玻璃肋宽度最小为:") + c.shown +
                              "mm,\r请输入实际选取玻璃肋宽度(mm):");
        EXPECT_EQ(p.title, "玻璃肋宽度选择");
        EXPECT_EQ(p.defaultAnswer, c.answer);
    }
}

TEST(GlassFin, DeflectionOfSingleAndDoubleFins) {
    DesignInput single = readCase({});
    basis2003::FinSizing sizing = basis2003::finSizing(single, 1.4);
    basis2003::FinDeflection d = basis2003::finDeflection(single, sizing, 1.0, 72000, 100);
    // 1.0 kN/m² on 1.2 m is 1.2 N/mm, and 1e6 is the chosen width of 100 cubed. The deflection
    // comes to 5/32 × 7.03125, about 1.099 mm.
    EXPECT_DOUBLE_EQ(d.df1, 5.0 / 32 * (1.2 * std::pow(1500.0, 4) / (72000 * 12 * 1e6)));
    // The span over 200: 1500/200 = 7.5 mm.
    EXPECT_EQ(d.dfLim1, 7.5);
    DesignInput twin = readCase({{Field::finType, "双肋"}});
    // The single fin's sizing is used again on purpose: the doubling comes from the fin type in
    // the input, not from the sizing.
    EXPECT_DOUBLE_EQ(basis2003::finDeflection(twin, sizing, 1.0, 72000, 100).df1, 2 * d.df1);
    EXPECT_EQ(basis2003::finDeflectionLine(basis2003::finDeflectionCheck(d)),
              "玻璃肋挠度df1=" + resultNumber(d.df1) + "<=dflim1=7.5挠度满足!");
    basis2003::FinDeflection equal{100, 7.5, 7.5};
    EXPECT_EQ(basis2003::finDeflectionLine(basis2003::finDeflectionCheck(equal)),
              "玻璃肋挠度df1=7.5<=dflim1=7.5挠度满足!");
    // An excess of only 0.0006 still fails, and it prints as 7.501, so the line shows a figure
    // above the limit.
    basis2003::FinDeflection over{100, 7.5006, 7.5};
    EXPECT_EQ(basis2003::finDeflectionLine(basis2003::finDeflectionCheck(over)),
              "玻璃肋挠度df1=7.501>dflim1=7.5挠度不满足!");
}

TEST(GlassFin, ChosenWidthBelowTheMinimumFailsTheStrength) {
    basis2003::FinSizing sizing;
    sizing.Sc0 = 58.8;
    sizing.hrReq = 204.5312;
    struct Case {
        double hr;
        bool passes;
        double ratio;
        // The widths are compared unrounded: 204.5311 fails against 204.5312 although both print
        // as 204.531.
        const char* line; // nothing for a width that passes
    } cases[] = {
        {180, false, std::pow(204.5312 / 180, 2), "玻璃肋宽度Lbxz=180<Lb=204.531强度不满足!"},
        {204.5311, false, std::pow(204.5312 / 204.5311, 2),
         "玻璃肋宽度Lbxz=204.531<Lb=204.531强度不满足!"},
        {204.5312, true, 1.0, nullptr},
        {250, true, std::pow(204.5312 / 250, 2), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hr);
        CheckRecord r = basis2003::finStrengthCheck(sizing, c.hr);
        EXPECT_EQ(checkKey(r.id), "fin_strength");
        EXPECT_EQ(r.passes(), c.passes);
        EXPECT_DOUBLE_EQ(r.ratio, c.ratio);
        // Demand over capacity must give the same ratio, (hrReq/hr)², so that a reader of the
        // record can work it out from the two figures.
        EXPECT_DOUBLE_EQ(r.demand / r.capacity, c.ratio);
        // A line is returned only for a failing width; a passing one gives an empty optional.
        auto line = basis2003::finStrengthLine(r, sizing, c.hr);
        EXPECT_EQ(line.has_value(), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(*line, c.line);
        }
    }
}

TEST(SealantJoint, StyleDecidesTheDivisorAndEqualityFails) {
    EXPECT_EQ(basis2003::sealantJoint(2.5, 1.2, 12, "平齐或突出式").f, 0.125);
    EXPECT_EQ(basis2003::sealantJoint(2.5, 1.2, 12, "骑缝或后置式").f, 0.25);
    // 2.5 × 1.2 / 12 = 0.25 is halved for the flush style, and a style of unknown name is treated
    // as flush too, giving 0.125.
    EXPECT_EQ(basis2003::sealantJoint(2.5, 1.2, 12, "其他样式").f, 0.125);
    auto line = [](const basis2003::SealantResult& s) {
        return basis2003::sealantLine(basis2003::sealantCheck(s, AtEquality::Fails));
    };
    EXPECT_EQ(line(basis2003::sealantJoint(2.5, 1.2, 12, "平齐或突出式")), "胶缝强度满足要求!");
    EXPECT_EQ(line(basis2003::sealantJoint(2.5, 1.2, 12, "骑缝或后置式")), "胶缝强度不能满足要求!");
    basis2003::SealantResult equal = basis2003::sealantJoint(2.5, 1.2, 15, "骑缝或后置式");
    // 2.5 × 1.2 / 15 is exactly the limit of 0.2, so the verdict depends only on the AtEquality
    // argument.
    EXPECT_EQ(equal.f, 0.2);
    EXPECT_EQ(line(equal), "胶缝强度不能满足要求!");
    // The report passes a stress equal to f1; both records carry the same ratio.
    EXPECT_TRUE(basis2003::sealantCheck(equal, AtEquality::Passes).passes());
    EXPECT_EQ(basis2003::sealantCheck(equal, AtEquality::Fails).ratio, 1.0);
}

} // namespace
} // namespace glassfin
