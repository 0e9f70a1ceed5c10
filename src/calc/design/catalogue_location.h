#pragma once
// Where the build-up catalogue is looked for: the places fy.txt is looked for.

#include <filesystem>

namespace glassfin {

inline constexpr const char* catalogueFileName = "catalogue.json";

std::filesystem::path findCatalogue(const std::filesystem::path& programFolder);

} // namespace glassfin
