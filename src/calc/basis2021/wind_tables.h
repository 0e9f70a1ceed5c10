#pragma once
// GB50009-2012 Tables 8.2.1 (μz) and 8.6.1 (βgz) as printed. glassfin computes both with the
// commentary's formulas, which the tables round to two decimals; the book prints the table's
// value beside each formula so that a reviewer sees the two agree.

#include "calc/codes/terrain_category.h"

namespace glassfin::basis2021 {

// A table read at a height: a row's value, or the straight line between the two rows the
// height falls between (lowerHeight < upperHeight). Below the first row and above the last
// the end row holds.
struct TableReading {
    double value = 0;
    double lowerHeight = 0; // m
    double upperHeight = 0; // m, equal to lowerHeight when the height is a row

    bool interpolated() const { return lowerHeight != upperHeight; }
};

TableReading heightVariationTable2012(double Z, TerrainCategory category);
TableReading gustFactorTable2012(double Z, TerrainCategory category);

} // namespace glassfin::basis2021
