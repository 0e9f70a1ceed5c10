/*
 * Checks the 2021 fin calculation from the input fields to the check records and the printed
 * workings. A case is mostly a few field texts turned into a DesignInput by readCase; the sizing
 * made from it gives the required depth, and the strength and deflection checks then take that
 * sizing with a chosen depth. Other tests fill a sizing or result by hand, to set a value exactly
 * on a limit. The workings are compared with the engine's results by exact equality. Support
 * height and the sealant joint are tested apart from the sizing.
 */
#include "calc/basis2021/fin_load.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/sealant_joint.h"
#include "calc/basis2021/support_height.h"

#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

using testing::readCase;

TEST(GlassFin2021, EdgeStrengthOfEachFinKind) {
    // The strength falls as the glass gets thicker, so in a laminated fin the thicker ply governs
    // wherever it stands: 10+15 takes the second ply's 50.4, and 20+10 takes the first ply's 14.0.
    struct Case {
        std::map<Field, std::string> fields;
        basis2021::Glass glass;
        double fg;
    } cases[] = {
        {{{Field::finKind, "钢化玻璃"}, {Field::finT1, "12"}}, basis2021::Glass::tempered, 58.8},
        {{{Field::finKind, "钢化玻璃"}, {Field::finT1, "15"}}, basis2021::Glass::tempered, 50.4},
        {{{Field::finKind, "浮法玻璃"}, {Field::finT1, "19"}}, basis2021::Glass::floatGlass, 17.0},
        {{{Field::finKind, "浮法玻璃"}, {Field::finT1, "20"}}, basis2021::Glass::floatGlass, 14.0},
        // Laminated: each ply by its own thickness, the lower counts (not lt = 25 mm's 41.3).
        {{{Field::finKind, "夹层玻璃"}, {Field::finT1, "10"}, {Field::finT2, "15"}},
         basis2021::Glass::tempered,
         50.4},
        {{{Field::finKind, "夹层玻璃"}, {Field::finT1, "12"}, {Field::finT2, "12"}},
         basis2021::Glass::tempered,
         58.8},
        {{{Field::finKind, "夹层玻璃"},
          {Field::finPlyKind, "浮法玻璃"},
          {Field::finT1, "20"},
          {Field::finT2, "10"}},
         basis2021::Glass::floatGlass,
         14.0},
    };
    for (const Case& c : cases) {
        DesignInput input = readCase(c.fields);
        EXPECT_EQ(basis2021::finEdgeStrength(input, c.glass), c.fg)
            << input.finT1 << "+" << input.finT2;
    }
}

TEST(GlassFin2021, RequiredDepthOfSingleAndDoubleFins) {
    // hrReq = sqrt(3 q a b² / (k fg lt)) with q 2 kN/m², a 1.5 m, b 3 m, fg 50.4, lt 15:
    // 3 × 0.002 × 1500 × 9e6 / (4 × 50.4 × 15) = 26785.71…
    DesignInput single = readCase({{Field::finT1, "15"}, {Field::a, "1.5"}, {Field::b, "3"}});
    basis2021::FinSizing s = basis2021::glassFinSizing(single, basis2021::Glass::tempered, 2.0);
    // k is 4 for a single fin and 8 for a double one. It stands under the root, so two blades
    // reduce the depth by √2 and not by half.
    EXPECT_EQ(s.k, 4);
    EXPECT_EQ(s.fg, 50.4);
    EXPECT_NEAR(s.hrReq, std::sqrt(3 * 0.002 * 1500 * 9e6 / (4 * 50.4 * 15)), 1e-9);
    EXPECT_NEAR(s.hrReq, 163.663418, 1e-6);
    EXPECT_EQ(s.offeredWidth, 164);

    DesignInput twin = readCase(
        {{Field::finT1, "15"}, {Field::a, "1.5"}, {Field::b, "3"}, {Field::finType, "双肋"}});
    basis2021::FinSizing d = basis2021::glassFinSizing(twin, basis2021::Glass::tempered, 2.0);
    EXPECT_EQ(d.k, 8);
    EXPECT_NEAR(d.hrReq, s.hrReq / std::sqrt(2.0), 1e-9);
    // 163.663/√2 = 115.73, offered as 116. The rounding up comes after the root, so the offered
    // widths themselves are not in the ratio √2.
    EXPECT_EQ(d.offeredWidth, 116);
}

