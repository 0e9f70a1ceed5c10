#pragma once
// GB50009-2012 Tables 8.2.1 (μz) and 8.6.1 (βgz) as printed. 8.2.1 and 8.6.1 give μz and βgz
// by these tables; the book prints the commentary's formulas beside them as a cross-check.

#include "calc/codes/terrain_category.h"

namespace glassfin::basis2021 {

// A table read at a height: a row's value, or the straight line between the two rows the
// height falls between (lowerHeight < upperHeight), lower + (upper − lower)(z − z1)/(z2 − z1)
// in that order, as the book writes it. Below the first row and above the last the end row
// holds.
struct TableReading {
    double value = 0;
    double lowerHeight = 0; // m
    double upperHeight = 0; // m, equal to lowerHeight when the height is a row
    double lower = 0;       // the rows' values
    double upper = 0;

    bool interpolated() const { return lowerHeight != upperHeight; }
};

TableReading heightVariationTable2012(double Z, TerrainCategory category);
TableReading gustFactorTable2012(double Z, TerrainCategory category);

} // namespace glassfin::basis2021
