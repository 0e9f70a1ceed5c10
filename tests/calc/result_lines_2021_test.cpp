/*
 * Pins how 2021-basis check records become the lines a user reads. A record carries an id, two
 * values and their ratio; resultLine turns it into text plus the fails and advisory flags, and
 * resultLines puts a whole set in display order. The first test goes through the wordings one
 * record at a time, and the next two cover extreme numbers and ordering. The last runs a real case
 * through panel, fin sizing and fin checks, each step needing the result of the one before.
 */
#include "calc/basis2021/result_lines.h"

#include "calc/basis2021/calculation.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/support_height.h"
#include "calc/checks/case_verdict.h"

#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <limits>

namespace glassfin {
namespace {

// The two values are passed so that the first over the second gives the ratio, and above 1 means
// not met. For a maximum that is actual then limit: 12.34/84 = 0.147. For a minimum it is required
// then actual: 10 mm wanted and 8 mm present give 10/8 = 1.25. The text still names the actual
// value first, so minimum checks print their pair the other way round.
TEST(ResultLabels, OneLinePerRecord) {
    struct Case {
        CheckRecord record;
        std::string text;
        bool fails, advisory;
    } cases[] = {
        {checkRecord(CheckId::panelStrength, "", 12.34, 84),
         "σ=12.34N/mm²≤fg=84N/mm²  比值0.147 大片玻璃强度满足", false, false},
        {checkRecord(CheckId::panelStrengthOuter, "", 90.1234, 84),
         "σt1=90.123N/mm²>fg=84N/mm²  比值1.073 大片玻璃外片强度不满足", true, false},
        {checkRecord(CheckId::panelStrengthInner, "", 72, 72),
         "σt2=72N/mm²≤fg=72N/mm²  比值1 大片玻璃内片强度满足", false, false},
        {checkRecord(CheckId::panelDeflection, "", 5.2792, 20),
         "df=5.279mm≤df,lim=20mm  比值0.264 大片玻璃挠度满足", false, false},
        {advisoryRecord(CheckId::panelThickness, "", 10, 8),
         "t=8mm<10mm  比值1.25 大片玻璃厚度不宜小于10mm", false, true},
        {advisoryRecord(CheckId::panelThickness, "", 10, 12),
         "t=12mm≥10mm  比值0.833 大片玻璃厚度满足", false, true},
        {checkRecord(CheckId::laminatedPly, "", 8, 6),
         "t=6mm<8mm  比值1.333 夹层玻璃单片厚度不满足", true, false},
        {checkRecord(CheckId::finStrength, "", 26.72136, 50.4),
         "σ=26.721N/mm²≤fg=50.4N/mm²  比值0.53 玻璃肋强度满足", false, false},
        {checkRecord(CheckId::finMinDepth, "", 100, 120),
         "Lbxz=120mm≥100mm  比值0.833 玻璃肋最小截面高度满足", false, false},
        {checkRecord(CheckId::finDeflection, "", 15.5, 15),
         "df1=15.5mm>df,lim1=15mm  比值1.033 玻璃肋挠度不满足", true, false},
        {basis2021::finStability(6).record(), "b=6m≤12m  比值0.5 玻璃肋平面外稳定无需验算", false,
         false},
        {basis2021::finStability(10).record(), "玻璃肋平面外稳定未验算(设计人未给出所需参数)",
         false, true},
        {basis2021::finStability(13).record(), "b=13m>12m  比值1.083 玻璃肋平面外稳定未验算,不满足",
         true, false},
        // Computed: counted above 12 m, advisory to it.
        {checkRecord(CheckId::finBuckling, "", 75.135, 46.083),
         "MEd=75.135kN·m>MRd=46.083kN·m  比值1.63 玻璃肋平面外稳定不满足", true, false},
        {advisoryRecord(CheckId::finBucklingAdvised, "", 75.135, 46.083),
         "MEd=75.135kN·m>MRd=46.083kN·m  比值1.63 玻璃肋平面外稳定不满足(建议性,不计入结论)", false,
         true},
        {advisoryRecord(CheckId::finBucklingAdvised, "", 20, 46.083),
         "MEd=20kN·m≤MRd=46.083kN·m  比值0.434 玻璃肋平面外稳定满足", false, true},
        {basis2021::SupportHeight{12, 4, 4.5}.record(),
         "b=4.5m>4m  比值1.125 落地式玻璃高度不满足,应采用吊挂式", true, false},
        // Under 10 mm the height table does not apply: no "≤" that reads as a pass.
        {basis2021::SupportHeight{8, std::nullopt, 3}.record(),
         "b=3m  比值0.75 落地式玻璃高度不满足,玻璃厚度小于10mm,表7.1.1未作规定,应采用吊挂式", true,
         false},
        {checkRecord(CheckId::sealant, "", 0.2, 0.2), "f=0.2N/mm²≤f1=0.2N/mm²  比值1 胶缝强度满足",
         false, false},
    };
    for (const Case& c : cases) {
        ResultLine line = basis2021::resultLine(c.record);
        EXPECT_EQ(line.text, c.text);
        // The flag cannot be worked out from the ratio alone. An 8 mm pane standing 3 m high fails
        // at 0.75, because no height is tabulated for it, while an advisory thickness at 1.25 does
        // not count as a failure.
        EXPECT_EQ(line.fails, c.fails) << c.text;
        // A record stays advisory when it is met, as with 12 mm against 10 mm, so the flag tells
        // the kind of check and not its outcome.
        EXPECT_EQ(line.advisory, c.advisory) << c.text;
        EXPECT_EQ(line.id, c.record.id);
    }
}

// 1e300/1e-300 exceeds the range of a double and becomes infinity, so the line says the ratio is
// out of range in place of a number, and the check still fails. The tiny limit itself prints as 0.
TEST(ResultLabels, NoNonFiniteNumberIsWritten) {
    CheckRecord r = checkRecord(CheckId::panelDeflection, "", 1e300, 1e-300);
    ResultLine line = basis2021::resultLine(r);
    EXPECT_EQ(line.text, "df=1E+300mm>df,lim=0mm  比值超出数值范围 大片玻璃挠度不满足");
    EXPECT_TRUE(line.fails);
    // 0/0 gives a NaN ratio. Only the absence of "nan" from the text is required here, not a
    // particular verdict.
    CheckRecord nan = checkRecord(CheckId::sealant, "", 0, 0);
    EXPECT_EQ(basis2021::resultLine(nan).text.find("nan"), std::string::npos);
}

// The ratios are 42/84 = 0.5, 10/8 = 1.25 for the advisory record, and 24/20 = 1.2. Only the
// governing record moves to the front; the others keep the order they were given in, so strength
// stays ahead of thickness.
TEST(ResultLabels, GoverningCheckComesFirst) {
    std::vector<CheckRecord> records{
        checkRecord(CheckId::panelStrength, "", 42, 84),
        advisoryRecord(CheckId::panelThickness, "", 10, 8),
        checkRecord(CheckId::panelDeflection, "", 24, 20),
    };
    auto lines = basis2021::resultLines(records);
    ASSERT_EQ(lines.size(), 3u);
    // The failing check governs, though the advisory one has the higher ratio.
    EXPECT_EQ(checkKey(lines[0].id), "panel_deflection");
    EXPECT_EQ(checkKey(lines[1].id), "panel_strength");
    EXPECT_EQ(checkKey(lines[2].id), "panel_thickness");
    // One text, the lines one below the other, each line's own text found again in it.
    EXPECT_EQ(lines.text(), basis2021::resultLine(records[2]).text + "\n" +
                                basis2021::resultLine(records[0]).text + "\n" +
                                basis2021::resultLine(records[1]).text);
    EXPECT_EQ(lines.textOf(lines[1]), basis2021::resultLine(records[0]).text);
    EXPECT_TRUE(lines[0].fails);
    EXPECT_TRUE(lines[2].advisory);

    // With everything passing, the highest ratio of the checks governs, not the advisory.
    records[2] = checkRecord(CheckId::panelDeflection, "", 12, 20);
    lines = basis2021::resultLines(records);
    // Deflection is now 12/20 = 0.6 against 0.5 for strength, so it leads although nothing fails
    // and the advisory record still has 1.25.
    EXPECT_EQ(checkKey(lines[0].id), "panel_deflection");
    EXPECT_EQ(checkKey(lines[1].id), "panel_strength");
    EXPECT_TRUE(basis2021::resultLines(std::span<const CheckRecord>{}).empty());
}

TEST(ResultLabels, TwoGroupsOfACase) {
    DesignInput input = testing::readCase({{Field::t1, "12"}, {Field::finT1, "15"}});
    // Stops here if reading the case has already recorded a failure, so that later steps do not
    // run on a half-read input.
    ASSERT_FALSE(HasFailure());
    Inputs2021 inputs{WindZone::wall, Support::standing, 0.20, "0.20g"};
    // Each step returns either its result or a stop. std::get throws if it holds the stop, which
    // fails the test at the step concerned.
    auto panel =
        std::get<basis2021::Panel>(basis2021::calculatePanel(testing::withInputs(input, inputs)));
    auto sizing = std::get<basis2021::FinSizing>(basis2021::finSizing(input, panel));
    // 95 mm: above hrReq, below the 100 mm minimum.
    auto checks = std::get<basis2021::FinChecks>(
        basis2021::finChecks(testing::withInputs(input, inputs), panel, sizing, 95));
    basis2021::ResultLabels lines =
        basis2021::resultLines(checks.panelRecords(), checks.finAndSealantRecords());
    ASSERT_EQ(lines.panel.size(), 4u);
    ASSERT_EQ(lines.finAndSealant.size(), 12u);
    // The failing minimum depth governs, then the others in their order.
    EXPECT_LT(sizing.hrReq, 95);
    // A depth of 95 mm gives fin_min_depth a ratio of 100/95, about 1.05, so it is lifted above
    // fin_strength, which would otherwise come first. The fin and sealant records are ordered as a
    // group of their own, apart from the panel records.
    EXPECT_EQ(testing::idsOf(lines.finAndSealant),
              (std::vector<std::string_view>{
                  "fin_min_depth", "fin_strength", "fin_min_thickness", "fin_deflection",
                  "fin_stability", "support_height", "sealant", "sealant_width_min",
                  "sealant_thickness_min", "sealant_movement", "face_gap", "channel_gap"}));
    EXPECT_TRUE(lines.finAndSealant[0].fails);
    EXPECT_FALSE(lines.finAndSealant[1].fails);
    // The first line and the case verdict must name the same governing check; if the two rules
    // drifted apart, the report would contradict itself.
    EXPECT_EQ(lines.panel[0].id, caseVerdict(checks.panelRecords()).governing->id);
}

} // namespace
} // namespace glassfin
