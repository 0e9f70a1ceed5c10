// glassfin-cli's result lines are written as they go; scripts compare them byte for byte with
// what the document writer wrote before. That writer is kept here as the reference.

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "cli/json_line_writer.h"
#include "cli/json_result.h"

#include "../calc/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace glassfin {
namespace {

using Json = nlohmann::ordered_json;

// Builds the expected line as a whole JSON document and dumps it once. `ordered_json` keeps keys
// in insertion order, so the order of the assignments below is the key order of the line, and
// moving one changes the expected bytes.
std::string referenceLine(const cli::CaseResult& r) {
    Json values = Json::object();
    // A result may carry no outcome, and an outcome may carry no steps; either way "values" stays
    // an empty object, {}, and not null.
    if (r.outcome && r.outcome->steps) {
        r.outcome->steps->visitValues(r.outcome->input, r.outcome->lt,
                                      [&values](ValueKey key, double value) {
                                          values[std::string(valueKeyText(key))] = value;
                                      });
    }
    Json line;
    line["line"] = r.line;
    // An absent label becomes null, while a label that is present but empty would still be written
    // as "".
    line["label"] = r.label ? Json(*r.label) : Json(nullptr);
    line["label33"] = r.panelLines;
    line["label34"] = r.finLines;
    line["message"] = r.message ? Json(*r.message) : Json(nullptr);
    // The code is a plain string, so here emptiness stands for absence: "" is written as null,
    // unlike an empty label.
    line["code"] = r.code.empty() ? Json(nullptr) : Json(r.code);
    line["stopped"] = r.stopped;
    line["values"] = values;
    // With no outcome the checks are built from an empty span and an empty list of combinations,
    // so the null pointer is never followed.
    line["checks"] =
        cli::checksJson(r.outcome ? r.outcome->checks() : std::span<const CheckRecord>{},
                        r.outcome && r.outcome->steps ? r.outcome->steps->combinations()
                                                      : std::vector<std::string_view>{});
    line["passes"] = r.outcome && r.outcome->passes();
    // Only a run that reached Completed has a conclusion; a stopped or cancelled one gets null
    // even if it already holds some check records.
    line["conclusion"] = r.outcome && r.outcome->end == CommandEnd::Completed
                             ? Json(caseVerdict(r.outcome->checks()).conclusion())
                             : Json(nullptr);
    // Indent -1 keeps the document on one line, and false for ASCII leaves Chinese text as raw
    // UTF-8. The replace handler matters for the broken labels: the default one throws on invalid
    // UTF-8, where this one writes U+FFFD.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// One row of the table. The name becomes part of the test's name, so GoogleTest needs it unique
// and free of spaces and punctuation. The label defaults to none, which lets most rows leave it
// out.
struct LineCase {
    const char* name;
    std::map<Field, std::string> fields;
    std::optional<std::string> width; // the prompt's answer; none cancels
    std::optional<std::string> label = std::nullopt;
};

// Passing, failing, stopped and cancelled cases of both bases, one and two panes, the
// design conditions of the 2021 basis, and labels a script may hold.
const std::vector<LineCase> lineCases{
    {"plain2003", {}, "250"},
    {"insulating2003",
     {{Field::panelKind, "中空玻璃"}, {Field::t1, "10"}, {Field::t2, "8"}, {Field::b, "3.2"}},
     "300"},
    {"failing2003", {{Field::b, "6"}, {Field::a, "2.4"}, {Field::t1, "6"}}, "120"},
    {"ruleStop2003", {{Field::a, "0"}}, "250"},
    {"cancelled2003", {}, std::nullopt},
    {"plain2021", {{Field::basis, "2021"}}, "250"},
    {"insulating2021",
     {{Field::basis, "2021"}, {Field::panelKind, "中空玻璃"}, {Field::Z, "80"}},
     "400"},
    {"conditions2021",
     {{Field::basis, "2021"},
      {Field::city, "上海"},
      {Field::W0, "0.55"},
      {Field::intensity, "7"},
      {Field::acceleration, "0.10g"},
      {Field::terrain, "C类地区"},
      {Field::driftLimit, "550"},
      {Field::jointThickness, "8"}},
     "300"},
    {"scopeWarning2021", {{Field::basis, "2021"}, {Field::intensity, "9"}}, "250"},
    {"failing2021", {{Field::basis, "2021"}, {Field::b, "6"}, {Field::t1, "6"}}, "100"},
    {"ruleStop2021", {{Field::basis, "2021"}, {Field::a, "0"}}, "250"},
    {"finPartStop2021", {{Field::basis, "2021"}, {Field::finT1, "x"}}, "250"},
    {"cancelled2021", {{Field::basis, "2021"}}, std::nullopt},
    {"quotedLabel", {}, "250", "\"大堂\"\\\t\x01\x7f"},
    {"brokenUtf8Label", {{Field::basis, "2021"}}, "250", "A\xff\xe4\xb8 \xed\xa0\x80\xc0\xaf"},
};

// Holds no state of its own; it ties the two TEST_P bodies below to the same rows, so a row added
// to lineCases runs through both.
class ResultLineBytes : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultLineBytes, AreThoseTheDocumentWriterWrote) {
    const LineCase& c = GetParam();
    testing::CaseFields source(c.fields);
    testing::ScriptedDialogs dialogs({c.width});
    ResultTexts panel;
    WindowState state;
    CalculateOutcome outcome = calculate(source, panel, dialogs, state);

