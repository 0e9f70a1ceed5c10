// The case JSON the window and the reports write, read back by the case-file reader.

#include "case/case_field_source.h"
#include "case/case_file.h"
#include "case/case_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace glassfin::cli {
namespace {

class MapSource : public FieldSource {
  public:
    std::map<Field, std::string> texts;
    std::string point = ".";
    std::string_view text(Field field) const override {
        auto found = texts.find(field);
        return found == texts.end() ? startValue(field) : std::string_view(found->second);
    }
    std::string decimalPoint() const override { return point; }
};

CaseEntry readOnly(const std::string& text) {
    auto cases = readCases(text);
    EXPECT_EQ(cases.size(), 1u) << text;
    return cases.empty() ? CaseEntry{} : cases.front();
}

TEST(CaseJson, HoldsFormatVersionEveryFieldInOrderAndTheWidth) {
    MapSource source;
    source.texts[Field::projectName] = "滨江大厦";
    source.texts[Field::b] = "2.4m";
    std::string json = caseJson(source, 186.5432);
    auto parsed = nlohmann::ordered_json::parse(json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) {
        keys.push_back(key);
    }
    // The design conditions left as they start are left out: they mean the same absent.
    int written = static_cast<int>(Field::safetyGrade);
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(written) + 3);
    EXPECT_EQ(keys[0], "format");
    EXPECT_EQ(keys[1], "version");
    for (int i = 0; i < written; ++i) {
        EXPECT_EQ(keys[static_cast<std::size_t>(i) + 2], fieldName(static_cast<Field>(i)));
    }
    EXPECT_EQ(keys.back(), "Lbxz");
    EXPECT_EQ(parsed["format"], "glassfin-case");
    EXPECT_EQ(parsed["version"], 1);
    EXPECT_EQ(parsed["projectName"], "滨江大厦");
    EXPECT_EQ(parsed["b"], "2.4m");
    EXPECT_EQ(parsed["terrain"], "A类地区");
    EXPECT_EQ(parsed["Lbxz"], "186.5432");
    // One key to a line: two saves of a case compare line by line.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), written + 4);
    // One given stands in its place.
    source.texts[Field::faceGap] = "10";
    EXPECT_EQ(nlohmann::ordered_json::parse(caseJson(source, 186.5432))["faceGap"], "10");
}

// Typed on a desktop with a decimal comma, a case is saved as it would be anywhere else; texts
// that are no typed number keep their commas.
TEST(CaseJson, NumbersTypedWithADecimalCommaAreSavedWithAPoint) {
    MapSource comma;
    comma.point = ",";
    comma.texts = {{Field::projectName, "滨江大厦 1,5"},
                   {Field::W0, "0,45"},
                   {Field::Z, "15,5"},
                   {Field::t1, "8,50"},
                   {Field::t2, "x,5"},
                   {Field::b, "2,4m"},
                   {Field::finT1, " 12,5 "},
                   {Field::finT2, "6"}};
    MapSource point = comma;
    point.point = ".";
    point.texts[Field::Z] = "15.5";
    point.texts[Field::t1] = "8.50";
    point.texts[Field::finT1] = " 12.5 ";
    std::string json = caseJson(comma, 250);
    EXPECT_EQ(json, caseJson(point, 250));
    CaseEntry entry = readOnly(json);
    ASSERT_TRUE(entry.fields) << describe(entry.problem);
    EXPECT_EQ(entry.fields->text(Field::Z), "15.5");
    EXPECT_EQ(entry.fields->text(Field::projectName), "滨江大厦 1,5");
    EXPECT_EQ(entry.fields->text(Field::W0), "0,45");
    EXPECT_EQ(entry.fields->text(Field::b), "2,4m");
}

TEST(CaseJson, WithoutAWidthThereIsNoLbxz) {
    MapSource source;
    for (std::optional<double> width :
         {std::optional<double>(), std::optional(std::numeric_limits<double>::quiet_NaN()),
          std::optional(std::numeric_limits<double>::infinity())}) {
        auto parsed = nlohmann::json::parse(caseJson(source, width));
        EXPECT_FALSE(parsed.contains("Lbxz"));
    }
}

