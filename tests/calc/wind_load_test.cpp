#include "calc/basis2003/wind_load.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

TEST(WindLoad, ByCategoryAndHeight) {
    struct Case {
        const char* letter;
        double Z;
        double muF, betaGz, muZ, Wk, W;
    } cases[] = {
        // Z = 10 m makes every power term 1; B then falls below the floor.
        {"B", 10, 0.5, 1.78, 1, 1.0, 1.4},
        {"A", 10, 0.387, 1.6321, 1.379, 1.2153597768, 1.7015036875},
        {"B", 30, 0.419402, 1.636536, 1.421277, 1.256024, 1.758434},
        {"D", 100, 0.613854, 1.782167, 1.265981, 1.218342, 1.705679},
        {"B", 5, 0.5 * std::pow(0.5, -0.16), 0.89 * (1 + std::pow(0.5, -0.16)), 0.801070, 1.0, 1.4},
        {"C", 10, 0.734, 0.85 * 2.468, 0.616, 1.0, 1.4},
    };
    for (const auto& c : cases) {
        basis2003::WindLoad wind = basis2003::windLoad(0.45, c.Z, terrainCategory(c.letter));
        SCOPED_TRACE(std::string(c.letter) + " at " + std::to_string(c.Z));
        EXPECT_NEAR(*wind.muF, c.muF, 1e-6);
        EXPECT_NEAR(*wind.betaGz, c.betaGz, 1e-6);
        EXPECT_NEAR(*wind.muZ, c.muZ, 1e-6);
        EXPECT_NEAR(wind.Wk, c.Wk, 1e-6);
        EXPECT_NEAR(wind.W, c.W, 1e-6);
        EXPECT_EQ(wind.muS, 1.2);
    }
}

TEST(WindLoad, GustFactorOfCategoryAIsHeldToFourDecimals) {
    basis2003::WindLoad wind = basis2003::windLoad(0.45, 10, TerrainCategory::A);
    EXPECT_EQ(*wind.betaGz, 1.6321); // not 1.63208
    EXPECT_EQ(wind.WkBeforeFloor, 1.6321 * 0.45 * 1.379 * 1.2);
}

TEST(WindLoad, FloorRaisesOnlyValuesBelowOne) {
    // βgz × W0 × μz × μs with B at 10 m: 1.78 × W0 × 1.2 = 1 exactly for W0 = 1 / 2.136.
    basis2003::WindLoad below = basis2003::windLoad(0.9999 / 2.136, 10, TerrainCategory::B);
    EXPECT_TRUE(below.floored());
    EXPECT_EQ(below.Wk, 1.0);
    basis2003::WindLoad above = basis2003::windLoad(1.2, 10, TerrainCategory::B);
    EXPECT_FALSE(above.floored());
    EXPECT_EQ(above.Wk, above.WkBeforeFloor);
}

TEST(WindLoad, UnknownCategoryHasNoCoefficientsAndTheFloorLoad) {
    for (const char* letter : {"E", "a", "", "Ａ"}) {
        basis2003::WindLoad wind = basis2003::windLoad(0.45, 15, terrainCategory(letter));
        EXPECT_FALSE(wind.muF);
        EXPECT_FALSE(wind.betaGz);
        EXPECT_FALSE(wind.muZ);
        EXPECT_EQ(wind.WkBeforeFloor, 0);
        EXPECT_EQ(wind.Wk, 1.0);
        EXPECT_EQ(wind.W, 1.4);
    }
}

TEST(WindLoad, ExtremeHeightsAreCaughtByTheRangeCheck) {
    EXPECT_FALSE(basis2003::windLoad(0.45, 1e300, TerrainCategory::B).outOfRange());
    EXPECT_EQ(basis2003::windLoad(1e300, 1e300, TerrainCategory::B).outOfRange(), "Wk");
    // A gust factor beyond the four-decimal range cannot be held.
    EXPECT_EQ(basis2003::windLoad(0.45, 1e-300, TerrainCategory::A).outOfRange(), "βgz");
}

} // namespace
} // namespace glassfin
