#include "case/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glassfin {
namespace {

constexpr std::string_view mark = ".glassfin-";
constexpr std::string_view suffix = ".tmp";
constexpr std::size_t hexDigits = 16;
// The longest file name the usual file systems take, in bytes.
constexpr std::size_t nameLimit = 255;

} // namespace

std::uint64_t randomTail() {
    std::random_device random;
    return (static_cast<std::uint64_t>(random()) << 32) ^ random();
}

std::string temporaryName(std::string_view targetName, std::uint64_t random) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string tail(mark);
    for (int shift = 60; shift >= 0; shift -= 4) {
        tail += digits[(random >> shift) & 0xF];
    }
    tail += suffix;
    std::size_t room = nameLimit - 1 - tail.size();
    std::size_t cut = std::min(room, targetName.size());
    // Never inside a UTF-8 character: the name stays readable.
    while (cut < targetName.size() && cut > 0 &&
           (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "." + std::string(targetName.substr(0, cut)) + tail;
}

bool isTemporaryName(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(suffix)) {
        return false;
    }
    std::string_view body = name.substr(0, name.size() - suffix.size());
    if (body.size() < 1 + mark.size() + hexDigits) {
        return false;
    }
    std::string_view hex = body.substr(body.size() - hexDigits);
    return std::all_of(hex.begin(), hex.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }) &&
           body.substr(body.size() - hexDigits - mark.size(), mark.size()) == mark;
}

#ifndef _WIN32
// A run holds a lock on its temporary file while it writes: a temporary file of this
// program that nobody holds is left by a run that was killed, and goes.
void removeStaleTemporaries(const std::filesystem::path& folder) {
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return;
    }
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!isTemporaryName(name)) {
            continue;
        }
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // Removed only while locked here, and only the file that was locked.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// A new temporary file beside the target, locked; -1 and errno when none could be made.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        temporary = target.parent_path() / temporaryName(target.filename().string(), randomTail());
        // 0666 before the umask, as any new file the user makes.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return -1;
        }
        // Another run may have taken it for stale between its creation and the lock.
        struct stat status {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}
#endif

TemporaryBeside::TemporaryBeside(const std::filesystem::path& target) {
#ifndef _WIN32
    removeStaleTemporaries(target.parent_path());
    std::filesystem::path temporary;
    fd_ = createTemporary(target, temporary);
    if (fd_ >= 0) {
        path_ = temporary;
    }
#else
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
        auto candidate =
            target.parent_path() / temporaryName(target.filename().string(), randomTail());
        if (!std::filesystem::exists(candidate)) {
            std::ofstream(candidate, std::ios::binary);
            path_ = candidate;
        }
    }
#endif
}

TemporaryBeside::~TemporaryBeside() {
    std::error_code error;
    if (!path_.empty()) {
        std::filesystem::remove(path_, error);
    }
#ifndef _WIN32
    if (fd_ >= 0) {
        ::close(fd_);
    }
#endif
}

} // namespace glassfin
