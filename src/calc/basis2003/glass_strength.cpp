#include "calc/basis2003/glass_strength.h"

namespace glassfin::basis2003 {

double bandValue(const GlassStrengthBands& bands, double thickness) {
    if (thickness < 15)
        return bands.thin;
    if (thickness <= 19)
        return bands.middle;
    return bands.thick;
}

} // namespace glassfin::basis2003