// Whatever a field holds, the reader gets the same text back, and writing that again gives
// the same bytes (so a report's case makes the same report again).
TEST(CaseJson, AnyTextReadsBackAsItWasAndWritesTheSameAgain) {
    struct Case {
        std::string text;
        std::string readBack;
    } cases[] = {
        {"a \"quoted\" name", "a \"quoted\" name"},
        {"back\\slash", "back\\slash"},
        {"two\nlines\r\n", "two\nlines\r\n"},
        {"tab\there", "tab\there"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"\x01\x1f\x7f", "\x01\x1f\x7f"},
        {"bad \xff utf-8 \xe6\xbb", "bad \xEF\xBF\xBD utf-8 \xEF\xBF\xBD"},
        {"non-characters \xEF\xBF\xBE\xEF\xBF\xBF", "non-characters \xEF\xBF\xBE\xEF\xBF\xBF"},
        {"line sep \xE2\x80\xA8 and 😀", "line sep \xE2\x80\xA8 and 😀"},
        {"", ""},
    };
    for (const Case& c : cases) {
        MapSource source;
        source.texts[Field::projectName] = c.text;
        source.texts[Field::Z] = c.text;
        std::string json = caseJson(source, 250);
        CaseEntry entry = readOnly(json);
        ASSERT_TRUE(entry.fields) << describe(entry.problem);
        EXPECT_EQ(entry.fields->texts[static_cast<std::size_t>(Field::projectName)], c.readBack);
        EXPECT_EQ(entry.fields->texts[static_cast<std::size_t>(Field::Z)], c.readBack);
        EXPECT_EQ(entry.fields->hr, "250");
        CaseFieldSource again(*entry.fields);
        EXPECT_EQ(caseJson(again, 250), json);
        EXPECT_EQ(json.find_first_of(std::string("\0\t\r", 3)), std::string::npos);
    }
}

TEST(CaseReader, FormatAndVersionSayWhatTheCaseIs) {
    struct Case {
        const char* text;
        const char* problem; // empty: read
    } cases[] = {
        {R"({"format": "glassfin-case", "version": 1, "Z": "20"})", ""},
        {R"({"Z": "20", "version": 1, "format": "glassfin-case"})", ""},
        {R"({"version": "1"})", ""},
        // A newer case that holds only what this program knows is read.
        {R"({"format": "glassfin-case", "version": 7, "Z": "20"})", ""},
        {R"({"format": "glassfin-cas", "Z": "20"})",
         R"(field format: "glassfin-cas" is not "glassfin-case")"},
        {R"({"format": 1})", R"(field format: "1" is not "glassfin-case")"},
        {R"({"format": null})", R"(field "format" must be a text or a number)"},
        {R"({"version": 0})", R"(field version: "0" is not a whole number from 1 on)"},
        {R"({"version": 1.5})", R"(field version: "1.5" is not a whole number from 1 on)"},
        {R"({"version": "two"})", R"(field version: "two" is not a whole number from 1 on)"},
        {R"({"version": 1, "version": 1})", R"(field "version" is given twice)"},
        {R"({"version": [1]})", R"(field "version" must be a text or a number)"},
        {R"({"Z": {"value": 1}})", R"(field "Z" must be a text or a number)"},
        {R"({"version": 1, "wallType": "unitised"})", R"(unknown field "wallType")"},
        {R"({"wallType": "unitised"})", R"(unknown field "wallType")"},
        // A version too large for any integer is newer still, not malformed.
        {R"({"version": 99999999999999999999999, "wallType": 1})",
         "the case comes from a newer glassfin (case version 99999999999999999999999, this "
         "glassfin reads up to version 2, and field \"wallType\" is unknown to it); it is not "
         "read"},
        {R"({"version": "99999999999999999999999"})", ""},
        {R"({"version": "-99999999999999999999999"})",
         R"(field version: "-99999999999999999999999" is not a whole number from 1 on)"},
    };
    for (const Case& c : cases) {
        CaseEntry entry = readOnly(c.text);
        EXPECT_EQ(describe(entry.problem), c.problem) << c.text;
        EXPECT_EQ(entry.fields.has_value(), *c.problem == '\0') << c.text;
    }
    CaseEntry read = readOnly(R"({"format": "glassfin-case", "version": 1, "Z": "20"})");
    ASSERT_TRUE(read.fields);
    EXPECT_EQ(read.fields->texts[static_cast<std::size_t>(Field::Z)], "20");
}

