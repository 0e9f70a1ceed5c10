#pragma once
// Reads fy.txt, in UTF-8 or in the Chinese Windows code page (GB18030, a superset of GBK).

#include "calc/city_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glassfin::cli {

// No value when the file cannot be read or decoded.
std::optional<std::vector<CityClimateRecord>> readCityTableFile(const std::filesystem::path& path);

// The bytes as UTF-8: unchanged when they already are, else decoded from GB18030.
std::optional<std::string> tableTextAsUtf8(std::string bytes);

} // namespace glassfin::cli
