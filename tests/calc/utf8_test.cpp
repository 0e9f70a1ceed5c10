#include "calc/text/utf8.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::string repaired; // validUtf8 of the bytes
};

const Utf8Case utf8Cases[] = {
    {"ascii", "abc", true, "abc"},
    {"two-byte", "\xC2\xA9", true, "\xC2\xA9"},
    {"chinese", "北京", true, "北京"},
    {"four-byte", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
    {"last code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
    {"just below the surrogates", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
    {"surrogate", "a\xED\xA0\x80z", false, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
    {"overlong slash", "\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"overlong three-byte", "\xE0\x80\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", false,
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false,
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"lead F5", "\xF5\x80\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"lead F7", "\xF7", false, "\xEF\xBF\xBD"},
    {"lead FF", "x\xFF", false, "x\xEF\xBF\xBD"},
    {"lone continuation", "\x80", false, "\xEF\xBF\xBD"},
    {"cut short at the end", "北\xE4\xBA", false, "北\xEF\xBF\xBD"},
    {"cut short by ascii", "\xE4\xBAx", false, "\xEF\xBF\xBDx"},
};

TEST(Utf8, StrictValidationAndRepair) {
    for (const auto& c : utf8Cases) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
        EXPECT_EQ(validUtf8(c.bytes), c.repaired) << c.name;
        EXPECT_TRUE(isValidUtf8(validUtf8(c.bytes))) << c.name;
    }
}

TEST(Utf8, FirstCharactersKeepsWholeCharacters) {
    EXPECT_EQ(firstCharacters("北京市", 2), "北京");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    EXPECT_EQ(firstCharacters("", 3), "");
}

} // namespace
} // namespace glassfin
