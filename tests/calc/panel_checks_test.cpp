/*
 * Checks the 2003-basis panel calculations: glass strength values, stress reduction, equivalent
 * thickness, deflection and allowable span. Panels are built from field text by the real reader,
 * so each test covers the path from typed fields to results. The numbers are then turned into
 * check records, and the records into Chinese verdict lines. Several tests set the result structs
 * by hand instead, to put a value exactly on or just past its limit. Expected values are worked
 * out again here from the formulas, mostly with the 1200 mm short edge of the start values.
 */
#include "calc/basis2003/allowable_span.h"
#include "calc/basis2003/panel_stiffness.h"
#include "calc/basis2003/panel_strength.h"
#include "calc/basis2003/seismic_action.h"
#include "calc/checks/case_verdict.h"
#include "calc/input/design_input_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

// Holds the start values except for the given fields, so a test that names only t1 still gets a
// complete panel. The reader returns a stop when it rejects input, hence the false expectation. It
// is an EXPECT because an ASSERT cannot be used in a function that returns a value.
DesignInput panel(std::map<Field, std::string> fields) {
    DesignInput input;
    EXPECT_FALSE(readPanelPart(testing::CaseFields(std::move(fields)), false, input));
    return input;
}

// The bands are: below 15 mm, 15 to 19 mm with both ends included, and above 19 mm. The pairs
// 14.9/15 and 19/19.1 pin those edges, so changing a < to a <= in the lookup fails here.
TEST(PanelStrength, StrengthDesignValueBands) {
    struct Case {
        double thickness;
        int tempered, floatGlass;
    } cases[] = {{8, 84, 28},  {12, 84, 28}, {14.9, 84, 28}, {15, 72, 24},
                 {18, 72, 24}, {19, 72, 24}, {19.1, 59, 20}, {25, 59, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(basis2003::strengthDesignValue(true, c.thickness), c.tempered) << c.thickness;
        EXPECT_EQ(basis2003::strengthDesignValue(false, c.thickness), c.floatGlass) << c.thickness;
    }
    // Two-pane panels take the band of the outer pane and the kind of their plies.
    basis2003::SeismicLoad load = basis2003::seismicAction(8, "夹层玻璃", 35, 25, 10, 1, 1.4);
    // 25 mm outside gives 59; the inner 10 mm would have given 84. The next check reuses this load
    // although its panes are 10 + 10, since only fg is read.
    EXPECT_EQ(
        basis2003::panelStrength(
            panel({{Field::panelKind, "夹层玻璃"}, {Field::t1, "25"}, {Field::t2, "10"}}), load)
            .fg,
        59);
    EXPECT_EQ(basis2003::panelStrength(panel({{Field::panelKind, "夹层玻璃"},
                                              {Field::panelPlyKind, "浮法玻璃"},
                                              {Field::t1, "10"},
                                              {Field::t2, "10"}}),
                                       load)
                  .fg,
              28);
}

// Up to θ = 5 the factor stays 1, and from 400 on it stays 0.5. Between table points it is linear:
// 7.5 lies halfway between 5 (1.00) and 10 (0.96), giving 0.98, and 375 lies halfway between 350
// (0.51) and 400 (0.50), giving 0.505.
TEST(PanelStrength, ReductionFactorInterpolatesTheTable) {
    struct Case {
        double theta, eta;
    } cases[] = {{0, 1},      {5, 1},       {7.5, 0.98},   {10, 0.96}, {30, 0.88}, {20, 0.92},
                 {350, 0.51}, {375, 0.505}, {399, 0.5002}, {400, 0.5}, {1000, 0.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(reductionFactor(c.theta), c.eta, 1e-12) << c.theta;
    }
    // An interval holds its upper end: 10 is read from (5, 10], not (10, 20].
    EXPECT_EQ(reductionFactor(10), 1.00 - 5 * ((1.00 - 0.96) / 5));
}

TEST(PanelStrength, TwoPanePanelTakesEtaFromTheOuterPane) {
    DesignInput input =
        panel({{Field::panelKind, "中空玻璃"}, {Field::t1, "10"}, {Field::t2, "8"}});
    basis2003::SeismicLoad load = basis2003::seismicAction(8, input.panelKind, input.t, 10, 8,
                                                           1.256024342416023, 1.758434079382432);
    basis2003::PanelStrength s = basis2003::panelStrength(input, load);
    // θ = a⁴·q1/(t1⁴·E), with a in mm and E = 72000; the division by 1000 takes q1 from kN/m² to
    // N/mm². Here θ is about 4.19, so η is 1.
    double theta = std::pow(1200.0, 4) * *load.q1 / (std::pow(10.0, 4) * 72000) / 1000;
    EXPECT_DOUBLE_EQ(s.theta, theta);
    EXPECT_DOUBLE_EQ(s.eta, reductionFactor(theta));
    // The inner stress uses its own load q2 and its own thickness, 64 being 8² mm², but the η
    // found from the outer pane. With q2 = 0.6766 that is about 11.4 N/mm².
    EXPECT_DOUBLE_EQ(*s.sigmaT2, s.eta * (1200.0 * 1200 * (0.75 * *load.q2 / 1000) / 64));
    // A two-pane panel leaves the single-pane stress empty. Whether sigma or the σt pair is set
    // decides which records strengthChecks makes.
    EXPECT_FALSE(s.sigma);
}

// Gives strengthChecks a chosen set of stresses without running a calculation. An empty argument
// means that stress does not exist: sigma alone yields one record, t1 and t2 together yield two,
// the outer pane first.
basis2003::PanelStrength stresses(std::optional<double> sigma, std::optional<double> t1,
                                  std::optional<double> t2, int fg) {
    basis2003::PanelStrength s;
    s.sigma = sigma;
    s.sigmaT1 = t1;
    s.sigmaT2 = t2;
    s.fg = fg;
    return s;
}

TEST(PanelStrength, VerdictLinesPassAtEquality) {
    auto single = [](double sigma, int fg) {
        return basis2003::strengthLine(
            basis2003::strengthChecks(stresses(sigma, {}, {}, fg)).front());
    };
    EXPECT_EQ(single(84, 84), "  σ=84<=fg=84大片玻璃的强度满足!");
    // The verdict compares the unrounded stress.
    EXPECT_EQ(single(84.0004, 84), "  σ=84>fg=84大片玻璃的强度不满足!");
    auto panes = basis2003::strengthChecks(stresses({}, 30.99727, 100.1235, 72));
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(basis2003::strengthLine(panes[0]), "  σt1=30.997<=fg=72大片玻璃的强度满足!");
    EXPECT_EQ(basis2003::strengthLine(panes[1]), "  σt2=100.124>fg=72大片玻璃的强度不满足!");
}

TEST(PanelStrength, RecordsOfEachPaneAgainstTheOuterPanesStrength) {
    auto panes = basis2003::strengthChecks(stresses({}, 30.24, 100.8, 84));
    EXPECT_EQ(checkKey(panes[0].id), "panel_strength_outer");
    EXPECT_EQ(checkKey(panes[1].id), "panel_strength_inner");
    // The ratio is stress over strength, 30.24/84 = 0.36 and 100.8/84 = 1.2, so anything above 1
    // fails. The inner pane therefore governs, at index 1.
    EXPECT_DOUBLE_EQ(panes[0].ratio, 0.36);
    EXPECT_DOUBLE_EQ(panes[1].ratio, 1.2);
    EXPECT_TRUE(panes[0].passes());
    EXPECT_FALSE(panes[1].passes());
    EXPECT_FALSE(allPass(panes));
    EXPECT_EQ(caseVerdict(panes).governingAt, 1u);
    auto single = basis2003::strengthChecks(stresses(84, {}, {}, 84)).front();
    EXPECT_EQ(checkKey(single.id), "panel_strength");
    EXPECT_EQ(single.clause, "JGJ102-2003 6.1.2");
    EXPECT_EQ(single.ratio, 1.0);
    EXPECT_TRUE(single.passes());
}

TEST(PanelStiffness, UsesTheEquivalentThicknessOfTwoPanes) {
    DesignInput laminated =
        panel({{Field::panelKind, "夹层玻璃"}, {Field::t1, "8"}, {Field::t2, "8"}});
    basis2003::PanelStiffness s = basis2003::panelStiffness(laminated, 1.0, 72000, 1.0);
    // The cubes of the panes are added: te³ = 8³ + 8³ = 1024, so te is about 10.08 mm, not 16. D
    // is then 1024 × 72000/11.52 = 6.4e6 and the deflection about 4.21 mm, well under the limit.
    double te = std::pow(1024.0, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(s.D, std::pow(te, 3) * 72000 / (0.96 * 12));
    // With η = 1 the deflection is the linear plate value μ·Wk·a^4/D.
    EXPECT_DOUBLE_EQ(s.df, std::pow(1200.0, 4) * 0.013 / 1000 / s.D);
    EXPECT_EQ(s.dfLim, 20);
}

TEST(PanelStiffness, VerdictLinePassesAtEquality) {
    basis2003::PanelStiffness equal;
    equal.df = 20;
    equal.dfLim = 20;
    EXPECT_EQ(basis2003::stiffnessLine(basis2003::deflectionCheck(equal)),
              "df=20<=dflim=20挠度满足!");
    // 20.0006 is printed to three decimals as 20.001, while the ratio of 1.00003 keeps the
    // unrounded value.
    basis2003::PanelStiffness over;
    over.df = 20.0006;
    over.dfLim = 20;
    EXPECT_EQ(basis2003::stiffnessLine(basis2003::deflectionCheck(over)),
              "df=20.001>dflim=20挠度不满足!");
    EXPECT_DOUBLE_EQ(basis2003::deflectionCheck(over).ratio, 1.00003);
}

// L = 0.142·√α·t/√W, in metres with t in mm. A single pane counts t1 only and ignores both t2 and
// the ply kind, so float glass keeps α = 1 beside a tempered ply. Laminated glass counts the sum
// of its plies, 8 + 8 = 16, while insulating glass with 8 + 8 counts 8 and has a larger α instead.
TEST(AllowableSpan, FactorThicknessAndSpan) {
    struct Case {
        const char* kind;
        const char* ply;
        const char* t1;
        const char* t2;
        double alpha, thickness, L;
    } cases[] = {
        {"钢化玻璃", "钢化玻璃", "12", "8", 3, 12, 0.142 * std::sqrt(3.0) * 12},
        {"浮法玻璃", "钢化玻璃", "12", "8", 1, 12, 1.704},
        {"夹层玻璃", "钢化玻璃", "8", "8", 0.8 * 3, 16, 3.51977},
        {"夹层玻璃", "浮法玻璃", "8", "8", 0.8, 16, 2.0322},
        {"中空玻璃", "钢化玻璃", "8", "8", 4.5, 8, 2.4099},
        {"中空玻璃", "浮法玻璃", "8", "8", 1.5, 8, 1.3913},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.ply);
        DesignInput input = panel({{Field::panelKind, c.kind},
                                   {Field::panelPlyKind, c.ply},
                                   {Field::t1, c.t1},
                                   {Field::t2, c.t2}});
        basis2003::AllowableSpan span = basis2003::allowableSpan(input, 1.0);
        EXPECT_EQ(span.alpha, c.alpha);
        EXPECT_EQ(span.thickness, c.thickness);
        EXPECT_NEAR(span.L, c.L, 1e-4);
        // The span falls with the square root of the load, so four times the load halves it. The
        // comparison can be exact because √4 and the halving cause no rounding.
        EXPECT_EQ(basis2003::allowableSpan(input, 4.0).L, span.L / 2);
    }
    EXPECT_NE(0.8 * 3, 2.4); // the tempered laminated factor is the product, not the literal
}

TEST(AllowableSpan, ResultPanelFailsAtEquality) {
    DesignInput floatPanel = panel({{Field::panelKind, "浮法玻璃"}, {Field::t1, "12"}});
    basis2003::AllowableSpan span = basis2003::allowableSpan(floatPanel, 1.0);
    EXPECT_LT(span.L, 1.704); // just below in double precision
    // The caller chooses what equality means. The line for the result panel uses Fails, so a must
    // be strictly less than L to pass.
    auto line = [&](double a) {
        return basis2003::spanLine(basis2003::spanCheck(span, a, AtEquality::Fails));
    };
    EXPECT_EQ(line(1.704), "两对边支承玻璃的许用跨度不满足!");
    EXPECT_EQ(line(1.7), "两对边支承玻璃的许用跨度可以满足!");
    EXPECT_EQ(line(span.L), "两对边支承玻璃的许用跨度不满足!");
    // The report's record passes a span equal to L.
    EXPECT_TRUE(basis2003::spanCheck(span, span.L, AtEquality::Passes).passes());
    EXPECT_EQ(basis2003::spanCheck(span, span.L, AtEquality::Passes).ratio, 1.0);
}

} // namespace
} // namespace glassfin
