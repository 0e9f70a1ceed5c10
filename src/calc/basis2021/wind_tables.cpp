/*
 * Holds the two printed tables and reads them at a height. Each public function picks the column
 * of the terrain category, and read finds the row or the straight line between two rows. Both
 * tables share one list of heights, so a value's place in its column ties it to its height.
 */
#include "calc/basis2021/wind_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace glassfin::basis2021 {
namespace {

// A column with fewer values than this still compiles and is filled up with zeros, so count the
// values when editing a table.
constexpr std::size_t rowCount = 21;
using Column = std::array<double, rowCount>;

// 离地面或海平面高度 (m); the last row stands for 550 m and above.
constexpr Column heights{5,   10,  15,  20,  30,  40,  50,  60,  70,  80, 90,
                         100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

// Table 8.2.1, columns A to D.
constexpr std::array<Column, 4> heightVariation{{
    {1.09, 1.28, 1.42, 1.52, 1.67, 1.79, 1.89, 1.97, 2.05, 2.12, 2.18,
     2.23, 2.46, 2.64, 2.78, 2.91, 2.91, 2.91, 2.91, 2.91, 2.91},
    {1.00, 1.00, 1.13, 1.23, 1.39, 1.52, 1.62, 1.71, 1.79, 1.87, 1.93,
     2.00, 2.25, 2.46, 2.63, 2.77, 2.91, 2.91, 2.91, 2.91, 2.91},
    {0.65, 0.65, 0.65, 0.74, 0.88, 1.00, 1.10, 1.20, 1.28, 1.36, 1.43,
     1.50, 1.79, 2.03, 2.24, 2.43, 2.60, 2.76, 2.91, 2.91, 2.91},
    {0.51, 0.51, 0.51, 0.51, 0.51, 0.60, 0.69, 0.77, 0.84, 0.91, 0.98,
     1.04, 1.33, 1.58, 1.81, 2.02, 2.22, 2.40, 2.58, 2.74, 2.91},
}};

// Table 8.6.1, columns A to D. D at 550 m is printed 2.59, a misprint of 1.59: the column
// falls with height and the formula gives 1.586.
constexpr std::array<Column, 4> gustFactor{{
    {1.65, 1.60, 1.57, 1.55, 1.53, 1.51, 1.49, 1.48, 1.48, 1.47, 1.46,
     1.46, 1.43, 1.42, 1.41, 1.40, 1.40, 1.40, 1.40, 1.40, 1.40},
    {1.70, 1.70, 1.66, 1.63, 1.59, 1.57, 1.55, 1.54, 1.52, 1.51, 1.50,
     1.50, 1.47, 1.45, 1.43, 1.42, 1.41, 1.41, 1.41, 1.41, 1.41},
    {2.05, 2.05, 2.05, 1.99, 1.90, 1.85, 1.81, 1.78, 1.75, 1.73, 1.71,
     1.69, 1.63, 1.59, 1.57, 1.54, 1.53, 1.51, 1.50, 1.50, 1.50},
    {2.40, 2.40, 2.40, 2.40, 2.40, 2.29, 2.20, 2.14, 2.09, 2.04, 2.01,
     1.98, 1.87, 1.79, 1.74, 1.70, 1.67, 1.64, 1.62, 1.60, 1.59},
}};

// Equal heights mark the reading as not interpolated.
TableReading row(const Column& column, std::size_t at) {
    return {column[at], heights[at], heights[at], column[at], column[at]};
}

TableReading read(const Column& column, double Z) {
    // Written as a negation because every comparison with NaN is false; Z <= front would let it
    // through to the search.
    if (!(Z > heights.front())) { // at or below the first row, and a height that is no number
        return row(column, 0);
    }
    if (Z >= heights.back()) {
        return row(column, rowCount - 1);
    }
    // The first row not below Z. The two tests above leave Z strictly inside the table, so upper
    // is at least 1 and upper - 1 is a valid row.
    auto upper = static_cast<std::size_t>(std::lower_bound(heights.begin(), heights.end(), Z) -
                                          heights.begin());
    if (heights[upper] == Z) {
        return row(column, upper);
    }
    std::size_t lower = upper - 1;
    double v1 = column[lower];
    double v2 = column[upper];
    // Category B's μz at 25 m lies between 1.23 at 20 m and 1.39 at 30 m: 1.23 + 0.16 × 5 / 10 =
    // 1.31.
    return {v1 + (v2 - v1) * (Z - heights[lower]) / (heights[upper] - heights[lower]),
            heights[lower], heights[upper], v1, v2};
}

} // namespace

// The columns are indexed by the enumerator's number, A first.
TableReading heightVariationTable2012(double Z, TerrainCategory category) {
    return read(heightVariation[static_cast<std::size_t>(category)], Z);
}

TableReading gustFactorTable2012(double Z, TerrainCategory category) {
    return read(gustFactor[static_cast<std::size_t>(category)], Z);
}

} // namespace glassfin::basis2021
