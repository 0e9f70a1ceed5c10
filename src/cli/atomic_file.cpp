#include "cli/atomic_file.h"

#include "case/temporary_file.h"
#include "cli/cli_messages.h"
#include "cli/message_language.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace glassfin::cli {
namespace {

#ifndef _WIN32
std::string systemReason() {
    return systemErrorReason(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is on the disk only once the folder itself is.
void flushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

} // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& target,
                                       std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        return notWritten(target.string(), inLanguage("是文件夹", "it is a folder"));
    }
    std::filesystem::path temporary;
#ifndef _WIN32
    removeStaleTemporaries(target.parent_path());
    int fd = createTemporary(target, temporary);
    if (fd < 0) {
        return notWritten(target.string(), systemReason());
    }
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = ok ? "" : systemReason();
    if (!ok) {
        std::filesystem::remove(temporary, error);
        ::close(fd);
        return notWritten(target.string(), reason);
    }
    // The lock is held until the file has its name: no other run takes it for stale. The
    // bytes are on the disk already, so closing has nothing left to fail.
    std::filesystem::rename(temporary, target, error);
    ::close(fd);
#else
    temporary = target.parent_path() / temporaryName(target.filename().string(), randomTail());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, error);
            return notWritten(target.string(), "");
        }
    }
    std::filesystem::rename(temporary, target, error);
#endif
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return notWritten(target.string(), systemErrorReason(error.value()));
    }
#ifndef _WIN32
    flushFolder(target.parent_path());
#endif
    return std::nullopt;
}

namespace {

#ifndef _WIN32
// A descriptor this process already holds, named as the shells and /dev name it: written to
// as it is, since opening it again may fail (a socket) or start a file from its beginning.
std::optional<int> heldDescriptor(const std::string& name) {
    if (name == "/dev/stdout") {
        return STDOUT_FILENO;
    }
    if (name == "/dev/stderr") {
        return STDERR_FILENO;
    }
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (name.starts_with(prefix) && name.size() > prefix.size()) {
            int fd = -1;
            const char* first = name.data() + prefix.size();
            const char* last = name.data() + name.size();
            auto [end, error] = std::from_chars(first, last, fd);
            if (error == std::errc() && end == last && fd >= 0) {
                return fd;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> writeToDescriptor(int fd, const std::string& name,
                                             std::string_view bytes) {
    if (!writeAll(fd, bytes)) {
        return notWritten(name, systemReason());
    }
    return std::nullopt;
}

// A socket file takes bytes only over a connection.
int connectSocket(const std::string& name) {
    sockaddr_un address{};
    if (name.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// How long a FIFO is given to find its reader: a script starts both ends at once, and a FIFO
// nobody reads never holds glassfin-cli up for ever.
constexpr auto fifoReaderWait = std::chrono::seconds(2);

// A FIFO opened for writing once a reader has it open, in blocking mode again; -1 with ENXIO
// when none came within fifoReaderWait.
int openFifoWithReader(const std::string& name) {
    auto until = std::chrono::steady_clock::now() + fifoReaderWait;
    for (;;) {
        int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            int flags = ::fcntl(fd, F_GETFL);
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
                int error = errno;
                ::close(fd);
                errno = error;
                return -1;
            }
            return fd;
        }
        if (errno != ENXIO || std::chrono::steady_clock::now() >= until) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Writes into what the name opens.
std::optional<std::string> writeThrough(const std::string& name, const struct stat& status,
                                        std::string_view bytes) {
    if (auto fd = heldDescriptor(name)) {
        return writeToDescriptor(*fd, name, bytes);
    }
    int fd = S_ISSOCK(status.st_mode) ? connectSocket(name)
             : S_ISFIFO(status.st_mode)
                 ? openFifoWithReader(name)
                 : ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC |
                                            (S_ISREG(status.st_mode) ? O_APPEND : 0));
    if (fd < 0 && S_ISFIFO(status.st_mode) && errno == ENXIO) {
        return notWritten(name, inLanguage("2 秒内没有程序读取该管道（FIFO）",
                                           "no program read the FIFO within 2 s"));
    }
    if (fd < 0) {
        return notWritten(name, systemReason());
    }
    auto failed = writeToDescriptor(fd, name, bytes);
    if (::close(fd) != 0 && !failed) {
        return notWritten(name, systemReason());
    }
    return failed;
}

bool underSystemFolder(const std::filesystem::path& path) {
    std::string name = path.lexically_normal().string();
    return name.starts_with("/dev/") || name.starts_with("/proc/");
}
#endif

} // namespace

std::optional<std::string> writeOutput(const std::filesystem::path& target,
                                       std::string_view bytes) {
#ifndef _WIN32
    if (target == "-") {
        return writeToDescriptor(STDOUT_FILENO,
                                 std::string(inLanguage("标准输出", "standard output")), bytes);
    }
    // The links are followed one by one, so that the file replaced is the last one's target
    // and the links stay as they were.
    std::filesystem::path path = target;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            if (errno == ENOENT) {
                return replaceFile(path, bytes);
            }
            return notWritten(target.string(), systemReason());
        }
        if (S_ISLNK(named.st_mode) && !underSystemFolder(path)) {
            std::error_code error;
            std::filesystem::path link = std::filesystem::read_symlink(path, error);
            if (error) {
                return notWritten(target.string(), systemErrorReason(error.value()));
            }
            path = link.is_absolute() ? link : path.parent_path() / link;
            continue;
        }
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            return notWritten(target.string(), systemReason());
        }
        if (S_ISDIR(status.st_mode)) {
            return notWritten(target.string(), inLanguage("是文件夹", "it is a folder"));
        }
        if (S_ISREG(status.st_mode) && !S_ISLNK(named.st_mode) && !underSystemFolder(path)) {
            return replaceFile(path, bytes);
        }
        return writeThrough(path.string(), status, bytes);
    }
    return notWritten(target.string(), systemErrorReason(ELOOP));
#else
    if (target == "-") {
        _setmode(_fileno(stdout), _O_BINARY);
        std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        if (written != bytes.size() || std::fflush(stdout) != 0) {
            return notWritten(inLanguage("标准输出", "standard output"), "");
        }
        return std::nullopt;
    }
    return replaceFile(target, bytes);
#endif
}

} // namespace glassfin::cli
