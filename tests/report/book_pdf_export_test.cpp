// The PDF exporter on books no case makes: what a page can't hold, text no page shows, and
// the properties. What the pages show is read by poppler in book_pdf_test.py.

#include "report/pdf/book_pdf_export.h"
#include "report/pdf/report_pdf_export.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using namespace glassfin;
using namespace glassfin::book;

const PackageMetadata metadata{"滨江大厦全玻幕墙设计计算书", "2021", "JGJ102-2003",
                               std::string(R"({"basis": "2021"})")};

// The page count a PDF states in its page tree.
int pages(const std::string& pdf) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(pdf, found, std::regex(R"(/Type /Pages[^>]*/Count (\d+))")));
    return found.empty() ? 0 : std::stoi(found[1]);
}

TEST(BookPdf, PagesGrowWithWhatTheyHold) {
    // State: a cover only; a table of 200 rows; a paragraph longer than a page.
    // Expected: the cover and the page after it; the rows over several pages; the lines too.
    Book empty;
    EXPECT_EQ(pages(bookPdf(empty, metadata).bytes), 2);

    Book table;
    Table t{{{"项目", "比值"}}, {}, {}};
    for (int i = 0; i < 200; ++i) {
        t.rows.push_back({{"面板强度 " + std::to_string(i), "0.500"}, i % 7 == 0});
    }
    table.table(t);
    EXPECT_GT(pages(bookPdf(table, metadata).bytes), 5);

    Book longParagraph;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "风荷载标准值 wk=1.122kN/m² ";
    }
    longParagraph.paragraph(RichText(text).sup("2"));
    EXPECT_GT(pages(bookPdf(longParagraph, metadata).bytes), 10);
}

TEST(BookPdf, TableRowsOfUnequalCellsAndHeadingsAtTheEnd) {
    // State: rows shorter and longer than the header, no header at all, a heading with
    // nothing after it, and two page breaks in a row.
    // Expected: a PDF, nothing lost or crashed.
    Book b;
    b.table(Table{{}, {{{"a"}, false}, {{"a", "b", "c", "d"}, true}}, {0, -3}});
    b.table(Table{{{"only a header"}}, {}, {}});
    b.pageBreak();
    b.pageBreak();
    b.heading2("1. 无一级标题的二级标题");
    b.heading1("一、最后的标题");
    pdf::PdfFile file = bookPdf(b, metadata);
    EXPECT_TRUE(file.bytes.starts_with("%PDF-"));
    EXPECT_TRUE(file.notes.empty());
}

TEST(BookPdf, ControlsAndBrokenTextNeverReachThePage) {
    // State: a project name with control characters and a broken UTF-8 sequence, as a damaged
    // case file could bring; a character that no font has.
    // Expected: a PDF; the missing glyph in the notes, and nothing else there.
    Book b;
    b.cover.project = "大厦\x01\x7F\xE5\x8E";
    b.heading1(RichText("一、\x1B依据"));
    b.paragraph("\xCD\xB8"); // U+0378, no character yet
    PackageMetadata broken = metadata;
    broken.title = "\xFF标题";
    pdf::PdfFile file = bookPdf(b, broken);
    EXPECT_TRUE(file.bytes.starts_with("%PDF-"));
    ASSERT_EQ(file.notes.size(), 1u);
    EXPECT_NE(file.notes[0].find("U+0378"), std::string::npos) << file.notes[0];
}

TEST(ReportPdf, EveryParagraphOfAnEmptyOrFullReport) {
    ReportDocument empty;
    EXPECT_EQ(pages(reportPdf(empty, metadata).bytes), 1);
    ReportDocument full;
    for (int i = 0; i < 400; ++i) {
        full.type("一、风荷载计算\t" + std::to_string(i) + "\r");
    }
    full.format();
    EXPECT_GT(pages(reportPdf(full, metadata).bytes), 5);
}

} // namespace

namespace {

// A figure with its caption never ends a page, and the heading and opening line before it go
// over with it: a chapter does not open at a page's foot with its drawing on the next.
TEST(BookPdf, AFigureKeepsItsHeadingAndCaptionOnItsPage) {
    Book b;
    b.heading1("一、基本参数");
    for (int i = 0; i < 20; ++i) {
        b.paragraph("参数 " + std::to_string(i));
    }
    b.heading1("二、计算简图");
    b.openingParagraph("简图按本算例的尺寸绘制。");
    drawing::Sketch tall;
    tall.width = 300;
    tall.height = 340;
    tall.line({0, 0}, {300, 340});
    b.figure(tall, "图1 立面");
    b.heading2("1. 之后");
    std::vector<int> at = bookHeadingPages(b);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[1], at[0] + 1) << "the heading went over with its figure";
    EXPECT_EQ(at[2], at[1]) << "the figure, its caption and what follows share the page";
}

} // namespace
