// The batch's fast reader gives every line exactly what readCase gives: the same fields, or
// the same problem at the same place, for plain lines and for every kind of broken one.

#include "case/case_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glassfin {
namespace {

// One line to read and the name its test carries. The table below lists them, and the
// parameterised test gives each line to both readers and compares what comes back.
struct LineCase {
    const char* name;
    // A std::string, not a C string, so that nulByte can keep its zero byte: the length 10 is
    // passed by hand, because the text would otherwise end after the 1.
    std::string text;
};

const std::vector<LineCase> lineCases{
    {"plain", R"({"basis":"2021","a":"1.5","b":"3","t1":"12","Lbxz":"300","label":"大堂"})"},
    {"numbers", R"({"a":1.50,"b":3,"Z":1e2,"t1":-0.0,"t2":12E+0,"W0":18446744073709551616})"},
    {"negativeZero", R"({"a":-0})"},
    {"escapes", R"({"projectName":"\u4e2d\"\\\/\t","label":"\ud83c\udfe2"})"},
    {"spaces", " \t{ \"a\" : \"1.5\" , \"b\":\"3\" }\r"},
    {"overLines", "{\n  \"a\": \"1.5\",\n  \"b\": \"3\"\n}"},
    {"empty", "{}"},
    {"reportFolder", R"({"reportFolder":"/tmp/书","Lbxz":250})"},
    {"formatAndVersion", R"({"format":"glassfin-case","version":1,"a":"1"})"},
    {"wrongFormat", R"({"format":"other","a":"1"})"},
    {"newerVersion", R"({"version":99,"future":{"x":[1]}})"},
    {"unknownField", R"({"a":"1","colour":"red"})"},
    {"givenTwice", R"({"a":"1","a":"2"})"},
    {"wrongType", R"({"a":true})"},
    {"nullValue", R"({"a":null})"},
    {"nested", R"({"a":{"b":"1"}})"},
    {"array", R"(["a"])"},
    {"scalar", R"("a")"},
    {"trailingComma", R"({"a":"1",})"},
    {"comment", R"({"a":"1"} // x)"},
    {"twoObjects", R"({"a":"1"}{"b":"2"})"},
    {"trailingText", R"({"a":"1"} x)"},
    {"unclosed", R"({"a":"1")"},
    {"unclosedText", R"({"a":"1)"},
    {"rawTab", "{\"a\":\"1\t5\"}"},
    {"nulByte", std::string("{\"a\":\"1\0\"}", 10)},
    {"brokenUtf8", "{\"a\":\"\xff\"}"},
    {"loneSurrogate", R"({"a":"\ud800"})"},
    {"badEscape", R"({"a":"\x"})"},
    {"leadingZero", R"({"a":01})"},
    {"bareDot", R"({"a":1.})"},
    {"plusSign", R"({"a":+1})"},
    {"notANumber", R"({"a":NaN})"},
    {"keyWithoutValue", R"({"a"})"},
    {"schedule", R"({"a":"1","schedule":[["a"],["2"]]})"},
};

// Adds nothing to the fixture; it only binds the parameter type, so every entry of the table
// becomes a test of its own.
class CaseLineReaderLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CaseLineReaderLines, ReadAsReadCaseReadsThem) {
    // Both readers get the same CaseText, so a difference can only come from the readers.
    CaseText text{GetParam().text, 4, {}};
    CaseLineReader reader;
    CaseEntry fast = reader.read(text);
    CaseEntry reference = readCase(text);
    EXPECT_EQ(fast.number, reference.number);
    // Stops here when only one reader accepted the line, because the comparisons below dereference
    // both sets of fields.
    ASSERT_EQ(fast.fields.has_value(), reference.fields.has_value()) << describe(fast.problem);
    if (reference.fields) {
        EXPECT_EQ(fast.fields->texts, reference.fields->texts);
        EXPECT_EQ(fast.fields->hr, reference.fields->hr);
        EXPECT_EQ(fast.fields->label, reference.fields->label);
        EXPECT_EQ(fast.fields->reportFolder, reference.fields->reportFolder);
    }
    // The wording is compared first, then each part of the problem, so a difference that the
    // wording doesn't show still fails.
    EXPECT_EQ(describe(fast.problem), describe(reference.problem));
    EXPECT_EQ(fast.problem.fault, reference.problem.fault);
    EXPECT_EQ(fast.problem.line, reference.problem.line);
    EXPECT_EQ(fast.problem.column, reference.problem.column);
    EXPECT_EQ(fast.problem.json, reference.problem.json);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CaseLineReaderLines, ::testing::ValuesIn(lineCases),
                         [](const auto& param) { return std::string(param.param.name); });

// One reader reads line after line: a broken line leaves nothing behind for the next.
TEST(CaseLineReader, ReadsOnAfterABrokenLine) {
    CaseLineReader reader;
    // The trailing comma breaks the line after "a" has been read whole, so a value left in the
    // reader would show up in the next result.
    EXPECT_FALSE(reader.read({R"({"a":"1",})", 1, {}}).fields);
    CaseEntry next = reader.read({R"({"b":"2"})", 2, {}});
    ASSERT_TRUE(next.fields);
    EXPECT_EQ(next.fields->text(Field::b), "2");
    // The second line gives no a: a "1" here could only come from the broken line before it.
    EXPECT_FALSE(next.fields->text(Field::a));
}

} // namespace
} // namespace glassfin
