#pragma once
// The build-up catalogue as a JSON file: {"format": "glassfin-catalogue", "version": 1,
// "depthStep": 10, "maxDepth": 1000, "panels": [{case keys}, …], "fins": [{case keys}, …]}
// (depths in mm; a search tries each fin from its least depth to maxDepth). Each entry holds
// the keys of its build-up with the texts a case file would hold, and optionally "maxA" and
// "maxB" (m), the largest edges it is made in.

#include "calc/design/catalogue.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

struct CatalogueRead {
    std::optional<Catalogue> catalogue;
    // Why it was refused, with the line and key at fault ("line 7, panels[2], key \"t1\": …").
    std::string problem;
};

// Far above any catalogue made by hand, far below what would stall 自动选型.
inline constexpr std::size_t catalogueFileLimit = 16u << 20;

// A catalogue of more than maxCombinations panels × fins is refused.
CatalogueRead readCatalogue(std::string_view text);
// The problem starts with the file's name.
CatalogueRead readCatalogueFile(const std::filesystem::path& path);

} // namespace glassfin
