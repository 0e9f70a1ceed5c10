#pragma once
// Reading a whole file that the user names, with bounds: only a regular file (after following
// links, so a FIFO never blocks and a device never streams without end), and never more than
// a limit, which holds while reading too, since the file may grow after it was measured.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace glassfin {

enum class FileFault {
    None,
    Missing,    // no such file (or a link to none)
    NotAFile,   // a folder, a FIFO, a device, a socket…
    TooLarge,   // over the limit
    Unreadable, // opening or reading failed; `error` says why
};

struct FileRead {
    std::optional<std::string> bytes;
    FileFault fault = FileFault::None;
    int error = 0; // the system's error number, when it gave one
};

FileRead readBoundedFile(const std::filesystem::path& path, std::size_t limit);

} // namespace glassfin