TEST(GlassFin2021, OfferedWidthIsTheWholeMillimetreAboveHrAndAtLeast100) {
    // The offer is the ceiling of hrReq, then at least 100. Rounding to the nearest would turn
    // 212.0000001 into 212, just short of the required depth, while a whole value such as 146 must
    // stay as it is.
    struct Case {
        double hrReq, offered;
    } cases[] = {{0, 100},        {75.2, 100},     {99.9999, 100}, {100, 100},
                 {100.0001, 101}, {145.6277, 146}, {146, 146},     {212.0000001, 213}};
    for (const Case& c : cases) {
        EXPECT_EQ(basis2021::offeredFinWidth(c.hrReq), c.offered) << c.hrReq;
    }
}

TEST(GlassFin2021, PromptStatesTheRequiredDepthAsTheBookAndOffersTheWholeMillimetre) {
    // The prompt uses the two depths as they are set here, so no input or load is needed.
    basis2021::FinSizing s;
    s.hrReq = 145.62770537033316;
    s.offeredWidth = 146;
    Prompt p = basis2021::finWidthPrompt(s);
    // The text gives hrReq to three decimals, 145.628, while the default answer is the whole
    // millimetre the user can accept as it stands.
    EXPECT_EQ(p.text, "计算玻璃肋截面高度最小为:hr,req = 145.628 mm。\r"
                      "请输入实际选取玻璃肋截面高度(mm):");
    EXPECT_EQ(p.title, "玻璃肋截面高度选择");
    EXPECT_EQ(p.defaultAnswer, "146");
    // With hrReq under 100 the text adds the least depth; without it the offer of 100 would not
    // follow from the 75.2 shown.
    s.hrReq = 75.2;
    s.offeredWidth = 100;
    EXPECT_EQ(basis2021::finWidthPrompt(s).text,
              "计算玻璃肋截面高度最小为:hr,req = 75.2 mm,且不小于 100 mm。\r"
              "请输入实际选取玻璃肋截面高度(mm):");
}

// The depth chosen before is offered again while it is no less than the least depth, which
// the code minimum raises; otherwise the required one, and the prompt says which.
TEST(GlassFin2021, PromptOffersThePreviousDepthWhileItStillSuffices) {
    struct Case {
        double hrReq;
        // 0 stands for no earlier choice: the prompt then says nothing about one and offers the
        // required depth.
        double previous;
        const char* offered;
        const char* says; // the line between the required depth and the question
    } cases[] = {
        {140.821, 200, "200", "上次选用 200mm,仍满足。\r"},
        {140.821, 140.821, "140.821", "上次选用 140.821mm,仍满足。\r"},
        {140.821, 140, "141", "上次选用 140mm,已不满足,改为所需截面高度 141mm。\r"},
        {75.2, 90, "100", "上次选用 90mm,已不满足,改为所需截面高度 100mm。\r"},
        {75.2, 100, "100", "上次选用 100mm,仍满足。\r"},
        {140.821, 0, "141", ""},
    };
    for (const Case& c : cases) {
        basis2021::FinSizing s;
        s.hrReq = c.hrReq;
        s.offeredWidth = basis2021::offeredFinWidth(c.hrReq);
        Prompt p = basis2021::finWidthPrompt(s, c.previous);
        EXPECT_EQ(p.defaultAnswer, c.offered) << c.hrReq << " after " << c.previous;
        std::string_view text = p.text;
        // Skips the sentence on the required depth. The first match is wanted because the line on
        // the earlier choice ends with the same two characters.
        std::size_t lead = text.find("。\r") + std::string_view("。\r").size();
        EXPECT_EQ(text.substr(lead), std::string(c.says) + "请输入实际选取玻璃肋截面高度(mm):")
            << c.hrReq << " after " << c.previous;
    }
}

