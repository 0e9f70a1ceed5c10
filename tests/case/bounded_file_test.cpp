// Whole files the user names, read with bounds: only regular files, never more than the limit.

#include "calc/files/bounded_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glassfin {
namespace {

namespace fs = std::filesystem;

class BoundedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("bounded_file_test-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path write(const char* name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }
    fs::path folder_;
};

TEST_F(BoundedFile, ARegularFileWithinTheLimitIsReadWhole) {
    FileRead read = readBoundedFile(write("case.gfcase", "{\"Z\": \"1\"}\n"), 11);
    EXPECT_EQ(read.bytes, "{\"Z\": \"1\"}\n");
    EXPECT_EQ(read.fault, FileFault::None);
    EXPECT_EQ(readBoundedFile(write("empty", ""), 0).bytes, "");
}

#ifndef _WIN32
TEST_F(BoundedFile, WhatIsNoRegularFileOrTooLargeIsRefusedByItsKind) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero");
    fs::create_symlink(folder_ / "loop", folder_ / "loop");
    struct Case {
        const char* name;
        fs::path path;
        std::size_t limit;
        FileFault fault;
        int error = 0;
    } cases[] = {
        {"over the limit", write("big", std::string(1000, 'x')), 999, FileFault::TooLarge},
        // Its size says 0; the limit holds while it is read.
        {"grows while read", "/proc/self/maps", 16, FileFault::TooLarge},
        {"a folder", folder_, 1 << 20, FileFault::NotAFile},
        {"a FIFO, without waiting", folder_ / "fifo", 1 << 20, FileFault::NotAFile},
        {"a link to a device", folder_ / "zero", 1 << 20, FileFault::NotAFile},
        {"missing", folder_ / "missing", 1 << 20, FileFault::Missing, ENOENT},
        {"a read error", "/proc/self/mem", 1 << 20, FileFault::Unreadable, EIO},
        {"a link to itself", folder_ / "loop", 1 << 20, FileFault::Unreadable, ELOOP},
    };
    for (const Case& c : cases) {
        FileRead read = readBoundedFile(c.path, c.limit);
        EXPECT_EQ(read.bytes, std::nullopt) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
    }
}
#endif

} // namespace
} // namespace glassfin
