#include "calc/basis2021/fin_stability.h"
#include "calc/basis2021/lateral_buckling.h"
#include "calc/checks/case_verdict.h"

#include "run_2021.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace glassfin {
namespace {

using basis2021::LateralBeam;
using basis2021::ReferenceLoad;
using basis2021::ritzCriticalMoment;
using basis2021::uniformMomentCriticalMoment;

constexpr double pi = std::numbers::pi;
constexpr double E = 72000;
constexpr double G = E / 2.4;
constexpr double noCap = 1e30;

// A 400 × 15 mm blade over 6 m, of thin-rectangle stiffness and no warping.
LateralBeam blade(double L = 6000) {
    double h = 400;
    double t = 15;
    return {L, E * h * t * t * t / 12, G * h * t * t * t / 3};
}

double relative(double value, double expected) {
    return std::abs(value / expected - 1);
}

// Timoshenko & Gere's loads of a free beam, written as M_cr L / √(EIz GJ), and NCCI SN003's
// C1 over the uniform moment's π.
TEST(LateralBuckling, ClassicalCoefficientsOfAnUnrestrainedBeam) {
    struct Case {
        const char* what;
        ReferenceLoad load;
        double coefficient;
        double tolerance;
    } cases[] = {
        {"uniform moment, π", ReferenceLoad::uniformMoment, pi, 1e-8},
        {"uniform load (qL)cr = 28.3", ReferenceLoad::uniformLine, 28.3 / 8, 1e-3},
        {"midspan load Pcr = 16.94", ReferenceLoad::midspanPoint, 16.94 / 4, 5e-4},
        {"uniform load C1 = 1.127", ReferenceLoad::uniformLine, 1.127 * pi, 5e-4},
        {"midspan load C1 = 1.348", ReferenceLoad::midspanPoint, 1.348 * pi, 5e-4},
    };
    for (double L : {3000.0, 6000.0, 12000.0}) {
        LateralBeam b = blade(L);
        double unit = std::sqrt(b.EIz * b.GJ) / L;
        for (const Case& c : cases) {
            double Mcr = ritzCriticalMoment(b, c.load, noCap).Mcr;
            EXPECT_LT(relative(Mcr / unit, c.coefficient), c.tolerance) << c.what << ", L " << L;
        }
    }
}

// The load's height by NCCI SN003's C1/C2 form (no warping): M_cr = C1 π²EIz/L²
// [√(GJ L²/(π²EIz) + (C2 zg)²) − C2 zg], zg > 0 on the compressed edge (z < 0 here); the
// uniform load's C2, the one the form is close for.
TEST(LateralBuckling, LoadHeightByTheC1C2Form) {
    struct Case {
        ReferenceLoad load;
        double C1, C2;
    } cases[] = {{ReferenceLoad::uniformLine, 1.127, 0.454}};
    for (const Case& c : cases) {
        for (double zq : {-200.0, 200.0}) {
            LateralBeam b = blade(2000);
            b.zq = zq;
            double euler = pi * pi * b.EIz / (b.L * b.L);
            double C2zg = c.C2 * -zq;
            double expected = c.C1 * euler * (std::sqrt(b.GJ / euler + C2zg * C2zg) - C2zg);
            EXPECT_LT(relative(ritzCriticalMoment(b, c.load, noCap).Mcr, expected), 2e-3)
                << "C1 " << c.C1 << ", zq " << zq;
        }
    }
}

// Under a uniform moment the harmonics do not couple, so the Ritz value is the closed form's
// least over n, for a soft to a stiff spring on either edge.
TEST(LateralBuckling, RitzMatchesTheClosedFormOfAUniformMoment) {
    struct Case {
        double L, k, zr;
    } cases[] = {
        {6000, 0.01, 200}, {6000, 1, 200},      {12000, 2.4, 210}, {12000, 100, 210},
        {9000, 0.5, -220}, {15000, 0.05, -260}, {4000, 10, 150},   {12000, 1e4, 182},
    };
    for (const Case& c : cases) {
        LateralBeam b = blade(c.L);
        b.k = c.k;
        b.zr = c.zr;
        auto closed = uniformMomentCriticalMoment(b);
        auto ritz = ritzCriticalMoment(b, ReferenceLoad::uniformMoment, noCap);
        EXPECT_LT(relative(ritz.Mcr, closed.Mcr), 1e-8)
            << "L " << c.L << " k " << c.k << " zr " << c.zr << " n " << closed.n;
        EXPECT_GE(ritz.harmonics, 2 * closed.n);
    }
}

// A stiff spring on the tension side tends to the restrained-axis value; no spring is
// Timoshenko's π√(EIz GJ)/L; a stiff spring on the compressed side has no finite value.
TEST(LateralBuckling, LimitsOfTheSpring) {
    for (double L : {4000.0, 8000.0, 12000.0}) {
        LateralBeam rigid = blade(L);
        rigid.k = 1e6;
        rigid.zr = 200;
        double expected = basis2021::rigidRestraintCriticalMoment(rigid);
        EXPECT_LT(relative(uniformMomentCriticalMoment(rigid).Mcr, expected), 2e-3) << L;
        EXPECT_LT(
            relative(ritzCriticalMoment(rigid, ReferenceLoad::uniformMoment, noCap).Mcr, expected),
            2e-3)
            << L;

        LateralBeam free = blade(L);
        EXPECT_LT(
            relative(uniformMomentCriticalMoment(free).Mcr, pi * std::sqrt(free.EIz * free.GJ) / L),
            1e-12);

        LateralBeam pressed = rigid;
        pressed.zr = pressed.zq = -200;
        double cap = 100 * expected;
        EXPECT_EQ(ritzCriticalMoment(pressed, ReferenceLoad::uniformLine, cap).Mcr,
                  basis2021::notCritical)
            << L;
    }
}

// The line load on the bonded (tension) edge lies above the uniform moment's value, which is
// then a lower bound; under pressure it need not be.
TEST(LateralBuckling, UniformMomentBoundsTheSuctionCase) {
    for (double k : {0.1, 1.0, 10.0}) {
        LateralBeam b = blade(10000);
        b.k = k;
        b.zr = b.zq = 200;
        EXPECT_GT(ritzCriticalMoment(b, ReferenceLoad::uniformLine, noCap).Mcr,
                  uniformMomentCriticalMoment(b).Mcr)
            << k;
    }
}

// Fins sized by JGJ102-2003 7.3.2 (q_d 2.0 kN/m², a 1.5 m), G_s 0.5, w = lt, t_s 8, suction.
TEST(FinStability, VerificationFinsOfTheBasis) {
    struct Case {
        double b, h, t1, t2, MkNm;
    } cases[] = {
        {9, 440, 19, 0, 64.1},    {10, 390, 15, 15, 63.2}, {12, 420, 19, 19, 124.2},
        {12, 300, 19, 19, 106.8}, {12, 480, 12, 12, 35.3}, {15, 520, 19, 19, 132.5},
    };
    for (const Case& c : cases) {
        basis2021::FinStabilityData d;
        d.b = c.b;
        d.h = c.h;
        d.t1 = c.t1;
        d.t2 = c.t2;
        d.Wd = 3.0;
        d.w = c.t1 + c.t2;
        d.ts = 8;
        d.Gs = 0.5;
        d.fd = 41.3;
        auto r = basis2021::finBuckling(d);
        ASSERT_TRUE(r.MSuction);
        EXPECT_LT(relative(*r.MSuction, c.MkNm), 5e-3) << c.b << " m, h " << c.h;
        EXPECT_LT(*r.MSuction, r.MPressure.value()) << c.b << " m, h " << c.h;
        EXPECT_LT(r.MUnrestrained, *r.MSuction);
    }
}

// 7.3.7 decides the record: the ratio for information up to 8 m, advised to 12 m, counted
// above; without the joint or the criterion the height's record, as before.
TEST(FinStability, RecordByHeightAndByInput) {
    struct Case {
        const char* b;
        std::optional<double> Gs, ts, K;
        CheckId id;
        Verdict verdict;
        bool computed, restrained;
    } cases[] = {
        {"6", {}, {}, {}, CheckId::finStability, Verdict::passes, false, false},
        {"6", 0.5, 8, 1.5, CheckId::finBucklingAdvised, Verdict::passes, true, true},
        {"6", 0.5, 8, 1e4, CheckId::finBucklingAdvised, Verdict::advised, true, true},
        {"10", {}, {}, {}, CheckId::finStability, Verdict::notComputed, true, false},
        {"10", 0.5, {}, 1.5, CheckId::finStability, Verdict::notComputed, true, false},
        {"10", 0.5, 8, {}, CheckId::finStability, Verdict::notComputed, true, true},
        {"10", 0.5, 8, 1e4, CheckId::finBucklingAdvised, Verdict::advised, true, true},
        {"13", 0.5, 8, {}, CheckId::finStability, Verdict::fails, true, true},
        {"13", {}, 8, 1.0, CheckId::finStability, Verdict::fails, true, false},
        {"13", 0.5, 8, 1.0, CheckId::finBuckling, Verdict::passes, true, true},
        {"13", 0.5, 8, 1e4, CheckId::finBuckling, Verdict::fails, true, true},
    };
    for (const Case& c : cases) {
        Inputs2021 inputs = testing::beijing;
        inputs.conditions.sealantShearModulus = c.Gs;
        inputs.conditions.jointThickness = c.ts;
        inputs.conditions.finStabilityFactor = c.K;
        auto r = testing::run2021({{Field::b, c.b}, {Field::finT1, "19"}}, inputs);
        SCOPED_TRACE(std::string("b ") + c.b);
        const auto& records = r->checks.records;
        // One record of the fin's stability, under one key, whatever its state.
        auto found = std::find_if(records.begin(), records.end(), [](const CheckRecord& x) {
            return sameCheck(x.id, CheckId::finStability);
        });
        ASSERT_NE(found, records.end());
        EXPECT_EQ(std::count_if(
                      records.begin(), records.end(),
                      [](const CheckRecord& x) { return sameCheck(x.id, CheckId::finStability); }),
                  1);
        EXPECT_EQ(checkKey(found->id), "fin_stability");
        EXPECT_EQ(found->id, c.id);
        // Only a record counted by 7.3.7 decides the case; an undone one has no ratio.
        EXPECT_EQ(found->advisory(),
                  c.id == CheckId::finBucklingAdvised || c.verdict == Verdict::notComputed);
        EXPECT_EQ(shownRatio(*found).has_value(), c.verdict != Verdict::notComputed);
        EXPECT_EQ(found->verdict, c.verdict);
        const auto& buckling = r->checks.stability.buckling;
        ASSERT_EQ(buckling != nullptr, c.computed);
        if (!buckling) {
            continue;
        }
        EXPECT_EQ(buckling->MSuction.has_value(), c.restrained);
        if (buckling->ratio) {
            double Mcr = std::min(*buckling->MSuction, *buckling->MPressure);
            EXPECT_NEAR(*buckling->ratio, *c.K * buckling->MEd / Mcr, 1e-12 * *buckling->ratio);
            EXPECT_NEAR(found->ratio, *buckling->ratio, 1e-12 * found->ratio);
            // Only a counted record can fail the case.
            EXPECT_EQ(failsCase(*found), c.verdict == Verdict::fails);
        }
    }
}

// The curve: χ from the printed form, a slender fin below 1, a stocky one at 1.
TEST(FinStability, BucklingCurveRatio) {
    basis2021::FinStabilityData d;
    d.b = 12;
    d.h = 420;
    d.t1 = d.t2 = 19;
    d.Wd = 3.0;
    d.w = 38;
    d.ts = 8;
    d.Gs = 0.5;
    d.fd = 41.3;
    d.method = StabilityCriterion::curve;
    d.alpha = 0.26;
    d.lambda0 = 0.2;
    auto r = basis2021::finBuckling(d);
    double Mcr = std::min(*r.MSuction, *r.MPressure);
    // W_y f_d in N·mm, the moments in kN·m.
    double lambda = std::sqrt(r.Wy * d.fd / (Mcr * 1e6));
    double phi = 0.5 * (1 + 0.26 * (lambda - 0.2) + lambda * lambda);
    double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    EXPECT_NEAR(r.lambdaLT, lambda, 1e-12);
    EXPECT_NEAR(r.chi, chi, 1e-12);
    EXPECT_NEAR(*r.ratio, r.MEd / (chi * r.Wy * d.fd / 1e6), 1e-12);
    EXPECT_LT(r.chi, 1);
    d.lambda0 = 2 * lambda;
    EXPECT_EQ(basis2021::finBuckling(d).chi, 1);
}

} // namespace
} // namespace glassfin

