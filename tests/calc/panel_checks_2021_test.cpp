/*
 * Pins the JGJ102-2003 panel checks to hand-worked numbers: glass strengths, pane stresses,
 * deflection, minimum thicknesses and the reduction factor η. Most cases go the full way: readCase
 * turns a map of fields into a DesignInput, withInputs joins it to the site's inputs, and
 * calculatePanel returns a variant from which the Panel is taken. The boundary tests skip that
 * path and fill a PanelStrength or PanelDeflection directly, so that demand can be set exactly at
 * the capacity. The PanelRules tests call the formulas alone, mostly comparing with exact
 * equality.
 */
#include "calc/basis2021/calculation.h"
#include "calc/codes/panel_rules.h"

#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

using testing::beijing;
using testing::idsOf;
using testing::insulatingWall;
using testing::laminatedWall;
using testing::readCase;
using testing::singleFloatWall;
using testing::singleTemperedWall;
using testing::withInputs;

TEST(GlassStrength2021, FaceAndEdgeValuesAtTheBandEdges) {
    struct Case {
        double t;
        double temperedFace, floatFace, temperedEdge, floatEdge;
    } cases[] = {
        {5, 84, 28, 58.8, 19.5},  {12, 84, 28, 58.8, 19.5}, {12.5, 72, 24, 50.4, 17.0},
        {15, 72, 24, 50.4, 17.0}, {19, 72, 24, 50.4, 17.0}, {19.5, 72, 24, 50.4, 17.0},
        {20, 59, 20, 41.3, 14.0}, {25, 59, 20, 41.3, 14.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(basis2021::faceStrength(basis2021::Glass::tempered, c.t), c.temperedFace);
        EXPECT_EQ(basis2021::faceStrength(basis2021::Glass::floatGlass, c.t), c.floatFace);
        // Edge values are table entries, not a factor on the face value: 0.7 × 84 gives the
        // tempered 58.8, but 0.7 × 28 would give 19.6 where the float edge is 19.5.
        EXPECT_EQ(basis2021::edgeStrength(basis2021::Glass::tempered, c.t), c.temperedEdge);
        EXPECT_EQ(basis2021::edgeStrength(basis2021::Glass::floatGlass, c.t), c.floatEdge);
    }
    EXPECT_EQ(basis2021::glassOfKind("钢化玻璃"), basis2021::Glass::tempered);
    EXPECT_EQ(basis2021::glassOfKind("浮法玻璃"), basis2021::Glass::floatGlass);
    // Laminated glass has no strength of its own, its plies' kind being a separate field. The
    // semi-tempered name contains the tempered one as a substring, so a partial match would
    // wrongly accept it.
    EXPECT_FALSE(basis2021::glassOfKind("夹层玻璃"));
    EXPECT_FALSE(basis2021::glassOfKind("半钢化玻璃"));
}

// Expected values of one pane, the outer first. θ here comes from wk + 0.5 qEk, whereas the
// deflection's θ takes wk alone: for the 10 mm pane 1.224 + 0.1024 = 1.3264, and 3.820032 /
// 3.52512 = 1.3264 / 1.224.
struct PaneExpectation {
    double theta, eta, sigma, fg;
};

// One panel with its expected results. In the laminated case each ply's load goes with t³ and θ
// divides by t⁴, so θ goes with 1/t: the 6 mm ply has the larger θ (24.84 against 18.63) yet the
// smaller stress.
struct PanelCase {
    const char* name;
    std::map<Field, std::string> fields;
    Inputs2021 inputs;
    std::vector<PaneExpectation> panes;
    // The deflection is one result for the whole panel, worked on te. For 8 + 6 mm, te is the cube
    // root of 728, about 8.996, and D = 72000 × 728 / (12 × 0.96) = 4.55e6; the insulating case
    // also reduces its root by a factor.
    double te, D, deflectionTheta, deflectionEta, df, dfLim;
};

// Worked by hand from the formulas of JGJ102-2003 6.1.2-6.1.5, one case per panel kind.
const PanelCase panelCases[] = {
    {"single tempered 10 mm, B at 10 m, 0.20g",
     singleTemperedWall.fields,
     singleTemperedWall.inputs,
     // wk = 1.7 × 1.2 × 0.6 = 1.224, qEk = 0.2048; θ below 5 leaves η = 1.
     {{3.820032, 1, 21.377088, 84}},
     10,
     6.25e6,
     3.52512,
     1,
     5.279219712,
     20},
    {"single float 12 mm, D at 20 m, intensity 6",
     singleFloatWall.fields,
     singleFloatWall.inputs,
     // wk 2.40 × 1.2 × 0.51 × 0.35 = 0.514 is raised to 1.0.
     {{11.045953360768177, 0.9558161865569272, 30.725667133058973, 28}},
     12,
     10.8e6,
     10.71673525377229,
     0.9571330589849109,
     18.433673728598283,
     2000.0 / 60},
    {"laminated 8 + 6 mm, C at 30 m, corner zone, 0.10g",
     laminatedWall.fields,
     laminatedWall.inputs,
     // Shares t³/(8³ + 6³): 512/728 and 216/728 of wk and qEk.
     {{18.62894917582418, 0.9254842032967033, 39.599780813156634, 84},
      {24.83859890109891, 0.9006456043956044, 28.902736857112675, 84}},
     8.995882890550828,
     4.55e6,
     15.797061635027035,
     0.9368117534598919,
     19.937388333434026,
     25},
    {"insulating 10 + 8 mm, B at 30 m, 0.20g",
     insulatingWall.fields,
     insulatingWall.inputs,
     // The outer pane takes 1.1 × its wind share; each pane its own weight's qEk.
     {{6.8392381425581075, 0.9852860948595351, 24.088725031471917, 84},
      {8.359929707452395, 0.9731205623403808, 18.53335168202354, 84}},
     10.903707741802615,
     8102193.75,
     5.950584841553116,
     0.992395321267575,
     9.643049440728841,
     25},
};

TEST(PanelChecks2021, StrengthAndDeflectionOfEachPanelKind) {
    for (const PanelCase& c : panelCases) {
        SCOPED_TRACE(c.name);
        DesignInput input = readCase(c.fields);
        auto result = basis2021::calculatePanel(withInputs(input, c.inputs));
        // Stops the test here, since std::get on another alternative would throw and hide which
        // case went wrong.
        ASSERT_TRUE(std::holds_alternative<basis2021::Panel>(result));
        const basis2021::Panel& p = std::get<basis2021::Panel>(result);
        auto panes = p.strength.loadedPanes();
        // Must be an ASSERT: the loop below indexes the expected panes by the actual count.
        ASSERT_EQ(panes.size(), c.panes.size());
        for (std::size_t i = 0; i < panes.size(); ++i) {
            EXPECT_NEAR(panes[i].theta, c.panes[i].theta, 1e-9);
            EXPECT_NEAR(panes[i].eta, c.panes[i].eta, 1e-12);
            EXPECT_NEAR(panes[i].sigma, c.panes[i].sigma, 1e-9);
            EXPECT_EQ(panes[i].fg, c.panes[i].fg);
        }
        EXPECT_NEAR(p.deflection.te, c.te, 1e-12);
        // D is of the order of 1e7, so an absolute 1e-3 is still about ten significant digits.
        EXPECT_NEAR(p.deflection.D, c.D, 1e-3);
        EXPECT_NEAR(p.deflection.theta, c.deflectionTheta, 1e-9);
        EXPECT_NEAR(p.deflection.eta, c.deflectionEta, 1e-12);
        EXPECT_NEAR(p.deflection.df, c.df, 1e-9);
        EXPECT_NEAR(p.deflection.dfLim, c.dfLim, 1e-12);
    }
}

TEST(PanelChecks2021, EachPaneAgainstItsOwnStrength) {
    struct Case {
        std::map<Field, std::string> fields;
        double outerFg, innerFg;
    } cases[] = {
        // A 12 mm outer pane keeps 84; a 15 mm inner pane falls into the 72 band.
        {{{Field::panelKind, "中空玻璃"},
          {Field::t1, "12"},
          {Field::t2, "15"},
          {Field::terrain, "B类地区"}},
         84,
         72},
        // Float plies keep the float values.
        {{{Field::panelKind, "夹层玻璃"},
          {Field::panelPlyKind, "浮法玻璃"},
          {Field::t1, "10"},
          {Field::t2, "20"}},
         28,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.at(Field::panelKind));
        // Held by value, because the variant it comes from is a temporary.
        basis2021::Panel p = std::get<basis2021::Panel>(
            basis2021::calculatePanel(withInputs(readCase(c.fields), beijing)));
        EXPECT_EQ(p.strength.panes[0].fg, c.outerFg);
        EXPECT_EQ(p.strength.panes[1].fg, c.innerFg);
    }
}

// Whole lists are compared, so a missing, extra or reordered record fails. Two-pane panels split
// the strength into outer and inner records, and the record peculiar to the kind stands before the
// wind tunnel's.
TEST(PanelChecks2021, RecordsOfEachPanelKind) {
    struct Case {
        std::map<Field, std::string> fields;
        std::vector<std::string_view> ids;
    } cases[] = {
        {{{Field::t1, "12"}},
         {"panel_strength", "panel_deflection", "panel_thickness", "wind_tunnel"}},
        {{{Field::panelKind, "中空玻璃"}, {Field::t1, "10"}, {Field::t2, "8"}},
         {"panel_strength_outer", "panel_strength_inner", "panel_deflection", "panel_thickness",
          "ig_seal_width", "wind_tunnel"}},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t1, "10"}, {Field::t2, "8"}},
         {"panel_strength_outer", "panel_strength_inner", "panel_deflection", "panel_thickness",
          "laminated_ply", "wind_tunnel"}},
    };
    for (const Case& c : cases) {
        auto result = basis2021::calculatePanel(withInputs(readCase(c.fields), beijing));
        EXPECT_EQ(idsOf(std::get<basis2021::Panel>(result).records), c.ids);
    }
}

