// The books and reports of a window started on a desktop with a decimal comma: the same
// bytes as anywhere else, "." in every number.

#include "../comma_locale.h"
#include "book_2021_cases.h"
#include "report/book_number.h"
#include "report/text/book_text.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::CommaLocale;

std::vector<std::string> bookLines(const testing::NamedCase2021& named) {
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    std::istringstream text(book::bookPlainText(book2021::bookOf(testing::bookCase(*ran))));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Line by line, so that a difference shows as the line it is in.
void expectSameLines(const std::vector<std::string>& written, const std::vector<std::string>& inC,
                     const std::string& name) {
    ASSERT_EQ(written.size(), inC.size()) << name;
    for (std::size_t i = 0; i < inC.size(); ++i) {
        EXPECT_EQ(written[i], inC[i]) << name << ", line " << i + 1;
    }
}

// Each number form of the book: three decimals, three significant digits below 0.1, a power
// of ten from 10⁶ on.
TEST(CommaLocale, BookNumbersKeepTheirPoint) {
    const double values[] = {1.2345, 0.0254, -2.5e-9, 0.09996, 1.08e7, 9.9996e6, -4.5e12};
    std::vector<std::string> inC;
    for (double x : values) {
        inC.push_back(book::bookNumber(x).plain());
    }
    CommaLocale comma;
    ASSERT_TRUE(comma.isSet()) << CommaLocale::missing;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(book::bookNumber(values[i]).plain(), inC[i]) << values[i];
    }
    EXPECT_EQ(book::bookNumber(0.0254).plain(), "0.0254");
}

TEST(CommaLocale, Books2021AreWrittenAsInTheCLocale) {
    const auto cases = testing::bookCases2021();
    std::vector<std::vector<std::string>> inC;
    for (const auto& named : cases) {
        inC.push_back(bookLines(named));
    }
    CommaLocale comma;
    ASSERT_TRUE(comma.isSet()) << CommaLocale::missing;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        expectSameLines(bookLines(cases[i]), inC[i], cases[i].name);
    }
}

TEST(CommaLocale, Reports2003AreWrittenAsInTheCLocale) {
    const CaseFields cases[] = {
        CaseFields({{Field::projectName, "某大厦"}}),
        CaseFields({{Field::panelKind, "中空玻璃"}, {Field::t1, "10"}, {Field::t2, "8"}}),
        CaseFields({{Field::panelKind, "夹层玻璃"}, {Field::finKind, "夹层玻璃"}}),
    };
    std::vector<std::vector<std::string>> inC;
    for (const CaseFields& fields : cases) {
        inC.push_back(testing::report(fields).paragraphs());
    }
    CommaLocale comma;
    ASSERT_TRUE(comma.isSet()) << CommaLocale::missing;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        expectSameLines(testing::report(cases[i]).paragraphs(), inC[i],
                        "case " + std::to_string(i + 1));
    }
}

// The book of a 输 出 run, as plain text lines.
std::vector<std::string> bookLinesOf(const FieldSource& fields) {
    testing::ScriptedDialogs dialogs;
    testing::RecordedHandOver handOver;
    DocumentReportWriter writer(handOver);
    WindowState state{250, true};
    writeReport(fields, dialogs, state, writer);
    if (handOver.books.empty()) {
        return {};
    }
    std::istringstream text(book::bookPlainText(handOver.books.back()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Typed on a desktop with a decimal comma, a case makes the report and the book it makes
// anywhere else: the typed numbers are quoted with ".".
TEST(CommaLocale, TypedNumbersAreQuotedWithAPoint) {
    const std::map<Field, std::string> withPoint{{Field::Z, "15.5"},
                                                 {Field::panelKind, "中空玻璃"},
                                                 {Field::t1, "10.5"},
                                                 {Field::t2, "8"},
                                                 {Field::finT1, "12.5"}};
    std::map<Field, std::string> withComma = withPoint;
    withComma[Field::Z] = "15,5";
    withComma[Field::t1] = "10,5";
    withComma[Field::finT1] = "12,5";
    const CaseFields report2003(withPoint);
    std::map<Field, std::string> basis2021 = withPoint;
    basis2021[Field::basis] = "2021";
    const CaseFields case2021(basis2021);
    auto inC2003 = testing::report(report2003).paragraphs();
    auto inC2021 = bookLinesOf(case2021);
    ASSERT_FALSE(inC2021.empty());

    CommaLocale comma;
    ASSERT_TRUE(comma.isSet()) << CommaLocale::missing;
    expectSameLines(testing::report(CaseFields(withComma, ",")).paragraphs(), inC2003, "2003");
    withComma[Field::basis] = "2021";
    expectSameLines(bookLinesOf(CaseFields(withComma, ",")), inC2021, "2021");
}

} // namespace
} // namespace glassfin
