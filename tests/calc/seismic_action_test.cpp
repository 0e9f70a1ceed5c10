#include "calc/basis2003/seismic_action.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

TEST(SeismicAction, AlphaMaxByIntensity) {
    EXPECT_EQ(basis2003::alphaMax(6), 0.04);
    EXPECT_EQ(basis2003::alphaMax(7), 0.08);
    EXPECT_EQ(basis2003::alphaMax(8), 0.16);
    for (double other : {9.0, 6.5, 0.0, -7.0}) {
        EXPECT_FALSE(basis2003::alphaMax(other)) << other;
    }
}

TEST(SeismicAction, CombinationAndDivisionBetweenPanes) {
    struct Case {
        double intensity;
        const char* kind;
        double t1, t2;
        double GAK, qEAk, qk, q;
        std::optional<double> q1, q2;
    } cases[] = {
        {7, "钢化玻璃", 10, 0, 256, 0.1024, 1.0512, 1.46656, {}, {}},
        {7, "夹层玻璃", 6, 6, 307.2, 0.12288, 1.06144, 1.479872, 0.739936, 0.7399},
        {7, "中空玻璃", 6, 6, 307.2, 0.12288, 1.06144, 1.479872, 0.8139296, 0.7399},
        {8, "夹层玻璃", 8, 6, 358.4, 0.28672, 1.14336, 1.586368, 1.586368 * 512 / 728, 0.4707},
        {9, "钢化玻璃", 12, 0, 307.2, 0, 1.0, 1.4, {}, {}},
        {6.5, "夹层玻璃", 6, 6, 307.2, 0, 1.0, 1.4, 0.7, 0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " intensity " + std::to_string(c.intensity));
        double t = std::string_view(c.kind) == "钢化玻璃" ? c.t1 : c.t1 + c.t2;
        basis2003::SeismicLoad load =
            basis2003::seismicAction(c.intensity, c.kind, t, c.t1, c.t2, 1.0, 1.4);
        EXPECT_NEAR(load.GAK, c.GAK, 1e-9);
        EXPECT_NEAR(load.qEAk, c.qEAk, 1e-12);
        EXPECT_NEAR(load.qEA, 1.3 * c.qEAk, 1e-12);
        EXPECT_NEAR(load.qk, c.qk, 1e-12);
        EXPECT_NEAR(load.q, c.q, 1e-12);
        ASSERT_EQ(load.q1.has_value(), c.q1.has_value());
        if (c.q1) {
            EXPECT_NEAR(*load.q1, *c.q1, 1e-9);
            EXPECT_EQ(*load.q2, *c.q2); // four decimals exactly
        }
    }
}

} // namespace
} // namespace glassfin
