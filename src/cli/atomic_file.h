#pragma once
// Replacing a file so that it is always either the old file or the new one, whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin::cli {

// Writes `bytes` to a new file in the target's folder, flushes it to the disk and renames it
// over `target`. On failure the target is untouched, the temporary file removed, and the
// reason returned. Temporary files that an earlier run left in that folder (it was killed
// while writing) are removed first; those of a run still writing are left alone.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view bytes);

// Where `-o` sends the output, as other command-line tools do: "-" is standard output; an
// existing FIFO, device or socket (and /dev/stdout, /dev/fd/N) is written through, never
// replaced; a symbolic link keeps its place and its target is replaced in the target's own
// folder; a folder is refused; any other file is replaced by replaceFile.
std::optional<std::string> writeOutput(const std::filesystem::path& target, std::string_view bytes);

// The temporary name beside a target of that name: a dot, the target's name (cut at a
// character so that the whole stays within 255 bytes), ".glassfin-", 16 hex digits of
// `random` and ".tmp". A crash leaves a file the user can recognise, and this program can.
std::string temporaryName(std::string_view targetName, std::uint64_t random);
bool isTemporaryName(std::string_view name);

} // namespace glassfin::cli
