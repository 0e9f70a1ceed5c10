#include "calc/basis2021/seismic_action.h"

#include "calc/basis2021/wind_load.h"
#include "calc/input/inputs_2021.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

TEST(Seismic2021, AlphaMaxByAcceleration) {
    struct Case {
        double intensity;
        const char* acceleration;
        double alphaMax;
        bool outsideScope;
    } cases[] = {
        {6, "0.05g", 0.04, false},
        {7, "0.10g", 0.08, false},
        {7, "0.15g", 0.12, false},
        {8, "0.20g", 0.16, false},
        {8, "0.30g", 0.24, false},
        // Intensity 9 lies outside JGJ102-2003 and is computed with the 0.40g value.
        {9, "0.40g", 0.32, true},
        {9, "0.30g", 0.32, true},
        // 0.40g belongs to intensity 9 whatever intensity is typed beside it.
        {8, "0.40g", 0.32, true},
        // Below intensity 6 no earthquake is counted.
        {5, "0.05g", 0, false},
        {0, "0.40g", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.intensity) + " " + c.acceleration);
        auto level = basis2021::seismicLevel(c.intensity, *accelerationFromText(c.acceleration));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->alphaMax, c.alphaMax);
        EXPECT_EQ(level->outsideScope, c.outsideScope);
    }
    EXPECT_FALSE(basis2021::seismicLevel(8, 0.25));
    EXPECT_FALSE(basis2021::seismicLevel(8, 0));
}

TEST(Seismic2021, EveryListedAccelerationHasAnAlphaMax) {
    for (const auto& entry : entries2021::accelerations) {
        EXPECT_TRUE(basis2021::seismicLevel(7, entry.g)) << entry.text;
    }
}

TEST(Seismic2021, LoadAndCombination) {
    // 18 mm of glass at 0.20g: Gk/A = 460.8 N/m², qEk = 5 × 0.16 × 0.4608 = 0.36864.
    double W = basis2021::windPartialFactor * 1.2;
    basis2021::SeismicLoad s = basis2021::seismicAction({0.16, false}, 18, 1.2, W);
    EXPECT_NEAR(s.GAK, 460.8, 1e-12);
    EXPECT_NEAR(s.qEAk, 0.36864, 1e-12);
    EXPECT_NEAR(s.qEA, 1.4 * 0.36864, 1e-12);
    EXPECT_NEAR(s.qk, 1.2 + 0.18432, 1e-12);
    EXPECT_NEAR(s.q, 1.8 + 0.7 * 0.36864, 1e-12);
    // The design combination of the whole panel is the same sum as that of one pane.
    EXPECT_EQ(s.q, basis2021::designCombination(1.2, s.qEAk));
    EXPECT_EQ(s.qk, basis2021::standardCombination(1.2, s.qEAk));

    basis2021::SeismicLoad none = basis2021::seismicAction({}, 18, 1.2, 1.8);
    EXPECT_EQ(none.qEAk, 0);
    EXPECT_EQ(none.q, 1.8);
    EXPECT_EQ(none.qk, 1.2);
}

TEST(Seismic2021, IntensityNineCarriesItsScopeWarning) {
    basis2021::SeismicLoad nine =
        basis2021::seismicAction(*basis2021::seismicLevel(9, 0.40), 10, 1, 1.5);
    auto warning = basis2021::scopeWarning(nine);
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, "抗震设防烈度9度超出JGJ102-2003的适用范围(1.0.2),本计算按αmax=0.32计算,"
                        "结果仅供参考!");
    basis2021::SeismicLoad eight =
        basis2021::seismicAction(*basis2021::seismicLevel(8, 0.30), 10, 1, 1.5);
    EXPECT_FALSE(basis2021::scopeWarning(eight));
}

TEST(Seismic2021, ExtremeThicknessIsCaughtByTheRangeCheck) {
    EXPECT_FALSE(basis2021::seismicAction({0.32, true}, 1e300, 1, 1.5).outOfRange());
    EXPECT_EQ(basis2021::seismicAction({0.32, true}, 1e308, 1, 1.5).outOfRange(), "GAK");
}

} // namespace
} // namespace glassfin
