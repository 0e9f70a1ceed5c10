// One 2021 book as text, paragraph by paragraph, against the text an engineer reviewed.

#include "calc/program_info.h"
#include "report/text/book_text.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::RecordedHandOver;
using testing::ScriptedDialogs;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string goldenText(const std::string& name) {
    std::ifstream file(std::string(GLASSFIN_GOLDEN_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Only a developer's explicit request rewrites an expectation: never a value left set by
// accident, and never in CI, whatever its environment holds.
bool updateRequested() {
    const char* update = std::getenv("GLASSFIN_UPDATE_GOLDEN");
    const char* ci = std::getenv("CI");
    return update && std::string_view(update) == "1" && !(ci && *ci);
}

// The book as 输 出 writes it, the program's version on its cover (which every release
// changes) written as "{version}".
std::string bookText(const FieldSource& fields, WindowState state) {
    RecordedHandOver handOver;
    DocumentReportWriter writer(handOver);
    ScriptedDialogs dialogs;
    writeReport(fields, dialogs, state, writer);
    if (handOver.books.empty()) {
        return {};
    }
    std::string text = book::bookPlainText(handOver.books.back());
    const std::string signature = std::string(program::name) + " " + program::version;
    if (auto at = text.find(signature); at != std::string::npos) {
        text.replace(at, signature.size(), std::string(program::name) + " {version}");
    }
    // The cover's date is the day the book is written.
    if (auto at = text.find("日期："); at != std::string::npos) {
        text.replace(at, text.find('\n', at) - at, "日期：{date}");
    }
    return text;
}

TEST(Book2021Golden, InsulatingPanelOnALaminatedFinStandingOnTheFloor) {
    // The reviewed book: 滨江大厦 in 北京, an insulating panel on a single laminated fin of
    // 350 mm, standing on the floor in the corner zone.
    CaseFields fields({{Field::projectName, "滨江大厦"},
                       {Field::basis, "2021"},
                       {Field::windZone, "墙角区"},
                       {Field::support, "落地式"},
                       {Field::terrain, "C类地区"},
                       {Field::Z, "30"},
                       {Field::panelKind, "中空玻璃"},
                       {Field::t1, "10"},
                       {Field::t2, "10"},
                       {Field::a, "1.5"},
                       {Field::b, "3.6"},
                       {Field::finKind, "夹层玻璃"},
                       {Field::finT1, "10"},
                       {Field::finT2, "10"}});
    std::string text = bookText(fields, WindowState{350, true});
    // After a deliberate change of the book a developer asks, with GLASSFIN_UPDATE_GOLDEN=1,
    // for the book to be written over the reviewed text, and reads the difference before
    // committing it. That run fails, so that a rewritten expectation never passes as a test.
    if (updateRequested()) {
        std::ofstream(std::string(GLASSFIN_GOLDEN_DIR) + "/book_2021_insulating_standing.txt")
            << text;
        FAIL() << "wrote " << GLASSFIN_GOLDEN_DIR
               << "/book_2021_insulating_standing.txt: review its difference, then run again "
                  "without GLASSFIN_UPDATE_GOLDEN";
    }
    auto actual = linesOf(text);
    auto expected = linesOf(goldenText("book_2021_insulating_standing.txt"));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
}

} // namespace
} // namespace glassfin
