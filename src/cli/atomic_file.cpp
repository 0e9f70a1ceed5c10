#include "cli/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glassfin::cli {
namespace {

// A name beside the target that no other run picks: the target's name, a dot and a random
// tail, so that a crash leaves a file the user can recognise.
std::filesystem::path temporaryBeside(const std::filesystem::path& target, unsigned attempt) {
    std::random_device random;
    std::string tail = std::to_string(random()) + std::to_string(attempt);
    auto name = "." + target.filename().string() + "." + tail + ".tmp";
    return target.parent_path() / name;
}

#ifndef _WIN32
std::string systemReason() {
    return std::strerror(errno);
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
        return target.string() + " could not be written: it is a folder";
    }
    std::filesystem::path temporary;
#ifndef _WIN32
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = temporaryBeside(target, attempt);
        // 0666 before the umask, as any new file the user makes.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return target.string() + " could not be written: " + systemReason();
    }
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = ok ? "" : systemReason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = systemReason();
    }
    if (!ok) {
        std::filesystem::remove(temporary, error);
        return target.string() + " could not be written: " + reason;
    }
#else
    temporary = temporaryBeside(target, 0);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, error);
            return target.string() + " could not be written";
        }
    }
#endif
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return target.string() + " could not be written: " + error.message();
    }
#ifndef _WIN32
    flushFolder(target.parent_path());
#endif
    return std::nullopt;
}

} // namespace glassfin::cli
