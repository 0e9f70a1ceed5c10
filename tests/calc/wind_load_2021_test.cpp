#include "calc/basis2021/wind_load.h"
#include "calc/basis2021/wind_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace glassfin {
namespace {

constexpr std::array<TerrainCategory, 4> categories{TerrainCategory::A, TerrainCategory::B,
                                                    TerrainCategory::C, TerrainCategory::D};
constexpr std::array<const char*, 4> letters{"A", "B", "C", "D"};

// μz and βgz are the tables' (8.2.1, 8.6.1), the commentary's formulas beside them.
TEST(WindLoad, HandCheckedValuesOfEachCategory) {
    struct Case {
        TerrainCategory category;
        double Z;
        double muZ, betaGz;             // the tables, held to the gust floor
        double muZFormula, gustFormula; // the commentary's
    } cases[] = {
        {TerrainCategory::B, 10, 1.00, 1.70, 1.000, 1.700},
        {TerrainCategory::C, 30, 0.88, 1.90, 0.882129, 1.903090},
        // The table value 1.60 lies below the envelope floor 1 + 0.7/√1.28 = 1.6187.
        {TerrainCategory::A, 10, 1.28, 1 + 0.7 / std::sqrt(1.28), 1.284, 1.600},
        // Below the cut-off of 30 m, D is read at the 30 m row.
        {TerrainCategory::D, 20, 0.51, 2.40, 0.5065, 2.402},
        // Between rows, the straight line: C at 25 m halfway between 20 m and 30 m.
        {TerrainCategory::C, 25, 0.81, 1.945, 0.8141, 1.9401},
        // Lifted to the cut-off, C at 8 m is read at the 15 m row, not between 5 m and 10 m.
        {TerrainCategory::C, 8, 0.65, 2.05, 0.6502, 2.0519},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(letters[static_cast<std::size_t>(c.category)] + std::string(" at ") +
                     std::to_string(c.Z));
        basis2021::WindLoad w = basis2021::windLoad(0.45, c.Z, c.category, WindZone::wall);
        EXPECT_NEAR(w.muZ, c.muZ, 1e-12);
        EXPECT_NEAR(w.betaGz, c.betaGz, 1e-12);
        EXPECT_NEAR(w.muZFormula, c.muZFormula, 5e-5);
        EXPECT_NEAR(w.betaGzFormula, c.gustFormula, 5e-4);
        EXPECT_NEAR(w.WkBeforeFloor, w.betaGz * 1.2 * w.muZ * 0.45, 1e-12);
    }
    basis2021::WindLoad a = basis2021::windLoad(0.45, 10, TerrainCategory::A, WindZone::wall);
    EXPECT_NEAR(a.betaGz1, 1.600, 1e-12);
    EXPECT_EQ(a.betaGz, a.betaGzFloor);
}

constexpr std::array<double, 21> tabledHeights{5,   10,  15,  20,  30,  40,  50,  60,  70,  80, 90,
                                               100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

// GB50009-2012 Table 8.2.1, columns A to D.
constexpr std::array<std::array<double, 4>, 21> printedMuZ{{
    {1.09, 1.00, 0.65, 0.51}, {1.28, 1.00, 0.65, 0.51}, {1.42, 1.13, 0.65, 0.51},
    {1.52, 1.23, 0.74, 0.51}, {1.67, 1.39, 0.88, 0.51}, {1.79, 1.52, 1.00, 0.60},
    {1.89, 1.62, 1.10, 0.69}, {1.97, 1.71, 1.20, 0.77}, {2.05, 1.79, 1.28, 0.84},
    {2.12, 1.87, 1.36, 0.91}, {2.18, 1.93, 1.43, 0.98}, {2.23, 2.00, 1.50, 1.04},
    {2.46, 2.25, 1.79, 1.33}, {2.64, 2.46, 2.03, 1.58}, {2.78, 2.63, 2.24, 1.81},
    {2.91, 2.77, 2.43, 2.02}, {2.91, 2.91, 2.60, 2.22}, {2.91, 2.91, 2.76, 2.40},
    {2.91, 2.91, 2.91, 2.58}, {2.91, 2.91, 2.91, 2.74}, {2.91, 2.91, 2.91, 2.91},
}};

// GB50009-2012 Table 8.6.1, columns A to D; D at 550 m is printed 2.59, a misprint of 1.59.
constexpr std::array<std::array<double, 4>, 21> printedBetaGz{{
    {1.65, 1.70, 2.05, 2.40}, {1.60, 1.70, 2.05, 2.40}, {1.57, 1.66, 2.05, 2.40},
    {1.55, 1.63, 1.99, 2.40}, {1.53, 1.59, 1.90, 2.40}, {1.51, 1.57, 1.85, 2.29},
    {1.49, 1.55, 1.81, 2.20}, {1.48, 1.54, 1.78, 2.14}, {1.48, 1.52, 1.75, 2.09},
    {1.47, 1.51, 1.73, 2.04}, {1.46, 1.50, 1.71, 2.01}, {1.46, 1.50, 1.69, 1.98},
    {1.43, 1.47, 1.63, 1.87}, {1.42, 1.45, 1.59, 1.79}, {1.41, 1.43, 1.57, 1.74},
    {1.40, 1.42, 1.54, 1.70}, {1.40, 1.41, 1.53, 1.67}, {1.40, 1.41, 1.51, 1.64},
    {1.40, 1.41, 1.50, 1.62}, {1.40, 1.41, 1.50, 1.60}, {1.40, 1.41, 1.50, 1.59},
}};

TEST(WindLoad, GustFactorGivesTable861AtEveryTabledHeight) {
    for (std::size_t row = 0; row < tabledHeights.size(); ++row) {
        for (std::size_t col = 0; col < categories.size(); ++col) {
            double z = basis2021::windHeight(tabledHeights[row], categories[col]);
            EXPECT_NEAR(basis2021::gustFactor(z, categories[col]), printedBetaGz[row][col], 0.005)
                << letters[col] << " at " << tabledHeights[row] << " m";
        }
    }
}

// The printed Table 8.2.1 scales every category from one gradient value 2.91, while the
// commentary's factors give 2.900 to 2.906 there; so near and at the gradient height the
// formula falls up to 0.0092 below the print. Those entries are held to ±0.01, all
// others to ±0.005.
bool nearGradientHeight(std::size_t col, double height) {
    struct Entry {
        std::size_t col;
        double height;
    };
    constexpr Entry wider[] = {{0, 80},  {0, 300}, {0, 350}, {0, 400}, {0, 450}, {0, 500}, {0, 550},
                               {2, 450}, {2, 500}, {2, 550}, {3, 350}, {3, 450}, {3, 550}};
    for (const Entry& e : wider) {
        if (e.col == col && e.height == height) {
            return true;
        }
    }
    return false;
}

TEST(WindLoad, HeightVariationGivesTable821AtEveryTabledHeight) {
    for (std::size_t row = 0; row < tabledHeights.size(); ++row) {
        for (std::size_t col = 0; col < categories.size(); ++col) {
            double h = tabledHeights[row];
            double tolerance = nearGradientHeight(col, h) ? 0.01 : 0.005;
            double z = basis2021::windHeight(h, categories[col]);
            EXPECT_NEAR(basis2021::heightVariation(z, categories[col]), printedMuZ[row][col],
                        tolerance)
                << letters[col] << " at " << h << " m";
        }
    }
}

// The tables the book prints beside the formulas, against the transcription above.
TEST(WindTables2012, EveryRowReadsAsPrinted) {
    for (std::size_t row = 0; row < tabledHeights.size(); ++row) {
        for (std::size_t col = 0; col < categories.size(); ++col) {
            double h = tabledHeights[row];
            SCOPED_TRACE(letters[col] + std::string(" at ") + std::to_string(h));
            basis2021::TableReading mu = basis2021::heightVariationTable2012(h, categories[col]);
            basis2021::TableReading beta = basis2021::gustFactorTable2012(h, categories[col]);
            EXPECT_EQ(mu.value, printedMuZ[row][col]);
            EXPECT_EQ(beta.value, printedBetaGz[row][col]);
            EXPECT_FALSE(mu.interpolated());
            EXPECT_FALSE(beta.interpolated());
        }
    }
}

TEST(WindTables2012, BetweenRowsTheLineAndBeyondTheEndsTheEndRow) {
    struct Case {
        TerrainCategory category;
        double Z;
        double muZ, betaGz;
        double lower, upper;
    } cases[] = {
        {TerrainCategory::C, 25, 0.81, 1.945, 20, 30},  // halfway
        {TerrainCategory::B, 12, 1.052, 1.684, 10, 15}, // two fifths of the way
        {TerrainCategory::A, 3, 1.09, 1.65, 5, 5},      // below the first row
        {TerrainCategory::D, 600, 2.91, 1.59, 550, 550},
        {TerrainCategory::C, 30, 0.88, 1.90, 30, 30}, // a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(letters[static_cast<std::size_t>(c.category)] + std::string(" at ") +
                     std::to_string(c.Z));
        basis2021::TableReading mu = basis2021::heightVariationTable2012(c.Z, c.category);
        basis2021::TableReading beta = basis2021::gustFactorTable2012(c.Z, c.category);
        EXPECT_NEAR(mu.value, c.muZ, 1e-12);
        EXPECT_NEAR(beta.value, c.betaGz, 1e-12);
        EXPECT_EQ(mu.lowerHeight, c.lower);
        EXPECT_EQ(mu.upperHeight, c.upper);
        EXPECT_EQ(beta.lowerHeight, c.lower);
        EXPECT_EQ(beta.upperHeight, c.upper);
    }
}

// The rows put into the line are written as the tables print them, "1.00" and "1.90", so that
// a reviewer finds them in the table as they stand.
TEST(WindLoad, BetweenRowsTheWorkingWritesTheRowsAsTheTablesPrintThem) {
    struct Case {
        TerrainCategory category;
        double Z;
        const char* muZ;
        const char* betaGz;
    } cases[] = {
        {TerrainCategory::B, 12, "1.00+(1.13-1.00)×(12-10)/(15-10)",
         "1.70+(1.66-1.70)×(12-10)/(15-10)"},
        {TerrainCategory::C, 25, "0.74+(0.88-0.74)×(25-20)/(30-20)",
         "1.99+(1.90-1.99)×(25-20)/(30-20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muZ);
        basis2021::WindWorking w =
            basis2021::windWorking(basis2021::windLoad(0.45, c.Z, c.category, WindZone::wall));
        EXPECT_EQ(plainText(w.muZ.withValues), c.muZ);
        EXPECT_EQ(plainText(w.betaGz1.withValues), c.betaGz);
    }
}

TEST(WindLoad, HeightIsHeldBetweenCutOffAndGradient) {
    struct Case {
        TerrainCategory category;
        double Z, z;
    } cases[] = {
        {TerrainCategory::A, 1, 5},      {TerrainCategory::A, 5, 5},
        {TerrainCategory::A, 301, 300},  {TerrainCategory::B, 9.99, 10},
        {TerrainCategory::B, 1000, 350}, {TerrainCategory::C, 14, 15},
        {TerrainCategory::C, 451, 450},  {TerrainCategory::D, 29, 30},
        {TerrainCategory::D, 31, 31},    {TerrainCategory::D, 1e300, 550},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basis2021::windHeight(c.Z, c.category), c.z) << c.Z;
    }
}

TEST(WindLoad, ZoneMinimumW0FloorAndPartialFactor) {
    // B at 10 m: βgz 1.7, μz 1: wk = 1.7 × μsl × w0.
    basis2021::WindLoad wall = basis2021::windLoad(0.60, 10, TerrainCategory::B, WindZone::wall);
    EXPECT_EQ(wall.muSl, 1.2);
    EXPECT_NEAR(wall.Wk, 1.224, 1e-12);
    EXPECT_NEAR(wall.W, 1.836, 1e-12);
    EXPECT_FALSE(wall.floored());

    basis2021::WindLoad corner =
        basis2021::windLoad(0.60, 10, TerrainCategory::B, WindZone::corner);
    EXPECT_EQ(corner.muSl, 1.6);
    EXPECT_NEAR(corner.Wk, 1.632, 1e-12);
    EXPECT_NEAR(corner.W, 2.448, 1e-12);

    // W0 below 0.30 counts as 0.30; 1.7 × 1.6 × 0.30 = 0.816 is raised to 1.0.
    basis2021::WindLoad low = basis2021::windLoad(0.20, 10, TerrainCategory::B, WindZone::corner);
    EXPECT_EQ(low.w0, 0.30);
    EXPECT_NEAR(low.WkBeforeFloor, 0.816, 1e-12);
    EXPECT_TRUE(low.floored());
    EXPECT_EQ(low.Wk, 1.0);
    EXPECT_EQ(low.W, 1.5);
}

TEST(WindLoad, TopographyAndDirectionActWhereTheCodesPutThem) {
    // D at 30 m: μz 0.51 (Table 8.2.1), βgz 2.40 (Table 8.6.1). ηh raises μz itself, so the gust
    // floor 1 + 0.7/√(ηh μz) falls with it; ηd multiplies the wind only.
    struct Case {
        double etaH, etaD;
        double betaGzFloor; // 1 + 0.7/√(ηh μz)
    };
    const Case cases[] = {{1, 1, 1 + 0.7 / std::sqrt(0.51)},
                          {1.5, 1, 1 + 0.7 / std::sqrt(1.5 * 0.51)},
                          {0.75, 0.9, 1 + 0.7 / std::sqrt(0.75 * 0.51)},
                          {2.0, 0.85, 1 + 0.7 / std::sqrt(2.0 * 0.51)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.etaH);
        basis2021::WindLoad w =
            basis2021::windLoad(0.45, 30, TerrainCategory::D, WindZone::wall, c.etaH, c.etaD);
        basis2021::WindLoad flat =
            basis2021::windLoad(0.45, 30, TerrainCategory::D, WindZone::wall);
        EXPECT_EQ(w.muZ, 0.51);
        EXPECT_NEAR(w.muZh, c.etaH * w.muZ, 1e-15);
        EXPECT_NEAR(w.betaGzFloor, c.betaGzFloor, 1e-4);
        if (c.etaH != 1) {
            EXPECT_NE(w.betaGzFloor, flat.betaGzFloor);
        }
        EXPECT_EQ(w.betaGz, std::max(w.betaGz1, w.betaGzFloor));
        EXPECT_NEAR(w.WkBeforeFloor, w.betaGz * w.muSl * c.etaH * w.muZ * c.etaD * 0.45, 1e-12);
    }
}

TEST(WindLoad, ExtremeBasicPressureIsCaughtByTheRangeCheck) {
    EXPECT_FALSE(basis2021::windLoad(0.45, 1e300, TerrainCategory::A, WindZone::wall).outOfRange());
    EXPECT_FALSE(
        basis2021::windLoad(0.45, 1e-300, TerrainCategory::D, WindZone::wall).outOfRange());
    EXPECT_EQ(basis2021::windLoad(1e308, 30, TerrainCategory::B, WindZone::corner).outOfRange(),
              "Wk");
}

} // namespace
} // namespace glassfin