// A key this program does not know, in a case of a higher version: the whole case is refused
// and the message says where it comes from, whatever the key holds and wherever it stands.
TEST(CaseReader, ANewerCaseWithKeysUnknownHereIsRefusedWhole) {
    const std::string newer = "the case comes from a newer glassfin (case version 3, this "
                              "glassfin reads up to version 2, and field \"wallType\" is "
                              "unknown to it); it is not read";
    const char* values[] = {
        R"("unitised")", "3", "null", "true", R"({"a": [1, {"b": null}]})", R"([[1], {"c": "d"}])"};
    for (const char* value : values) {
        for (bool versionFirst : {true, false}) {
            std::string text =
                versionFirst
                    ? std::string(R"({"version": 3, "wallType": )") + value + R"(, "Z": "20"})"
                    : std::string(R"({"wallType": )") + value + R"(, "Z": "20", "version": 3})";
            CaseEntry entry = readOnly(text);
            EXPECT_FALSE(entry.fields) << text;
            EXPECT_EQ(describe(entry.problem), newer) << text;
        }
    }
    // The first unknown key is named; duplicates among unknown keys change nothing.
    CaseEntry two = readOnly(R"({"version": 3, "x": 1, "y": 2, "x": 3})");
    EXPECT_NE(describe(two.problem).find("case version 3"), std::string::npos);
    EXPECT_NE(describe(two.problem).find("field \"x\""), std::string::npos);
}

// However blank a text is, it gives one case, which says that there is none.
TEST(CaseReader, ATextWithoutACaseIsOneUnreadableCase) {
    for (const char* text : {"", "\n", " \t\r\n\r\n", "\xEF\xBB\xBF\n  \n"}) {
        CaseEntry entry = readOnly(text);
        EXPECT_EQ(entry.number, 1) << text;
        EXPECT_FALSE(entry.fields) << text;
        EXPECT_EQ(describe(entry.problem), "no case in the file") << text;
    }
}

// Where a hand-edited case broke, by line and column of the file, and what kind of mistake
// shows there; one case, however many lines it spans.
TEST(CaseReader, BrokenJsonIsPlacedByLineAndColumn) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        CaseFault fault;
        int line;
        int column;
        JsonFault json = JsonFault::Syntax;
    } cases[] = {
        {"trailing comma", "{\n  \"a\": \"1.2\",\n}\n", CaseFault::NotJson, 3, 1,
         JsonFault::TrailingComma},
        {"missing quote", "{\n  \"a: \"1.2\",\n  \"b\": \"2\"\n}\n", CaseFault::NotJson, 2, 10},
        {"comment", "{\n  // the east tower\n  \"Z\": \"1\"\n}\n", CaseFault::NotJson, 2, 3,
         JsonFault::Comment},
        {"never closed", "{\n  \"Z\": \"1\"\n", CaseFault::NotJson, 2, 11, JsonFault::EndOfInput},
        {"line break in a text", "{\n  \"projectName\": \"东\n塔\",\n  \"Z\": \"1\"\n}",
         CaseFault::NotJson, 2, 20, JsonFault::ControlCharacter},
        {"after blank lines", "\xEF\xBB\xBF\n\n{\n  \"Z\": \"1\",\n}", CaseFault::NotJson, 5, 1,
         JsonFault::TrailingComma},
        {"NUL inside", "{\n  \"Z\": \"1\0\"\n}"s, CaseFault::NulByte, 2, 10},
        {"an array", "[\n1\n]", CaseFault::NotObject, 1, 0},
    };
    for (const Case& c : cases) {
        CaseEntry entry = readSingleCase(c.text);
        EXPECT_FALSE(entry.fields) << c.name;
        EXPECT_EQ(entry.problem.fault, c.fault) << c.name << ": " << describe(entry.problem);
        EXPECT_EQ(entry.problem.line, c.line) << c.name;
        EXPECT_EQ(entry.problem.column, c.column) << c.name;
        if (c.fault == CaseFault::NotJson) {
            EXPECT_EQ(entry.problem.json, c.json) << c.name;
        }
    }
    // The parser's words stay in glassfin-cli's message.
    EXPECT_TRUE(
        describe(readSingleCase("{\n\"Z\": \"1\",\n}").problem)
            .starts_with("not JSON: [json.exception.parse_error.101] parse error at line 3"));
}