TEST(GlassFin2021, StrengthAndMinimumDepthAtTheirEdges) {
    basis2021::FinSizing sizing;
    sizing.hrReq = 145.62770537033316;
    sizing.fg = 50.4;
    // The chosen depth equal to hrReq passes: σ = fg exactly.
    basis2021::FinStrength equal = basis2021::finStrength(sizing, sizing.hrReq);
    // σ is fg × (hrReq/hr)². With hr equal to hrReq the quotient is exactly 1, so σ can be
    // compared without a tolerance.
    EXPECT_EQ(equal.sigma, 50.4);
    EXPECT_TRUE(equal.record().passes());
    EXPECT_EQ(equal.record().ratio, 1);
    basis2021::FinStrength below = basis2021::finStrength(sizing, 145);
    EXPECT_FALSE(below.record().passes());
    // The ratio grows with the square of the shortfall: 145.628/145 squared is about 1.0087.
    EXPECT_NEAR(below.record().ratio, std::pow(sizing.hrReq / 145, 2), 1e-12);
    basis2021::FinStrength chosen = basis2021::finStrength(sizing, 200);
    // 50.4 × (145.628/200)² is about 26.7, so a deeper fin lowers the stress quadratically.
    EXPECT_NEAR(chosen.sigma, 50.4 * std::pow(sizing.hrReq / 200, 2), 1e-12);
    EXPECT_EQ(checkKey(chosen.record().id), "fin_strength");
    EXPECT_EQ(chosen.record().clause, "JGJ102-2003 7.3.2");

    EXPECT_TRUE(basis2021::finMinDepthRecord(100).passes());
    EXPECT_EQ(basis2021::finMinDepthRecord(100).ratio, 1);
    EXPECT_FALSE(basis2021::finMinDepthRecord(99.99).passes());
    // The ratio is the least depth over the chosen one, 100/80 = 1.25, so that above 1 means
    // failing here as in the strength check.
    EXPECT_EQ(basis2021::finMinDepthRecord(80).ratio, 1.25);
    EXPECT_FALSE(basis2021::finMinDepthRecord(80).advisory());
}

TEST(GlassFin2021, DeflectionOfSingleAndDoubleFins) {
    // The deflection needs only lt, a and b from the sizing; the load and the chosen depth are
    // passed in, so hrReq may stay unset.
    basis2021::FinSizing sizing;
    sizing.lt = 15;
    sizing.a = 1.2;
    sizing.b = 3.0;
    // df1 = 5/32 × 0.001224 × 1200 × 3000⁴ / (72000 × 15 × 200³) = 2.1515625 mm.
    basis2021::FinDeflection single = basis2021::finDeflection(sizing, "单肋", 1.224, 200);
    EXPECT_EQ(single.c, 5.0 / 32);
    EXPECT_NEAR(single.df1, 2.1515625, 1e-12);
    // The limit is the span over 200: 3000/200 = 15 mm.
    EXPECT_EQ(single.dfLim1, 15);
    basis2021::FinDeflection twin = basis2021::finDeflection(sizing, "双肋", 1.224, 200);
    EXPECT_EQ(twin.c, 5.0 / 16);
    // Two blades double the coefficient from 5/32 to 5/16, and the deflection doubles with it.
    EXPECT_NEAR(twin.df1, 2 * 2.1515625, 1e-12);

    basis2021::FinDeflection atLimit;
    atLimit.df1 = 15;
    atLimit.dfLim1 = 15;
    EXPECT_TRUE(atLimit.record().passes());
    // nextafter gives the closest double above 15, which shows that the comparison has no
    // tolerance: equality passes and the smallest excess fails.
    atLimit.df1 = std::nextafter(15.0, 16.0);
    EXPECT_FALSE(atLimit.record().passes());
}