TEST(PanelChecks2021, DemandEqualToCapacityPasses) {
    basis2021::PanelStrength strength;
    strength.panes[0].sigma = 84;
    strength.panes[0].fg = 84;
    std::vector<CheckRecord> records;
    strength.appendRecords(records);
    // Only the first pane is filled, so a single record under the undivided name is expected.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].passes());
    EXPECT_EQ(records[0].ratio, 1);
    EXPECT_EQ(records[0].clause, "JGJ102-2003 6.1.2");
    EXPECT_EQ(records[0].what, "大片玻璃强度");

    // The next double above 84 is the smallest possible excess, which shows that the comparison
    // has no tolerance.
    strength.panes[0].sigma = std::nextafter(84.0, 100.0);
    // appendRecords adds to the list; without clearing it, records[0] would still be the passing
    // record from above.
    records.clear();
    strength.appendRecords(records);
    EXPECT_FALSE(records[0].passes());

    basis2021::PanelDeflection deflection;
    deflection.df = 20;
    deflection.dfLim = 20;
    EXPECT_TRUE(deflection.record().passes());
    deflection.df = std::nextafter(20.0, 21.0);
    EXPECT_FALSE(deflection.record().passes());
}

// Two limits act on the thinnest pane: 10 mm for the panel, as advice, and 8 mm for a laminated
// ply, which counts. Laminated 12 + 8 thus misses the first at 10/8 = 1.25 and meets the second at
// 8/8 = 1.
TEST(PanelChecks2021, MinimumThicknesses) {
    struct Case {
        std::map<Field, std::string> fields;
        double thinnest;
        bool thicknessPasses;
        // Empty where no ply record may appear, which also sets the expected number of records.
        std::optional<bool> plyPasses;
    } cases[] = {
        {{{Field::t1, "10"}}, 10, true, std::nullopt},
        {{{Field::t1, "9.9"}}, 9.9, false, std::nullopt},
        // The thinnest pane counts, for insulating glass too; only laminated glass has plies.
        {{{Field::panelKind, "中空玻璃"}, {Field::t1, "12"}, {Field::t2, "8"}},
         8,
         false,
         std::nullopt},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t1, "12"}, {Field::t2, "8"}}, 8, false, true},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t1, "7.9"}, {Field::t2, "12"}},
         7.9,
         false,
         false},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t1, "10"}, {Field::t2, "10"}}, 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thinnest);
        std::vector<CheckRecord> records;
        basis2021::appendPanelMinimums(readCase(c.fields), records);
        ASSERT_EQ(records.size(), c.plyPasses ? 2u : 1u);
        EXPECT_EQ(checkKey(records[0].id), "panel_thickness");
        EXPECT_TRUE(records[0].advisory());
        EXPECT_EQ(records[0].passes(), c.thicknessPasses);
        EXPECT_DOUBLE_EQ(records[0].ratio, 10 / c.thinnest);
        // An advisory record never fails the case.
        EXPECT_EQ(allPass(std::span(records).first(1)), true);
        if (c.plyPasses) {
            EXPECT_EQ(checkKey(records[1].id), "laminated_ply");
            EXPECT_FALSE(records[1].advisory());
            EXPECT_EQ(records[1].passes(), *c.plyPasses);
            EXPECT_DOUBLE_EQ(records[1].ratio, 8 / c.thinnest);
        }
    }
}

