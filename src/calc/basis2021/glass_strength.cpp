#include "calc/basis2021/glass_strength.h"

#include "calc/input/design_input.h"

namespace glassfin {

std::optional<Glass> glassOfKind(std::string_view kind) {
    if (kind == kinds::tempered)
        return Glass::tempered;
    if (kind == kinds::floatGlass)
        return Glass::floatGlass;
    return std::nullopt;
}

double bandValue2021(const StrengthBands2021& bands, double thickness) {
    if (thickness <= 12)
        return bands.upTo12;
    if (thickness < 20)
        return bands.below20;
    return bands.from20;
}

double faceStrength2021(Glass glass, double thickness) {
    return bandValue2021(glass == Glass::tempered ? temperedFace2021 : floatFace2021, thickness);
}

double edgeStrength2021(Glass glass, double thickness) {
    return bandValue2021(glass == Glass::tempered ? temperedEdge2021 : floatEdge2021, thickness);
}

} // namespace glassfin
