#pragma once
// The ground roughness categories A to D, which both editions of GB50009 name alike.

#include <optional>
#include <string_view>

namespace glassfin {

enum class TerrainCategory { A, B, C, D };

// The category of a one-letter text; other letters match none.
std::optional<TerrainCategory> terrainCategory(std::string_view letter);

} // namespace glassfin