TEST(GlassFin2021, TheBookPrintsTheValueTheEngineComputed) {
    // A working is the engine's own formula: its value is the engine's to the bit, for a
    // single and a double fin, with and without earthquake.
    struct Case {
        const char* finType;
        bool seismic;
        const char* ownShare; // the fin's own share as the third combination writes it
    } cases[] = {
        {"单肋", false, nullptr},
        {"单肋", true, "+1×1.4×"},
        {"双肋", true, "+2×1.4×"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finType) + (c.seismic ? ", seismic" : ""));
        DesignInput input = readCase({{Field::finT1, "15"},
                                      {Field::a, "1.5"},
                                      {Field::b, "3"},
                                      {Field::finType, c.finType}});
        basis2021::FinSizing sizing =
            basis2021::glassFinSizing(input, basis2021::Glass::tempered, 2.0);
        // Kept before finLoad is called with the same sizing, so that the fin's working is
        // compared with the depth glassFinSizing returned.
        double hrAlone = sizing.hrReq;
        basis2021::LoadCombination panel =
            basis2021::loadCombination(1.1, c.seismic, 1.3, c.seismic ? 0.2 : 0);
        // finType is a char pointer, so it is compared through std::string; comparing two pointers
        // would compare addresses and not the text.
        double blades = c.finType == std::string("单肋") ? 1 : 2;
        basis2021::FinLoad load = basis2021::finLoad(panel, 1.3, c.seismic ? 0.2 : 0,
                                                     c.seismic ? 0.16 : 0, blades, sizing, 250);
        basis2021::FinStrength strength = basis2021::finStrength(sizing, 250);
        basis2021::FinDeflection deflection =
            basis2021::finDeflection(sizing, input.finType, 1.3, 250);
        basis2021::FinWorking fin = basis2021::finWorking(input, sizing, strength, deflection);
        // EXPECT_EQ on doubles allows no difference, so a working that regrouped its factors and
        // moved the last bit would be caught here.
        EXPECT_EQ(fin.hrRequired.value, hrAlone);
        EXPECT_EQ(fin.sigma.value, strength.sigma);
        EXPECT_EQ(fin.df1.value, deflection.df1);
        EXPECT_EQ(fin.dfLim1.value, deflection.dfLim1);
        basis2021::FinLoadWorking w = basis2021::finLoadWorking(load);
        EXPECT_EQ(w.qEkFin.value, load.qEkFin);
        EXPECT_EQ(w.hrReq.value, load.hrReq);
        EXPECT_EQ(w.Wds[0].value, load.Wds[0]);
        // Without earthquake only the first combination has a working and Wd has no formula. The
        // seismic comparisons below are skipped for that case.
        if (!c.seismic) {
            EXPECT_EQ(plainText(w.Wds[0].formula), "γ0γwwka");
            EXPECT_TRUE(w.Wd.formula.empty());
            continue;
        }
        EXPECT_EQ(w.Wds[1].value, load.Wds[1]);
        EXPECT_EQ(w.Wds[2].value, load.Wds[2]);
        EXPECT_EQ(w.Wd.value, load.Wd);
        // The leading number in the fin's own share is the count of blades, 1 or 2, so a double
        // fin must carry its own load twice in the printed line.
        EXPECT_NE(plainText(w.Wds[2].withValues).find(c.ownShare), std::string::npos)
            << plainText(w.Wds[2].withValues);
    }
}

TEST(GlassFin2021, StabilityAdvisedAbove8AndNotDoneAbove12) {
    struct Case {
        double b;
        // Both limits belong to the milder side: 8 m needs nothing and 12 m is still only advised.
        basis2021::FinStabilityNeed need;
        Verdict verdict;
    } cases[] = {
        {3, basis2021::FinStabilityNeed::none, Verdict::passes},
        {8, basis2021::FinStabilityNeed::none, Verdict::passes},
        // Advised and its inputs not given: undone, never failing.
        {8.01, basis2021::FinStabilityNeed::advised, Verdict::notComputed},
        {12, basis2021::FinStabilityNeed::advised, Verdict::notComputed},
        {12.01, basis2021::FinStabilityNeed::required, Verdict::fails},
    };
    for (const Case& c : cases) {
        basis2021::FinStability s = basis2021::finStability(c.b);
        CheckRecord r = s.record();
        EXPECT_EQ(s.need, c.need) << c.b;
        EXPECT_EQ(r.verdict, c.verdict) << c.b;
        // Only a failing verdict fails the case. An advised check that was not computed must not
        // turn the whole design into a failure.
        EXPECT_EQ(failsCase(r), c.verdict == Verdict::fails) << c.b;
        if (c.verdict != Verdict::notComputed) {
            // The ratio is the height over 12 m, so 8 m gives 0.667 and passes while 12.01 m just
            // exceeds 1. It is not compared where the check was not computed.
            EXPECT_DOUBLE_EQ(r.ratio, c.b / 12) << c.b;
        }
    }
}