    cli::CaseResult result;
    result.line = 7;
    result.label = c.label;
    result.panelLines = panel.panelLines;
    result.finLines = panel.finLines;
    // The result keeps only a pointer, so the outcome has to outlive both the written line and the
    // reference line.
    result.outcome = &outcome;
    // A stop takes precedence over a warning: if an outcome held both, only the stop's message and
    // code would reach the line. A warning leaves the stopped flag untouched.
    if (outcome.stop) {
        result.message = outcome.stop->message.text;
        result.code = outcome.stop->code;
        result.stopped = true;
    } else if (outcome.warning) {
        result.message = outcome.warning->text;
        result.code = "intensity_scope";
    }
    std::string written = "before\n"; // appended, never replacing what the buffer holds
    cli::appendResultLine(written, result);
    EXPECT_EQ(written, "before\n" + referenceLine(result));
}

// glassfin-cli leaves the verdict lines in the steps and writes them from the records into
// the line: the bytes are those of the labels' texts, in both bases and wherever the run ended.
TEST_P(ResultLineBytes, LinesFromTheStepsAreThoseOfTheLabels) {
    const LineCase& c = GetParam();
    // Runs the whole calculation afresh for each mode, with its own dialogs, window state and
    // outcome, so nothing left by one run can make the two lines agree.
    auto lineWith = [&c](bool fromSteps) {
        testing::CaseFields source(c.fields);
        testing::ScriptedDialogs dialogs({c.width});
        ResultsOnRequest onRequest;
        ResultTexts texts;
        // Both modes go through the same ResultTexts reference, so calculate is called identically
        // and only the object behind the reference differs.
        ResultTexts& panel = fromSteps ? onRequest : texts;
        WindowState state;
        CalculateOutcome outcome = calculate(source, panel, dialogs, state);
        cli::CaseResult result;
        result.label = c.label;
        result.panelLines = panel.panelLines;
        result.finLines = panel.finLines;
        // In the plain mode no calculation has touched onRequest, so these two answers come from
        // an object still in its initial state.
        result.panelLinesFromSteps = onRequest.linesReadyIn(ResultLabel::panelLines);
        result.finLinesFromSteps = onRequest.linesReadyIn(ResultLabel::finLines);
        result.outcome = &outcome;
        std::string written;
        cli::appendResultLine(written, result);
        return written;
    };
    EXPECT_EQ(lineWith(true), lineWith(false));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultLineBytes, ::testing::ValuesIn(lineCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The outcome pointer stays null, so this covers the fallbacks: values {}, checks from no records,
// passes false and conclusion null, beside a message and a code that are set.
TEST(ResultLineBytes, LineOfNoOutcome) {
    cli::CaseResult result;
    result.line = 3;
    result.message = "字段 a：不是数字\n";
    result.code = "not_a_number";
    result.stopped = true;
    std::string written;
    cli::appendResultLine(written, result);
    EXPECT_EQ(written, referenceLine(result));
}

// A text written in pieces (the verdict lines, one by one) is the text written whole: escapes
// and broken UTF-8 replaced alike, at a piece's edge as within it.
TEST(JsonLineWriter, TextInPiecesIsTheTextWhole) {
    // No pieces at all and a single empty piece must both give the empty text "". The last row
    // adds up to 8006 bytes, with two Chinese characters between its long runs.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"σ=12.34N/mm²≤fg=84N/mm²  比值0.147 大片玻璃强度满足", "\n", "第二行"},
        {"\"引号\"", "\\", "\t\x01\x7f", "12345678"},
        {"A\xff\xe4\xb8 ", "\n", "\xed\xa0\x80\xc0\xaf"},
        {std::string(5000, 'x'), "玻璃", std::string(3000, 'y')},
    };
    for (const auto& pieces : cases) {
        std::string whole;
        for (const std::string& piece : pieces) {
            whole += piece;
        }
        std::string expected;
        {
            // The inner block ends the writer's life before the string is read. The writer buffers
            // its output, so the string is compared only once the writer is gone.
            cli::JsonLineWriter w(expected);
            w.beginArray().text(whole).endArray();
        }
        std::string written;
        {
            cli::JsonLineWriter w(written);
            w.beginArray().beginText();
            for (const std::string& piece : pieces) {
                w.textPiece(piece);
            }
            w.endText().endArray();
        }
        EXPECT_EQ(written, expected) << whole;
    }
}

TEST(JsonLineWriter, NumbersAsTheDocumentWriterWritesThem) {
    // The values cover both signs of zero, whole numbers that keep their ".0", a sum needing 17
    // digits (0.30000000000000004), both sides of the switch to exponents, and the smallest and
    // largest doubles. JSON has no NaN or infinity, and the library dumps them as null.
    const double numbers[] = {0.0,
                              -0.0,
                              1.0,
                              30.0,
                              0.1 + 0.2,
                              1.0 / 3.0,
                              1e-7,
                              1.5e-5,
                              0.001,
                              123456789012345.0,
                              1e15,
                              1e16,
                              1e21,
                              -2.5e300,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    // Each number twice through one store of texts: kept the first time, found the second.
    cli::NumberTexts kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (double x : numbers) {
            std::string written;
            // The temporary writer is destroyed at the end of this statement, before the next one
            // reads the string.
            cli::JsonLineWriter(written).number(x);
            EXPECT_EQ(written, Json(x).dump()) << x;
            std::string remembered;
            cli::JsonLineWriter(remembered, &kept).number(x);
            EXPECT_EQ(remembered, Json(x).dump()) << x << " pass " << pass;
        }
    }
}

// Numbers that meet in one slot of the store never stand for each other.
TEST(JsonLineWriter, NumbersKeptNeverStandForOthers) {
    cli::NumberTexts kept;
    std::string written;
    {
        cli::JsonLineWriter w(written, &kept);
        w.beginArray();
        for (int i = 0; i < 20000; ++i) {
            w.number(i * 0.37);
        }
        // Walking back from 19999 to 0 varies the distance between repeats: 19999 comes again at
        // once, while 0 returns only after 39998 other numbers.
        for (int i = 20000; i-- > 0;) {
            w.number(i * 0.37);
        }
        w.endArray();
    }
    Json expected = Json::array();
    for (int i = 0; i < 20000; ++i) {
        expected.push_back(i * 0.37);
    }
    for (int i = 20000; i-- > 0;) {
        expected.push_back(i * 0.37);
    }
    EXPECT_EQ(written, expected.dump());
}

// A line longer than the writer's buffer, its pieces of every kind falling on the buffer's edge
// at every place: the bytes the document writer writes.
TEST(JsonLineWriter, PiecesAcrossTheBuffersEdge) {
    Json expected = Json::array();
    std::string written;
    {
        cli::JsonLineWriter w(written);
        w.beginArray();
        for (int i = 0; i < 3000; ++i) {
            // Key lengths run from 0 to 22 and text lengths from 0 to 36. As 23 and 37 share no
            // factor, a pair of lengths returns only after 851 objects, which keeps shifting where
            // each piece falls. Even rows use quotes, which double when escaped: row 36 writes 36
            // of them as 72 bytes.
            std::string name(static_cast<std::size_t>(i % 23), 'k');
            std::string text(static_cast<std::size_t>(i % 37), i % 2 ? 'x' : '"');
            w.beginObject();
            w.key("ratio").number(i * 0.37);
            w.key(name).text(text);
            w.key("passes").boolean(i % 3 == 0);
            w.key("n").integer(i);
            w.endObject();
            // A braced list of pairs that each start with a string becomes an object, and its
            // order must match the order of the key calls above.
            expected.push_back(
                Json{{"ratio", i * 0.37}, {name, text}, {"passes", i % 3 == 0}, {"n", i}});
        }
        w.endArray();
    }
    EXPECT_EQ(written, expected.dump());
}

// Keys are written as they stand: every one the lines use is a plain name.
TEST(JsonLineWriter, EveryKeyIsAPlainName) {
    auto plain = [](std::string_view key) {
        // The empty key is ruled out separately because all_of is true for an empty range. The
        // characters allowed here need no escaping in JSON.
        return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        });
    };
    for (std::string_view key : valueKeyTexts) {
        EXPECT_TRUE(plain(key)) << key;
    }
    // The cast relies on the ids being numbered from 0 to checkIdCount - 1 without gaps.
    for (std::size_t i = 0; i < checkIdCount; ++i) {
        std::string_view key = checkKey(static_cast<CheckId>(i));
        EXPECT_TRUE(plain(key)) << key;
    }
}

