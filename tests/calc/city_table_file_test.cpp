/*
 * Exercises reading a city table from raw bytes and from disk, and the search for the table among
 * its candidate places. The byte tests pass string literals straight to readCityTableBytes, while
 * the disk tests go through a fixture that gives them an emptied temporary folder. A read ends
 * either with contents, holding records and the numbers of bad lines, or with a problem that
 * carries a fault, a line and a byte. A malformed line therefore costs one record, but an
 * undecodable byte costs the whole table.
 */
#include "calc/city_table/city_table_file.h"
#include "calc/city_table/city_table_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glassfin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TableFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is part of the path, so tests of this fixture do not see each
        // other's files.
        folder_ =
            fs::temp_directory_path() /
            ("glassfin-table-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown can leave the folder behind; clearing it keeps old
        // files out of this one.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Creates the parent folders too, so name may contain subfolders. Binary mode keeps the line
    // ends as given, and the temporary stream closes at the end of its statement, so the file is
    // complete when the path is returned.
    fs::path write(const std::string& name, const std::string& bytes) {
        fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path folder_;
};

// Needs a read that succeeded: contents is dereferenced unchecked, so callers assert it first.
std::vector<std::string> cities(const CityTableFileRead& read) {
    std::vector<std::string> names;
    for (const auto& record : read.contents->records) {
        names.push_back(record.city);
    }
    return names;
}

TEST(CityTableBytes, EveryLineEndAndBothEncodings) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"LF", "甲,0.30,6\n乙,0.40,7\n"},
        {"CRLF", "甲,0.30,6\r\n乙,0.40,7\r\n"},
        {"CR only (old Mac)", "甲,0.30,6\r乙,0.40,7\r"},
        {"no final line end", "甲,0.30,6\n乙,0.40,7"},
        {"byte-order mark", "\xEF\xBB\xBF甲,0.30,6\r\n乙,0.40,7"},
        {"GB18030", "\xBC\xD7,0.30,6\r\xD2\xD2,0.40,7\r"},
        {"GB18030 byte-order mark", "\x84\x31\x95\x33\xBC\xD7,0.30,6\n\xD2\xD2,0.40,7"},
    };
    for (const auto& c : cases) {
        auto read = readCityTableBytes(c.bytes);
        ASSERT_TRUE(read.contents) << c.name;
        // The expected names are UTF-8, so the GB18030 cases pass only if the text was converted,
        // and a byte-order mark left on the first name would fail here.
        EXPECT_EQ(cities(read), (std::vector<std::string>{"甲", "乙"})) << c.name;
        EXPECT_EQ(read.contents->records[1].W0, "0.40") << c.name;
        EXPECT_TRUE(read.contents->badLines.empty()) << c.name;
    }
}

// A line of three fields is still a record; its acceleration is the empty string.
TEST(CityTableBytes, FourthFieldIsTheAcceleration) {
    auto read = readCityTableBytes("北京,0.45,8,0.20g,GB50009-2012\n天津,0.50,8\n");
    ASSERT_TRUE(read.contents);
    EXPECT_EQ(read.contents->records[0].acceleration, "0.20g");
    EXPECT_EQ(read.contents->records[1].acceleration, "");
}

TEST(CityTableBytes, BadLinesAreNumberedWhateverTheLineEnd) {
    auto read = readCityTableBytes("甲,0.30,6\rnot a city\r\r  \r乙,0.40\r丙,0.5,7");
    ASSERT_TRUE(read.contents);
    EXPECT_EQ(read.contents->badLines, (std::vector<int>{2, 5}));
    EXPECT_EQ(cities(read), (std::vector<std::string>{"甲", "丙"}));
}

