// The PDF exporter on books no case makes: what a page can't hold, text no page shows, and
// the properties. What the pages show is read by poppler in book_pdf_test.py.

#include "report/pdf/book_pdf_export.h"
#include "report/pdf/page_flow.h"
#include "report/pdf/report_pdf_export.h"
#include "report/pdf/typesetter.h"

#include <pango/pangocairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// A book of more pages than are held is poured twice: as many pages, and each heading in the
// outline, as a book held whole.
TEST(BookPdf, ABookOfMorePagesThanAreHeldHasEveryPageAndHeading) {
    for (std::size_t chapters : {pdf::heldPages / 2, pdf::heldPages + 50}) {
        SCOPED_TRACE(chapters);
        Book b;
        for (std::size_t i = 0; i < chapters; ++i) {
            b.heading1("第 " + std::to_string(i + 1) + " 章");
            b.paragraph("面板强度 σ=12.5N/mm²");
            b.pageBreak();
        }
        std::string bytes = bookPdf(b, metadata).bytes;
        // The cover and the page after it, then a page per chapter and the last page break's.
        EXPECT_EQ(pages(bytes), static_cast<int>(chapters) + 2);
        // An outline entry's title for each heading, and the document's own.
        std::size_t titles = 0;
        for (auto at = bytes.find("/Title"); at != std::string::npos;
             at = bytes.find("/Title", at + 1)) {
            ++titles;
        }
        EXPECT_EQ(titles, chapters + 1);
    }
}

// A drawing on the first page that shows where later headings went (a line of 目录) sees
// every heading's place when it is drawn, whether the document is held whole or poured twice.
TEST(PageFlow, ADrawingSeesThePlacesOfTheHeadingsAfterIt) {
    for (std::size_t chapters : {pdf::heldPages / 2, pdf::heldPages + 50}) {
        SCOPED_TRACE(chapters);
        pdf::Typesetter typesetter;
        pdf::PageFrame frame;
        pdf::TextStyle style{"Liberation Serif,AR PL UMing CN", 12};
        auto places = std::make_shared<std::vector<pdf::HeadingPlace>>();
        std::vector<pdf::HeadingPlace> seen;
        pdf::pdfOf(
            typesetter, frame, pdf::DocumentInfo{}, [&](pdf::PageFlow& flow, const WriteProgress&) {
                flow.add(
                    pdf::FlowDrawing{10, 0, [&](cairo_t*, double, double) { seen = *places; }});
                for (std::size_t i = 0; i < chapters; ++i) {
                    flow.add(pdf::FlowPageBreak{});
                    flow.add(pdf::FlowParagraph{typesetter.layout("章", style, 400), 0, 0, 0, false,
                                                1, "章"});
                }
                *places = flow.headingPlaces();
            });
        ASSERT_EQ(seen.size(), chapters);
        for (std::size_t i = 0; i < chapters; ++i) {
            EXPECT_EQ(seen[i].page, static_cast<int>(i) + 2);
        }
    }
}

// A word far longer than a line is laid out in pieces: every character on a line, each line
// within the width, as many lines as the word needs, whatever its script or its runs.
TEST(BookPdf, AWordLongerThanManyLinesKeepsEveryCharacterWithinTheWidth) {
    struct Word {
        const char* what;
        RichText text;
    };
    std::string latin(20000, 'a');
    std::string mixed;
    for (int i = 0; i < 2000; ++i) {
        mixed += "GB50009幕墙";
    }
    const Word words[] = {
        {"latin", RichText(latin)},
        {"mixed", RichText(mixed)},
        {"runs", RichText(latin.substr(0, 3000)).bold(latin.substr(0, 3000)).sup("2")},
    };
    pdf::Typesetter typesetter;
    const double width = 451;
    for (const Word& word : words) {
        SCOPED_TRACE(word.what);
        pdf::TextStyle style{"Liberation Serif,AR PL UMing CN", 12};
        pdf::Layout laid = typesetter.layout(word.text, style, width);
        std::string plain = word.text.plain();
        int characters = 0;
        for (std::size_t i = 0; i < laid->lines.size(); ++i) {
            PangoLayoutLine* line =
                pango_layout_get_line_readonly(laid->layout.get(), static_cast<int>(i));
            characters += line->length;
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            EXPECT_LE(pango_units_to_double(logical.width), width + 0.01) << "line " << i;
        }
        EXPECT_EQ(characters, static_cast<int>(plain.size()));
        EXPECT_GT(laid->lines.size(), plain.size() / 200);
    }
}

// A window shows how far the writer is and may stop it: the shares told rise to the end,
// and an answer of false stops the writer, whichever document it writes.
TEST(BookPdf, ProgressRisesAndACancelStopsTheWriter) {
    Book b;
    for (int i = 0; i < 300; ++i) {
        b.paragraph("面板强度 σ=12.5N/mm² 第 " + std::to_string(i) + " 段");
    }
    ReportDocument report;
    for (int i = 0; i < 300; ++i) {
        report.type("面板强度 第 " + std::to_string(i) + " 段\r");
    }
    struct Writer {
        const char* what;
        std::function<void(const WriteProgress&)> write;
    };
    const Writer writers[] = {
        {"book", [&](const WriteProgress& p) { bookPdf(b, metadata, p); }},
        {"2003 report", [&](const WriteProgress& p) { reportPdf(report, metadata, p); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        std::vector<double> told;
        writer.write([&](double done) {
            told.push_back(done);
            return true;
        });
        ASSERT_GT(told.size(), 300u);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GE(told.front(), 0.0);
        EXPECT_EQ(told.back(), 1.0);
        // Cancelled halfway through the layout, and at its end.
        for (double stopAt : {0.2, 0.9}) {
            int asked = 0;
            EXPECT_THROW(writer.write([&](double done) {
                ++asked;
                return done < stopAt;
            }),
                         WriteCancelled);
            EXPECT_LE(asked, static_cast<int>(told.size()));
        }
    }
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
