/*
 * Reads a whole regular file into memory under a byte limit and turns each way of failing into a
 * fault that can be worded for the user. On POSIX systems the file is opened first and then judged
 * through its descriptor; on Windows the path is examined before it is opened. Both branches then
 * hand a small read function to one shared loop, which enforces the limit on the bytes that
 * arrive, whatever size was reported before.
 */
#include "calc/files/bounded_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glassfin {
namespace {

FileRead fault(FileFault kind, int error = 0) {
    return {std::nullopt, kind, error};
}

FileFault faultOfOpen(int error) {
    return error == ENOENT ? FileFault::Missing : FileFault::Unreadable;
}

// Reads `read(buffer, size)` to its end (0), failing past `limit` bytes.
template <class Read> FileRead readAll(Read read, std::size_t limit) {
    std::string bytes;
    std::string buffer(std::size_t{1} << 16, '\0');
    while (true) {
        // Cleared so that a read failing without setting errno reports 0, not a stale code from an
        // earlier call.
        errno = 0;
        long got = read(buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fault(FileFault::Unreadable, errno);
        }
        if (got == 0) {
            return {std::move(bytes), FileFault::None, 0};
        }
        // Tested before appending, so bytes never exceeds the limit; a file of exactly the limit
        // passes. With a limit of 100000, reads of 65536 and 34464 are accepted, and one byte more
        // is refused.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            return fault(FileFault::TooLarge);
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

#ifndef _WIN32
// Sole owner of a descriptor: closes it on every return path, and cannot be copied, which would
// close it twice.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};
#endif

} // namespace

#ifndef _WIN32
OpenedFile openRegularFile(const std::filesystem::path& path) {
    // Opened without waiting (a FIFO would wait for a writer), then judged by what was opened,
    // not by a name that may meanwhile point elsewhere.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        int error = errno;
        return error == EISDIR ? OpenedFile{-1, FileFault::NotAFile, 0}
                               : OpenedFile{-1, faultOfOpen(error), error};
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        return {-1, FileFault::Unreadable, errno};
    }
    if (!S_ISREG(status.st_mode)) {
        return {-1, FileFault::NotAFile, 0};
    }
    // Only O_NONBLOCK is removed; the other status flags are written back as they were.
    int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return {-1, FileFault::Unreadable, errno};
    }
    // Ownership passes to the caller: with -1 left behind, the destructor closes nothing.
    int fd = file.fd;
    file.fd = -1;
    return {fd, FileFault::None, 0};
}

FileRead readBoundedFile(const std::filesystem::path& path, std::size_t limit) {
    OpenedFile opened = openRegularFile(path);
    if (opened.fd < 0) {
        return fault(opened.fault, opened.error);
    }
    Descriptor file{opened.fd};
    int fd = file.fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return fault(FileFault::Unreadable, errno);
    }
    // Refuses a large file early, without reading it. The sign is tested before the cast to
    // unsigned, and a reported size of 0 still goes on to the read loop.
    if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > limit) {
        return fault(FileFault::TooLarge);
    }
    return readAll([fd](char* buffer,
                        std::size_t size) { return static_cast<long>(::read(fd, buffer, size)); },
                   limit);
}
#else
FileRead readBoundedFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    // Tested before error, which may also be set for a missing path and would turn Missing into
    // Unreadable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return fault(FileFault::Missing, ENOENT);
    }
    if (error) {
        return fault(FileFault::Unreadable, error.value());
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return fault(FileFault::NotAFile);
    }
    auto size = std::filesystem::file_size(path, error);
    // A failed size query is passed over, since the read loop applies the limit anyway.
    if (!error && size > limit) {
        return fault(FileFault::TooLarge);
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), std::fclose);
    if (!file) {
        int code = errno;
        return fault(faultOfOpen(code), code);
    }
    return readAll(
        [&file](char* buffer, std::size_t size) -> long {
            std::size_t got = std::fread(buffer, 1, size, file.get());
            // fread returns 0 both at the end and on failure; ferror tells them apart.
            return got == 0 && std::ferror(file.get()) ? -1 : static_cast<long>(got);
        },
        limit);
}
#endif

std::string describeFileFault(const FileRead& read, std::string_view what, std::size_t limit) {
    std::string name(what);
    switch (read.fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "no such file";
    case FileFault::NotAFile:
        return "not a regular file (a folder, a device or a FIFO), not a " + name;
    case FileFault::TooLarge:
        // The shift divides by 1048576 and drops the remainder, so a limit of 1.5 MB is worded as
        // 1 MB.
        return "larger than " + std::to_string(limit >> 20) + " MB, not a " + name;
    case FileFault::Unreadable:
        break;
    }
    return "the " + name + " could not be read" +
           (read.error ? std::string(": ") + std::strerror(read.error) : std::string());
}

} // namespace glassfin