// Lines and bytes count from 1, and bytes count within their line in the file's own encoding: 乙乙
// takes bytes 1 to 6 in UTF-8, so the F5 after it is byte 7. In the UTF-16 case the NUL at byte 6
// is reported, not the FF at byte 1.
TEST(CityTableBytes, UnreadableBytesAreNamedByLineAndByte) {
    struct Case {
        const char* name;
        // The s suffix keeps what follows an embedded NUL; a plain literal converted to
        // std::string would end there.
        std::string bytes;
        CityTableFault fault;
        int line;
        int byte;
    } cases[] = {
        // The surrogate, the overlong form and F5 are not UTF-8; as GB18030 they fail at the
        // same byte or later.
        {"surrogate", "甲,0.30,6\n\xED\xA0\x80,0.4,7\n", CityTableFault::Undecodable, 2, 1},
        {"lead byte F5 after UTF-8", "甲,0.30,6\r\n乙乙\xF5,0.4,7\r\n", CityTableFault::Undecodable,
         2, 7},
        {"0xFF in GB18030", "\xBC\xD7,0.30,6\r\xD2\xD2\xFF,0.40,7\r", CityTableFault::Undecodable,
         2, 3},
        {"cut at the end", "甲,0.30,6\r\n\xD2", CityTableFault::Undecodable, 2, 1},
        // A UTF-8 file fails at its own first stray byte, though GB18030 reads further.
        {"stray byte in UTF-8", "天\xA1津,0.30,6\n", CityTableFault::Undecodable, 1, 4},
        {"stray byte ending a UTF-8 line", "甲\xA1\n\xFF,0.30,6\n", CityTableFault::Undecodable, 1,
         4},
        {"NUL byte", "甲,0.30,6\r\nab\0,0.4,7"s, CityTableFault::NulByte, 2, 3},
        {"UTF-16", "\xFF\xFE\x32\x75,\0"s, CityTableFault::NulByte, 1, 6},
    };
    for (const auto& c : cases) {
        auto read = readCityTableBytes(c.bytes);
        ASSERT_FALSE(read.contents) << c.name;
        EXPECT_EQ(read.problem.fault, c.fault) << c.name;
        EXPECT_EQ(read.problem.line, c.line) << c.name;
        EXPECT_EQ(read.problem.byte, c.byte) << c.name;
    }
    EXPECT_EQ(describe(readCityTableBytes("a,1,2\n\xFF").problem),
              "line 2, byte 1: neither UTF-8 nor GB18030 text");
}

TEST_F(TableFolder, ReadsOnlyRegularFilesOfAtMost16MB) {
    EXPECT_EQ(readCityTableFile(folder_ / "missing.txt").problem.fault, CityTableFault::Missing);
    EXPECT_EQ(readCityTableFile(folder_).problem.fault, CityTableFault::NotAFile);
#ifndef _WIN32
    // This device never runs out of bytes, so it has to be refused by its kind, not by reading to
    // the end.
    EXPECT_EQ(readCityTableFile("/dev/zero").problem.fault, CityTableFault::NotAFile);
    fs::path fifo = folder_ / "fifo";
    // A plain open for reading would block here, since nothing opens the fifo for writing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readCityTableFile(fifo).problem.fault, CityTableFault::NotAFile); // never waits
#endif
    std::string line = "甲,0.30,6\n";
    std::string big;
    while (big.size() <= cityTableSizeLimit) {
        big += line;
    }
    EXPECT_EQ(readCityTableFile(write("big.txt", big)).problem.fault, CityTableFault::TooLarge);
    // Integer division rounds the limit down to whole 11-byte lines, so the file fits and its last
    // record is not cut.
    big.resize(cityTableSizeLimit / line.size() * line.size());
    auto read = readCityTableFile(write("limit.txt", big));
    ASSERT_TRUE(read.contents);
    EXPECT_EQ(read.contents->records.size(), big.size() / line.size());
}

#ifndef _WIN32
TEST_F(TableFolder, LookupOrderBesideThenUserThenShare) {
    fs::path program = folder_ / "prefix" / "bin";
    fs::path user = folder_ / "home-data";
    ::setenv("XDG_DATA_HOME", user.c_str(), 1);
    auto places = cityTablePlaces(program);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], program / "fy.txt");
    EXPECT_EQ(places[1], user / "glassfin" / "fy.txt");
    EXPECT_EQ(places[2], folder_ / "prefix" / "share" / "glassfin" / "fy.txt");

    EXPECT_EQ(findCityTable(program), places[0]); // none there: named where it belongs
    // Files appear from the last place to the first, so each new one must displace the one found
    // before. Going upwards, places[0] would win every time and the order of the others would go
    // untested.
    for (int i = 2; i >= 0; --i) {
        write(fs::relative(places[static_cast<std::size_t>(i)], folder_).string(), "a,1,2\n");
        EXPECT_EQ(findCityTable(program), places[static_cast<std::size_t>(i)]);
    }
    // A relative XDG_DATA_HOME is not used; the home folder's default is.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", user.c_str(), 1);
    EXPECT_EQ(cityTablePlaces(program)[1], user / ".local" / "share" / "glassfin" / "fy.txt");
}
#endif

} // namespace
} // namespace glassfin
