// The plain text of a book: its powers after "^", so a reader and a parser know where each
// power starts and ends.

#include "report/text/book_text.h"

#include <gtest/gtest.h>

#include <string>

namespace glassfin::book {
namespace {

// The book's last line: the text of its one paragraph.
std::string lastLine(const RichText& text) {
    Book book;
    book.paragraph(text);
    std::string plain = bookPlainText(book);
    plain.pop_back();
    return plain.substr(plain.rfind('\n') + 1);
}

TEST(BookPlainText, WritesEachPowerAfterACaret) {
    struct Case {
        RichText text;
        std::string line;
    };
    const Case cases[] = {
        {RichText("(1200)").sup("4"), "(1200)^4"},
        {RichText("(15/10)").sup("0.24").text(" = 1.415"), "(15/10)^0.24 = 1.415"},
        {RichText("(z/10)").sup("-α"), "(z/10)^-α"},
        {RichText("3.200×10").sup("6").text("N·mm"), "3.200×10^6N·mm"},
        {RichText("0.45").unit(Unit::KiloNewtonPerSquareMetre), "0.45kN/m^2"},
        {RichText("t").sub("1").sup("3").text("+t").sub("2").sup("3"), "t1^3+t2^3"},
        // More than one token, or a token the next text would run on into.
        {RichText("a").sup("1/3"), "a^(1/3)"},
        {RichText("a").sup("2α"), "a^(2α)"},
        {RichText("a").sup("n+1").text("b"), "a^(n+1)b"},
        {RichText("(2)").sup("2").text("0"), "(2)^(2)0"},
        {RichText("x").sup("α").text("z"), "x^(α)z"},
        // Indices stay on the line unmarked.
        {RichText("β").sub("gz").text("μ").sub("z"), "βgzμz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastLine(c.text), c.line);
    }
}

TEST(BookPlainText, TableCellsAndHeadingsWriteTheirPowersToo) {
    Book book;
    book.heading2(RichText("w").sub("k").text(" (kN/m").sup("2").text(")"));
    book.table(Table{TableRow{{"参数", RichText("kN/m").sup("2")}}, {}, {}});
    std::string plain = bookPlainText(book);
    EXPECT_NE(plain.find("wk (kN/m^2)\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("参数\tkN/m^2\n"), std::string::npos) << plain;
}

} // namespace
} // namespace glassfin::book
