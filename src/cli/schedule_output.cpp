/*
 * Collects result text in a buffer and sends it on in blocks, either to the caller's string and
 * flush callback or to a temporary file that is renamed over the target at the end. The caller
 * appends to the buffer, calls drain as it grows and finish once after the last row. If no
 * temporary file is open, the text stays in memory until finish passes it whole to writeOutput.
 */
#include "cli/schedule_output.h"

#include "cli/atomic_file.h"
#include "cli/cli_messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glassfin::cli {
namespace {

// Large enough that a write costs nothing beside the rows, small enough to stay flat.
constexpr std::size_t blockSize = 1u << 20;

#ifndef _WIN32
// A name that replaceFile would replace: no file yet, or a regular file that is no link.
bool replacedInPlace(const std::string& target) {
    // lstat does not follow links, so a symbolic link fails the regular-file test below, and so
    // does a FIFO or device.
    struct stat named {};
    if (::lstat(target.c_str(), &named) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(named.st_mode);
}
#endif

} // namespace

ScheduleOutput::ScheduleOutput(std::string target, std::string& out, OutputFlush flush)
    : target_(std::move(target)), buffer_(&out), flush_(std::move(flush)) {
    if (target_.empty() || target_ == "-") {
        target_.clear();
        return;
    }
    buffer_ = &own_;
#ifndef _WIN32
    if (replacedInPlace(target_)) {
        std::filesystem::path folder = std::filesystem::path(target_).parent_path();
        removeStaleTemporaries(folder);
        std::filesystem::path temporary;
        fd_ = createTemporary(target_, temporary);
        temporary_ = temporary.string();
        spooled_ = fd_ >= 0;
    }
#endif
}

// fd_ is still open here only if finish was not reached or failed, so the partial temporary file
// is removed and the target keeps its old contents.
ScheduleOutput::~ScheduleOutput() {
#ifndef _WIN32
    if (fd_ >= 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        ::close(fd_);
    }
#endif
}

std::optional<std::string> ScheduleOutput::writeBlock() {
#ifndef _WIN32
    std::string_view bytes = own_;
    while (!bytes.empty()) {
        // write may accept fewer bytes than asked, so the loop drops what was taken and goes on
        // with the rest; a signal's EINTR just retries.
        ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return notWritten(target_, systemErrorReason(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    own_.clear();
#endif
    return std::nullopt;
}

std::optional<std::string> ScheduleOutput::drain() {
    // A buffer of 1,048,575 bytes waits, and one of 1,048,576 goes out.
    if (buffer_->size() < blockSize) {
        return std::nullopt;
    }
    if (target_.empty()) {
        if (flush_) {
            flush_(*buffer_);
        }
        return std::nullopt;
    }
    return spooled_ ? writeBlock() : std::nullopt;
}

std::optional<std::string> ScheduleOutput::finish() {
    if (target_.empty()) {
        if (flush_) {
            flush_(*buffer_);
        }
        return std::nullopt;
    }
    if (!spooled_) {
        if (auto failed = writeOutput(target_, own_)) {
            return *failed;
        }
        return std::nullopt;
    }
#ifndef _WIN32
    if (auto failed = writeBlock()) {
        return failed;
    }
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        ::fchmod(fd_, old.st_mode & 07777);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd_) != 0) {
        return notWritten(target_, systemErrorReason(errno));
    }
    // The lock is held until the file has its name: no other run takes it for stale.
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        return notWritten(target_, systemErrorReason(error.value()));
    }
    ::close(fd_);
    // Tells the destructor that nothing is left to close or remove.
    fd_ = -1;
    std::filesystem::path folder = std::filesystem::path(target_).parent_path();
    // Syncing the folder makes the rename itself durable; a bare file name has an empty parent
    // path, hence ".". A failure here is not reported, since the file already has its name.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return std::nullopt;
}

} // namespace glassfin::cli
