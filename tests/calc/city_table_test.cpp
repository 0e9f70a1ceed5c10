/*
 * Checks how a single line becomes a city record, and how a whole text becomes a table that is
 * searched by exact name.
 */
#include "calc/city_table/city_table.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

// A record needs at least three fields, though they may be empty. One trailing CR is dropped while
// spaces stay, and a fifth field is ignored.
TEST(CityTable, SplitsAtEveryCommaWithoutTrimming) {
    struct Case {
        const char* line;
        std::optional<CityClimateRecord> record;
    } cases[] = {
        {"北京,0.45,8", CityClimateRecord{"北京", "0.45", "8"}},
        {"北京,0.45,8,0.20g,GB50009-2012", CityClimateRecord{"北京", "0.45", "8", "0.20g"}},
        {"北京,0.45,8,", CityClimateRecord{"北京", "0.45", "8", ""}},
        {"上海, 0.55,7\r", CityClimateRecord{"上海", " 0.55", "7"}},
        {" 天津 ,0.50,8 ", CityClimateRecord{" 天津 ", "0.50", "8 "}},
        {"a,,", CityClimateRecord{"a", "", ""}},
        {"", std::nullopt},
        {"\r", std::nullopt},
        {"北京,0.45", std::nullopt},
        {"北京", std::nullopt},
    };
    for (const auto& c : cases) {
        auto record = parseCityLine(c.line);
        ASSERT_EQ(record.has_value(), c.record.has_value()) << c.line;
        if (record) {
            EXPECT_EQ(record->city, c.record->city);
            EXPECT_EQ(record->W0, c.record->W0);
            EXPECT_EQ(record->intensity, c.record->intensity);
            EXPECT_EQ(record->acceleration, c.record->acceleration);
        }
    }
}

// The blank line counts as skipped here along with "bad line", which makes 2. The second 甲 stays
// in the table, so four records remain.
TEST(CityTable, FirstMatchWinsAndComparisonIsExact) {
    int skipped = -1;
    auto table = parseCityTable(
        "\xEF\xBB\xBF甲,0.30,6\r\n\r\n乙,0.40,7\r\n甲,0.99,9\nbad line\n 乙,0.5,8", &skipped);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(table[0].city, "甲"); // the byte-order mark is not part of the first name
    // 0.30 comes from the first 甲; the later 0.99 is not reached.
    EXPECT_EQ(findCity(table, "甲")->W0, "0.30");
    EXPECT_EQ(findCity(table, " 乙")->W0, "0.5");
    EXPECT_EQ(findCity(table, "乙")->intensity, "7");
    EXPECT_FALSE(findCity(table, "丙"));
}

} // namespace
} // namespace glassfin
