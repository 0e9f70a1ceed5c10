#include "calc/codes/terrain_category.h"

namespace glassfin {

std::optional<TerrainCategory> terrainCategory(std::string_view letter) {
    if (letter == "A")
        return TerrainCategory::A;
    if (letter == "B")
        return TerrainCategory::B;
    if (letter == "C")
        return TerrainCategory::C;
    if (letter == "D")
        return TerrainCategory::D;
    return std::nullopt;
}

} // namespace glassfin
