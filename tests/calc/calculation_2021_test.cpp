#include "calc/basis2021/calculation.h"

#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <limits>

namespace glassfin {
namespace {

using testing::beijing;
using testing::idsOf;
using testing::insulatingWall;
using testing::laminatedWall;
using testing::readCase;
using testing::run2021;
using testing::singleFloatWall;
using testing::singleTemperedWall;
using testing::withInputs;

struct FinCase {
    const char* name;
    std::map<Field, std::string> fields;
    Inputs2021 inputs;
    double hr;
    double lt, fg, hrReq, offered, sigma, df1, dfLim1, f;
};

// Worked by hand from JGJ102-2003 7.3 and 7.4.2 on the panel cases of the panel test; hrReq and
// σ carry the fin's own seismic load (5.3.6) at the offered and the chosen depth.
const FinCase finCases[] = {
    {"single tempered fin 15 mm on a single pane, 骑缝",
     singleTemperedWall.with({{Field::finT1, "15"}}), singleTemperedWall.inputs, 200, 15, 50.4,
     146.59354887384563, 147, 27.2052, 2.1515625, 15, 0.1583488},
    {"laminated double fin 10 + 12 mm on laminated glass, 平齐",
     laminatedWall.with({{Field::finKind, "夹层玻璃"},
                         {Field::finT1, "10"},
                         {Field::finT2, "12"},
                         {Field::finType, "双肋"},
                         {Field::finStyle, "平齐或突出式"}}),
     laminatedWall.inputs, 180, 22, 58.8, 114.62733124628542, 115, 23.98539927272727, 12.54, 18,
     0.12361028571428571},
    {"laminated double fin 10 + 10 mm on insulating glass, 平齐",
     insulatingWall.with({{Field::finKind, "夹层玻璃"},
                          {Field::finT1, "10"},
                          {Field::finT2, "10"},
                          {Field::finType, "双肋"},
                          {Field::finStyle, "平齐或突出式"}}),
     insulatingWall.inputs, 250, 20, 58.8, 75.89455145067669, 100, 5.567627597857365,
     0.8268517514413095, 12, 0.1924154194826883},
    {"single float fin 19 mm on float glass, 骑缝",
     singleFloatWall.with({{Field::finKind, "浮法玻璃"}, {Field::finT1, "19"}}),
     singleFloatWall.inputs, 300, 19, 17, 212.12247177999723, 213, 8.5154736842105248,
     0.3304914243556422, 12.5, 0.1624218947368421},
};

TEST(Calculation2021, FinAndSealantOfEachFinKindAndType) {
    for (const FinCase& c : finCases) {
        SCOPED_TRACE(c.name);
        auto r = run2021(c.fields, c.inputs, c.hr);
        EXPECT_EQ(r->sizing.lt, c.lt);
        EXPECT_EQ(r->sizing.fg, c.fg);
        EXPECT_NEAR(r->sizing.hrReq, c.hrReq, 1e-9);
        EXPECT_EQ(r->sizing.offeredWidth, c.offered);
        EXPECT_NEAR(r->checks.strength.sigma, c.sigma, 1e-9);
        EXPECT_NEAR(r->checks.deflection.df1, c.df1, 1e-9);
        EXPECT_EQ(r->checks.deflection.dfLim1, c.dfLim1);
        EXPECT_NEAR(r->checks.sealant.f, c.f, 1e-12);
    }
}

TEST(Calculation2021, RecordsRunPanelThenFinThenSealant) {
    std::map<Field, std::string> fields{
        {Field::panelKind, "夹层玻璃"}, {Field::t1, "10"}, {Field::t2, "10"}, {Field::finT1, "15"}};
    auto hung = run2021(fields, beijing, 200);
    using Ids = std::vector<std::string_view>;
    Ids panelIds{"panel_strength_outer", "panel_strength_inner", "panel_deflection",
                 "panel_thickness",      "laminated_ply",        "wind_tunnel"};
    Ids finIds{"fin_strength",     "fin_min_depth", "fin_min_thickness", "fin_deflection",
               "fin_stability",    "sealant",       "sealant_width_min", "sealant_thickness_min",
               "sealant_movement", "clamp_panel",   "clamp_fin",         "face_gap",
               "channel_gap",      "bottom_gap"};
    EXPECT_EQ(idsOf(hung->checks.panelRecords()), panelIds);
    EXPECT_EQ(idsOf(hung->checks.finAndSealantRecords()), finIds);
    EXPECT_EQ(idsOf(hung->panel.records), panelIds);
    EXPECT_EQ(hung->checks.records.size(), panelIds.size() + finIds.size());

    Inputs2021 standing = beijing;
    standing.support = Support::standing;
    auto stands = run2021(fields, standing, 200);
    EXPECT_EQ(idsOf(stands->checks.finAndSealantRecords()),
              (Ids{"fin_strength", "fin_min_depth", "fin_min_thickness", "fin_deflection",
                   "fin_stability", "support_height", "sealant", "sealant_width_min",
                   "sealant_thickness_min", "sealant_movement", "face_gap", "channel_gap"}));
    ASSERT_TRUE(stands->checks.supportHeight);
    // 10 mm plies against a 15 mm fin: 4 m allowed for the 1.5 m glass.
    EXPECT_EQ(stands->checks.supportHeight->allowedHeight, 4);
    EXPECT_TRUE(allPass(stands->checks.records));
}

TEST(Calculation2021, ClausesOfTheRecords) {
    Inputs2021 standing = beijing;
    standing.support = Support::standing;
    auto c = run2021({{Field::finT1, "15"}}, standing, 200);
    struct Expected {
        std::string_view id, what, clause;
    } expected[] = {
        {"panel_strength", "大片玻璃强度", "JGJ102-2003 6.1.2"},
        {"panel_deflection", "大片玻璃挠度", "JGJ102-2003 7.2.3"},
        {"panel_thickness", "大片玻璃厚度", "JGJ102-2003 7.2.1"},
        {"wind_tunnel", "风洞试验高度", "JGJ102-2003 5.3.3"},
        {"fin_strength", "玻璃肋强度", "JGJ102-2003 7.3.2"},
        {"fin_min_depth", "玻璃肋最小截面高度", "JGJ102-2003 7.3.1"},
        {"fin_min_thickness", "玻璃肋最小截面厚度", "JGJ102-2003 7.3.1"},
        {"fin_deflection", "玻璃肋挠度", "JGJ102-2003 7.3.3"},
        {"fin_stability", "玻璃肋平面外稳定", "JGJ102-2003 7.3.7"},
        {"support_height", "落地式玻璃高度", "JGJ102-2003 7.1.1"},
        {"sealant", "胶缝强度", "JGJ102-2003 7.4.2"},
        {"sealant_width_min", "胶缝最小宽度", "JGJ102-2003 5.6.1"},
        {"sealant_thickness_min", "胶缝最小厚度", "JGJ102-2003 7.4.2"},
        {"sealant_movement", "胶缝变位厚度", "JGJ102-2003 5.6.5"},
        {"face_gap", "板面空隙", "JGJ102-2003 7.1.6"},
        {"channel_gap", "槽壁空隙", "JGJ102-2003 7.1.2"},
    };
    ASSERT_EQ(c->checks.records.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(checkKey(c->checks.records[i].id), expected[i].id);
        EXPECT_EQ(c->checks.records[i].what, expected[i].what);
        EXPECT_EQ(c->checks.records[i].clause, expected[i].clause);
    }
}

TEST(Calculation2021, IntensityNineIsComputedWithItsWarning) {
    auto c = run2021({{Field::intensity, "9"}, {Field::t1, "12"}},
                     {WindZone::wall, Support::hung, 0.40, "0.40g"}, 200);
    EXPECT_EQ(c->panel.seismic.alphaMax, 0.32);
    EXPECT_TRUE(c->panel.seismic.outsideScope);
    EXPECT_TRUE(basis2021::scopeWarning(c->panel.seismic));
    // 5 × 0.32 × 25.6 × 12 / 1000
    EXPECT_NEAR(c->panel.seismic.qEAk, 0.49152, 1e-12);
}

TEST(Calculation2021, EntriesWithoutValuesStopNamingTheField) {
    // Lists are refused as the case is read; an acceleration outside the table is refused
    // by the step that would need its αmax.
    auto stop = std::get<InputStop>(basis2021::calculatePanel(
        withInputs(readCase({}), {WindZone::wall, Support::hung, 0.25, "0.25g"})));
    EXPECT_EQ(
        stop.message.text,
        "输入错误！设计基本地震加速度须为0.05g、0.10g、0.15g、0.20g、0.30g或0.40g,请重新选择!");
    EXPECT_EQ(stop.field, Field::acceleration);
    EXPECT_EQ(stop.kind, StopKind::BadInput);

    struct Case {
        std::map<Field, std::string> fields;
        Field field;
        std::string message;
    } readStops[] = {
        {{{Field::windZone, "墙边区"}},
         Field::windZone,
         "输入错误！风压分区须为墙面区或墙角区,请重新选择!"},
        {{{Field::support, "悬挂式"}},
         Field::support,
         "输入错误！支承方式须为吊挂式或落地式,请重新选择!"},
        {{{Field::acceleration, "0.25g"}},
         Field::acceleration,
         "输入错误！设计基本地震加速度须为0.05g、0.10g、0.15g、0.20g、0.30g或0.40g,请重新选择!"},
        {{{Field::intensity, "7.5"}},
         Field::acceleration,
         "输入错误！设计基本地震加速度须为0.05g、0.10g、0.15g、0.20g、0.30g或0.40g,请重新选择!"},
        // An acceleration the intensity does not have: which of the two was meant is not guessed.
        {{{Field::intensity, "8"}, {Field::acceleration, "0.40g"}},
         Field::acceleration,
         "输入错误！设计基本地震加速度0.40g与抗震设防烈度8度不相符(GB50011-2010附录A),请重新选择!"},
        {{{Field::intensity, "9"}, {Field::acceleration, "0.30g"}},
         Field::acceleration,
         "输入错误！设计基本地震加速度0.30g与抗震设防烈度9度不相符(GB50011-2010附录A),请重新选择!"},
        {{{Field::intensity, "6"}, {Field::acceleration, "0.10g"}},
         Field::acceleration,
         "输入错误！设计基本地震加速度0.10g与抗震设防烈度6度不相符(GB50011-2010附录A),请重新选择!"},
    };
    for (const Case& c : readStops) {
        auto fields = c.fields;
        fields[Field::basis] = "2021";
        DesignInput input;
        auto refused = readPanelPart(testing::CaseFields(fields), false, input);
        ASSERT_TRUE(refused) << c.message;
        EXPECT_EQ(refused->message.text, c.message);
        EXPECT_EQ(refused->field, c.field);
    }
    // Both accelerations of 7度 and 8度 belong to them; below 6度 none is used or shown.
    for (auto [intensity, acceleration] :
         {std::pair{"7", "0.15g"}, {"8", "0.30g"}, {"5", "0.40g"}}) {
        DesignInput input;
        EXPECT_FALSE(readPanelPart(testing::CaseFields({{Field::basis, "2021"},
                                                        {Field::intensity, intensity},
                                                        {Field::acceleration, acceleration}}),
                                   false, input))
            << intensity << " " << acceleration;
        EXPECT_EQ(input.inputs2021.accelerationText.empty(), std::string(intensity) == "5");
    }
    // The 2003 basis reads none of them.
    DesignInput input2003;
    EXPECT_FALSE(
        readPanelPart(testing::CaseFields({{Field::windZone, "墙边区"}}), false, input2003));
}

TEST(Calculation2021, AChosenWidthThatIsNoPositiveNumberStops) {
    DesignInput input = readCase({});
    auto panel = std::get<basis2021::Panel>(basis2021::calculatePanel(withInputs(input, beijing)));
    auto sizing = std::get<basis2021::FinSizing>(basis2021::finSizing(input, panel));
    for (double hr : {0.0, -100.0, std::numeric_limits<double>::quiet_NaN()}) {
        auto result = basis2021::finChecks(withInputs(input, beijing), panel, sizing, hr);
        ASSERT_TRUE(std::holds_alternative<InputStop>(result)) << hr;
        EXPECT_EQ(std::get<InputStop>(result).message.text,
                  "输入错误！玻璃肋宽度必须大于0,请重新输入!");
    }
    auto infinite = basis2021::finChecks(withInputs(input, beijing), panel, sizing,
                                         std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::get<InputStop>(infinite).message.text,
              "计算结果Lbxz超出可计算的数值范围,请检查输入数值!");
    // So thin a fin that σ = fg (hrReq / hr)² overflows.
    auto tiny = basis2021::finChecks(withInputs(input, beijing), panel, sizing, 1e-300);
    ASSERT_TRUE(std::holds_alternative<InputStop>(tiny));
    EXPECT_EQ(std::get<InputStop>(tiny).message.text,
              "计算结果σ超出可计算的数值范围,请检查输入数值!");
}

TEST(Calculation2021, ResultsBeyondTheNumberRangeStop) {
    struct Case {
        std::map<Field, std::string> fields;
        std::string message;
    } cases[] = {
        {{{Field::W0, "1e308"}}, "计算结果Wk超出可计算的数值范围,请检查输入数值!"},
        // A pane of 1e-100 mm: θ and σ overflow.
        {{{Field::t1, "1e-100"}}, "计算结果θ超出可计算的数值范围,请检查输入数值!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto result = basis2021::calculatePanel(withInputs(readCase(c.fields), beijing));
        ASSERT_TRUE(std::holds_alternative<InputStop>(result));
        EXPECT_EQ(std::get<InputStop>(result).message.text, c.message);
    }
}

} // namespace
} // namespace glassfin
