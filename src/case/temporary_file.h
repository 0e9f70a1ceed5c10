#pragma once
// Temporary files beside the file they become: named so that a user recognises them and this
// program can, locked while in use, so that those a killed run left are known and removed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace glassfin {

// The temporary name beside a target of that name: a dot, the target's name (cut at a
// character so that the whole stays within 255 bytes), ".glassfin-", 16 hex digits of
// `random` and ".tmp". A crash leaves a file the user can recognise, and this program can.
std::string temporaryName(std::string_view targetName, std::uint64_t random);
bool isTemporaryName(std::string_view name);

std::uint64_t randomTail();

#ifndef _WIN32
// Removes the temporary files of this program in `folder` that no run holds: a run holds a
// lock on its temporary file while it writes, so one that nobody holds was left by a run
// that was killed.
void removeStaleTemporaries(const std::filesystem::path& folder);
// A new temporary file beside `target`, locked (the lock goes with the descriptor); -1 and
// errno when none could be made.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary);
#endif

// A temporary file beside `target` (after stale ones there are removed), locked for its
// life and removed at its end; an empty path when none could be made.
class TemporaryBeside {
  public:
    explicit TemporaryBeside(const std::filesystem::path& target);
    ~TemporaryBeside();
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace glassfin