TEST(PanelRules, FormulasEvaluateAsTheEngineAlwaysHas) {
    // The shared rules must not move the outputs of either basis by a bit.
    struct Case {
        double t1, t2;
        bool laminated;
    } cases[] = {{8, 8, true}, {6.38, 8, true}, {10, 8, false}, {12.76, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t1);
        // The same operations in the same order as the engine's: std::cbrt or a regrouped product
        // may differ in the last bit and fail the exact comparison.
        double root = std::pow(std::pow(c.t1, 3) + std::pow(c.t2, 3), 1.0 / 3.0);
        EXPECT_EQ(equivalentThickness(c.t1, c.t2, c.laminated),
                  c.laminated ? root : insulatingThicknessFactor * root);
        double te = equivalentThickness(c.t1, c.t2, c.laminated);
        EXPECT_EQ(basis2021::flexuralRigidity(te),
                  elasticModulus * (te * te * te) / (12 * (1 - 0.2 * 0.2)));
    }
    double q = 1.7481, a = 1.7, eta = 0.7469, t = 6.38;
    // q / 1000 turns kN/m² into N/mm² and 1000 × a turns metres into millimetres, so the stress is
    // in N/mm².
    EXPECT_EQ(basis2021::paneStress(q, a, eta, t),
              6 * momentCoefficient * (q / 1000) * ((1000 * a) * (1000 * a)) * eta / (t * t));
}

