#include "calc/basis2021/glass_strength.h"

#include "calc/input/glass_kinds.h"

namespace glassfin {

std::optional<Glass> glassOfKind(std::string_view kind) {
    if (kind == kinds::tempered)
        return Glass::tempered;
    if (kind == kinds::floatGlass)
        return Glass::floatGlass;
    return std::nullopt;
}

double bandValue2021(const GlassStrengthBands& bands, double thickness) {
    if (thickness <= 12)
        return bands.thin;
    if (thickness < 20)
        return bands.middle;
    return bands.thick;
}

double faceStrength2021(Glass glass, double thickness) {
    return bandValue2021(glass == Glass::tempered ? temperedFaceStrength : floatFaceStrength,
                         thickness);
}

double edgeStrength2021(Glass glass, double thickness) {
    return bandValue2021(glass == Glass::tempered ? temperedEdgeStrength : floatEdgeStrength,
                         thickness);
}

} // namespace glassfin
