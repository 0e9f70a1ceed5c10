#include "calc/basis2021/glass_strength.h"

#include "calc/input/glass_kinds.h"

namespace glassfin::basis2021 {

std::optional<Glass> glassOfKind(std::string_view kind) {
    if (kind == kinds::tempered)
        return Glass::tempered;
    if (kind == kinds::floatGlass)
        return Glass::floatGlass;
    return std::nullopt;
}

double bandValue(const GlassStrengthBands& bands, double thickness) {
    if (thickness <= 12)
        return bands.thin;
    if (thickness < 20)
        return bands.middle;
    return bands.thick;
}

double faceStrength(Glass glass, double thickness) {
    return bandValue(glass == Glass::tempered ? temperedFaceStrength : floatFaceStrength,
                     thickness);
}

double edgeStrength(Glass glass, double thickness) {
    return bandValue(glass == Glass::tempered ? temperedEdgeStrength : floatEdgeStrength,
                     thickness);
}

} // namespace glassfin::basis2021