// η is linear between rows and constant outside them: 7.5 lies midway between 5 (1) and 10 (0.96),
// giving 0.98, and beyond 400 it stays at 0.5.
TEST(PanelRules, ReductionFactorAtTheRowsAndBetween) {
    struct Case {
        double theta, eta;
    } cases[] = {
        {0, 1},      {5, 1},        {7.5, 0.98}, {10, 0.96}, {130, 0.65 - 10 * (0.04 / 30)},
        {350, 0.51}, {399, 0.5002}, {400, 0.5},  {1e4, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        EXPECT_NEAR(reductionFactor(c.theta), c.eta, 1e-12);
    }
    // A NaN θ yields the table's end value, not NaN.
    EXPECT_EQ(reductionFactor(std::nan("")), 0.5);
}

// A θ on a row uses the interval ending there: 150 is printed from 120 to 150 and gives 0.61.
// Outside the sloping range the formula is the constant itself and there is no line of values.
TEST(PanelRules, TheWorkingOfEtaGivesItsResult) {
    // The interpolation printed is between the rows about θ, and gives the η the engine uses.
    struct Case {
        double theta;
        const char* formula;
        const char* withValues;
    } cases[] = {
        {12.532, "0.96-(θ-10)(0.96-0.92)/(20-10)", "0.96-(12.532-10)×(0.96-0.92)/(20-10)"},
        {150, "0.65-(θ-120)(0.65-0.61)/(150-120)", "0.65-(150.000-120)×(0.65-0.61)/(150-120)"},
        {3, "1.000", ""},
        {450, "0.500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        Working w = reductionWorking({"η"}, {"θ"}, c.theta);
        EXPECT_EQ(plainText(w.formula), c.formula);
        EXPECT_EQ(plainText(w.withValues), c.withValues);
        // Exact equality keeps the printed working from drifting away from the η used in the
        // checks.
        EXPECT_EQ(w.value, reductionFactor(c.theta));
    }
}

} // namespace
} // namespace glassfin
