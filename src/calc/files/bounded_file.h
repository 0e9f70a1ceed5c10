#pragma once
// Reading a whole file that the user names, with bounds: only a regular file (after following
// links, so a FIFO never blocks and a device never streams without end), and never more than
// a limit, which holds while reading too, since the file may grow after it was measured.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

#ifndef _WIN32
// The same opening for a file read as a stream (a case file of many cases): a descriptor of a
// regular file, set back to blocking reads, or -1 and the fault. The caller closes it.
struct OpenedFile {
    int fd = -1;
    FileFault fault = FileFault::None;
    int error = 0;
};
OpenedFile openRegularFile(const std::filesystem::path& path);
#endif

// Why a read failed, in the words of glassfin-cli's messages: `what` names what the file was
// to be ("catalogue"), `limit` is the one it was read with.
std::string describeFileFault(const FileRead& read, std::string_view what, std::size_t limit);

} // namespace glassfin
