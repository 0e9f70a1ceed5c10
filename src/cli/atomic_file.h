#pragma once
// Replacing a file so that it is always either the old file or the new one, whole.

#include "case/temporary_file.h"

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
// replaced (a FIFO that no program opens for reading within 2 s is refused); a symbolic link keeps
// its place and its target is replaced in the target's own folder; a folder is refused; any other
// file is replaced by replaceFile.
std::optional<std::string> writeOutput(const std::filesystem::path& target, std::string_view bytes);

// Its temporary files are case/temporary_file's, beside the target.
using glassfin::isTemporaryName;
using glassfin::temporaryName;

} // namespace glassfin::cli
