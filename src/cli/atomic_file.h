#pragma once
// Replacing a file so that it is always either the old file or the new one, whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin::cli {

// Writes `bytes` to a new file in the target's folder, flushes it to the disk and renames it
// over `target`. On failure the target is untouched, the temporary file removed, and the
// reason returned.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace glassfin::cli