TEST(JsonLineWriter, TextsAsTheDocumentWriterWritesThem) {
    // The text with a NUL is given its length, as it would otherwise end at the first byte. The
    // broken sequences include an overlong form, a surrogate, a code point above U+10FFFF and a
    // character cut short by an 'A' that must survive. The last literal is split because "abcdef"
    // would otherwise be read as part of the \x80 escape.
    const std::string texts[] = {"", "满足", "a\"b\\c/d", std::string("\0\x01\x1f\x7f", 4),
                                 "\b\f\n\r\t", "\xf0\x9f\x8f\xa2 tower", "\xff", "ab\xe4\xb8",
                                 "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                 "\xe4\xb8\x41\xe4\xb8\xad",
                                 // Longer than a word, with what needs care at every place.
                                 "df=13.228mm≤df,lim=30.5mm  比值0.434 大片玻璃挠度满足\nσ=28.3",
                                 "abcdefgh\"ijklmnop\\qrstuvw\x01xyz", "abcdefghijklmnop\xff",
                                 "abcdefgh满足abcdefgh\xe4\xb8",
                                 "满足满足满足\x7f\x1f满足满足满足\xed\xa0\x80"
                                 "abcdefgh"};
    for (const std::string& text : texts) {
        std::string written;
        cli::appendJsonText(written, text);
        EXPECT_EQ(written, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << text;
    }
}

} // namespace
} // namespace glassfin