// The window opens one case: the first that can't be read says why, else several are refused.
TEST(CaseReader, OneCaseOfAFile) {
    CaseEntry one = readSingleCase("{\n  \"Z\": \"20\"\n}\n\n");
    ASSERT_TRUE(one.fields);
    EXPECT_EQ(one.fields->text(Field::Z), "20");
    CaseEntry second = readSingleCase("{\"Z\": \"1\"}\n{\"Z\": \"1\", \"Z\": \"2\"}\n{\"Z\": 3}\n");
    EXPECT_EQ(second.problem.fault, CaseFault::GivenTwice);
    EXPECT_EQ(second.number, 2);
    CaseEntry three = readSingleCase("{\"Z\": \"1\"}\n{\"Z\": \"2\"}\n\n{\"Z\": 3}\n");
    EXPECT_EQ(three.problem.fault, CaseFault::SeveralCases);
    EXPECT_EQ(three.problem.count, 3u);
}

// What reading a text through the stream took: the bytes the source handed over, and the bytes
// of the texts the parser was given.
struct CountedRead {
    std::vector<CaseEntry> cases;
    std::size_t read = 0;
    std::size_t parsed = 0;
};

CountedRead readCounting(std::string_view text) {
    CountedRead counted;
    CaseStream stream([&counted, rest = text](
                          char* buffer, std::size_t size) mutable -> std::optional<std::size_t> {
        std::size_t n = std::min(size, rest.size());
        std::memcpy(buffer, rest.data(), n);
        rest.remove_prefix(n);
        counted.read += n;
        return n;
    });
    while (auto c = stream.next()) {
        counted.parsed += c->text.size();
        counted.cases.push_back(readCase(*c));
    }
    return counted;
}

// Telling one object over many lines from JSON Lines is one pass: the text is read once and
// the parser is given each of its lines once, as one case, not the lines before it again with
// every line (which would take hours here).
TEST(CaseStream, AnObjectOverManyLinesIsReadInOnePass) {
    std::string pretty = "{\n";
    for (int i = 0; i < 300000; ++i) {
        pretty += "  \"projectName\": \"滨江大厦 \\\"东塔\\\" {[\",\n";
    }
    pretty += "  \"Z\": \"20\"\n}\n";
    CountedRead counted = readCounting(pretty);
    ASSERT_EQ(counted.cases.size(), 1u);
    EXPECT_EQ(counted.cases[0].problem.fault, CaseFault::GivenTwice);
    EXPECT_EQ(counted.read, pretty.size());
    EXPECT_EQ(counted.parsed, pretty.size() - 1); // all but the newline that ends the file

    std::string open = "{" + std::string(4000000, '\n');
    counted = readCounting(open);
    ASSERT_EQ(counted.cases.size(), 1u);
    EXPECT_EQ(counted.cases[0].problem.fault, CaseFault::NotJson);
    EXPECT_EQ(counted.cases[0].problem.json, JsonFault::EndOfInput);
    EXPECT_EQ(counted.cases[0].problem.line, 4000000);
    EXPECT_EQ(counted.read, open.size());
    EXPECT_EQ(counted.parsed, open.size() - 1);

    // Over the limit of a case: refused by its first line, nothing after it read.
    std::string endless = "{" + std::string(caseLineLimit, '\n') + "}\n{}\n";
    auto cases = readCases(endless);
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(describe(cases[0].problem),
              "the case from line 1 on is longer than 16 MB; the rest of the file is not read");
}

// The window and the report start from a width the case gives only when it is usable.
TEST(CaseReader, AGivenWidthIsANumberAboveZero) {
    CaseFields fields;
    EXPECT_EQ(givenWidth(fields), std::nullopt);
    for (const char* unusable : {"0", "-3", "abc", "", "2,5"}) {
        fields.hr = unusable;
        EXPECT_EQ(givenWidth(fields), std::nullopt) << unusable;
    }
    fields.hr = "186.5";
    EXPECT_EQ(givenWidth(fields), 186.5);
}

} // namespace
} // namespace glassfin::cli