TEST(SupportHeight, AllowedHeightAtTheBandEdges) {
    struct Case {
        double thickness;
        // Empty means that no height is allowed at all, which is different from a height of zero.
        // A thickness between two steps takes the lower one: 14.5 mm still gets 4 m and 18.5 mm
        // still gets 5 m.
        std::optional<double> allowed;
    } cases[] = {{8, std::nullopt},
                 {9.99, std::nullopt},
                 {10, 4},
                 {12, 4},
                 {14, 4},
                 {14.5, 4},
                 {15, 5},
                 {18, 5},
                 {18.5, 5},
                 {19, 6},
                 {25, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(basis2021::allowedStandingHeight(c.thickness), c.allowed) << c.thickness;
    }
}

TEST(SupportHeight, ThinnestGlassOfPanelAndFinCounts) {
    struct Case {
        std::map<Field, std::string> fields;
        // The thinnest single ply counts, never the sum of a laminate: a 12+19 panel with a 19 mm
        // fin gives 12, and a 12+10 fin behind a 15 mm panel gives 10.
        double thickness;
    } cases[] = {
        {{{Field::t1, "12"}, {Field::finT1, "19"}}, 12},
        {{{Field::t1, "19"}, {Field::finT1, "15"}}, 15},
        {{{Field::panelKind, "中空玻璃"},
          {Field::t1, "10"},
          {Field::t2, "8"},
          {Field::finT1, "15"}},
         8},
        {{{Field::panelKind, "夹层玻璃"},
          {Field::t1, "12"},
          {Field::t2, "19"},
          {Field::finT1, "19"}},
         12},
        {{{Field::t1, "15"},
          {Field::finKind, "夹层玻璃"},
          {Field::finT1, "12"},
          {Field::finT2, "10"}},
         10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basis2021::standingGlassThickness(readCase(c.fields)), c.thickness);
    }
}

TEST(SupportHeight, VerdictAndRatio) {
    struct Case {
        double thickness, b;
        bool passes;
        // The ratio is b over the allowed height, 5.5/5 = 1.1. The 8 mm row has no allowed height
        // and shows 3/4 = 0.75 yet fails, so the verdict cannot be read from the ratio alone.
        double ratio;
    } cases[] = {
        {10, 4, true, 1},
        {10, 4.01, false, 4.01 / 4},
        {15, 5, true, 1},
        {15, 5.5, false, 1.1},
        {19, 6, true, 1},
        {19, 3, true, 0.5},
        // Under 10 mm the table does not cover standing glass: it fails at any height.
        {8, 3, false, 0.75},
    };
    for (const Case& c : cases) {
        basis2021::SupportHeight s{c.thickness, basis2021::allowedStandingHeight(c.thickness), c.b};
        CheckRecord r = s.record();
        EXPECT_EQ(checkKey(r.id), "support_height");
        EXPECT_EQ(r.passes(), c.passes) << c.thickness << " mm, " << c.b << " m";
        EXPECT_DOUBLE_EQ(r.ratio, c.ratio) << c.thickness << " mm, " << c.b << " m";
    }
}

TEST(Sealant2021, JointWidthByFinStyleAndPanelKind) {
    struct Case {
        std::map<Field, std::string> fields;
        // A joint on the fin is as wide as the fin's plies together, 10+12 = 22. A flush joint is
        // as wide as the panel: a laminate counts whole, 8+6 = 14, but the insulating unit of 10
        // and 8 counts only 8.
        double tj;
        bool flush;
    } cases[] = {
        {{{Field::finStyle, "骑缝或后置式"}, {Field::finT1, "15"}}, 15, false},
        {{{Field::finStyle, "骑缝或后置式"},
          {Field::finKind, "夹层玻璃"},
          {Field::finT1, "10"},
          {Field::finT2, "12"}},
         22,
         false},
        {{{Field::finStyle, "平齐或突出式"}, {Field::t1, "12"}}, 12, true},
        {{{Field::finStyle, "平齐或突出式"},
          {Field::panelKind, "夹层玻璃"},
          {Field::t1, "8"},
          {Field::t2, "6"}},
         14,
         true},
        {{{Field::finStyle, "平齐或突出式"},
          {Field::panelKind, "中空玻璃"},
          {Field::t1, "10"},
          {Field::t2, "8"}},
         8,
         true},
    };
    for (const Case& c : cases) {
        DesignInput input = readCase(c.fields);
        basis2021::SealantJoint s = basis2021::sealantJoint(input, 2.0);
        EXPECT_EQ(s.tj, c.tj);
        EXPECT_EQ(s.flush, c.flush) << c.tj;
        // The line load q a in N/mm, on one joint of the fin or two of the panel glass.
        double line = 2.0 * input.a;
        // kN/m² times metres is already N/mm, so no factor is needed. The width a is read back
        // from the input because the cases do not set it.
        EXPECT_NEAR(s.f, c.flush ? line / (2 * c.tj) : line / c.tj, 1e-12);
    }
}

TEST(Sealant2021, StressEqualToF1Passes) {
    basis2021::SealantJoint s;
    // Only the stress is set; the limit of 0.2 comes with the joint itself. Equality passes and
    // the next double above it fails.
    s.f = 0.2;
    EXPECT_TRUE(s.record().passes());
    EXPECT_EQ(s.record().capacity, 0.2);
    s.f = std::nextafter(0.2, 1.0);
    EXPECT_FALSE(s.record().passes());
}

} // namespace
} // namespace glassfin