namespace glassfin {
namespace {

// The prompt offers the least whole depth at which the fin's stability passes too, where its
// criterion is given; says thickness is what helps where no depth up to 1000 mm passes; and
// says nothing of stability where it is not asked for.
TEST(FinStability, PromptOffersADepthThatPassesStability) {
    struct Case {
        const char* b;
        const char* t1;
        const char* t2; // a laminated fin's second ply
        std::optional<double> Gs, K;
        bool asked, found;
    } cases[] = {
        {"14", "19", "19", 0.5, 2.1, true, true},
        {"14", "12", "12", 0.5, 3.0, true, false},
        {"14", "19", "19", {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("b ") + c.b + ", t " + c.t1 + "+" + c.t2);
        Inputs2021 inputs = testing::beijing;
        inputs.conditions.sealantShearModulus = c.Gs;
        inputs.conditions.jointThickness = 8;
        inputs.conditions.finStabilityFactor = c.K;
        std::map<Field, std::string> fields{{Field::b, c.b},
                                            {Field::finKind, "夹层玻璃"},
                                            {Field::finT1, c.t1},
                                            {Field::finT2, c.t2}};
        auto ran = testing::run2021(fields, inputs);
        auto s = basis2021::withStableDepth(ran->input, ran->panel, ran->sizing);
        EXPECT_EQ(s.stabilityAsked, c.asked);
        ASSERT_EQ(s.stableWidth.has_value(), c.found);
        Prompt prompt = basis2021::finWidthPrompt(s);
        EXPECT_EQ(prompt.text.find("满足平面外稳定的截面高度最小为") != std::string::npos,
                  c.found && *s.stableWidth > s.offeredWidth);
        EXPECT_EQ(prompt.text.find("增加玻璃肋厚度远比增加截面高度有效") != std::string::npos,
                  c.asked && !c.found);
        if (!c.found) {
            continue;
        }
        EXPECT_EQ(prompt.defaultAnswer, std::to_string(static_cast<int>(*s.stableWidth)));
        // The depth offered passes both checks, and a millimetre less fails the stability.
        auto at = [&](double hr) {
            auto run = testing::run2021(fields, inputs, hr);
            return *std::find_if(
                run->checks.records.begin(), run->checks.records.end(),
                [](const CheckRecord& r) { return sameCheck(r.id, CheckId::finStability); });
        };
        EXPECT_EQ(at(*s.stableWidth).verdict, Verdict::passes);
        EXPECT_EQ(at(*s.stableWidth - 1).verdict, Verdict::fails);
        auto strength = testing::run2021(fields, inputs, *s.stableWidth);
        EXPECT_TRUE(findRecord(strength->checks.records, CheckId::finStrength)->passes());
    }
}

} // namespace
} // namespace glassfin
