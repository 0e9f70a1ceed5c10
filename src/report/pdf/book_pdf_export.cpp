#include "report/pdf/book_pdf_export.h"

#include "report/drawing/sketch_render.h"
#include "report/pdf/page_flow.h"
#include "report/pdf/pdf_font_map.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace glassfin::book {
namespace {

using pdf::FlowParagraph;
using pdf::latinFace;
using pdf::Layout;
using pdf::songTiFace;
using pdf::TextStyle;

// Times New Roman for Latin letters and figures, 宋体 for Chinese: their Debian stand-ins,
// Liberation Serif (of Times New Roman's metrics) and AR PL UMing CN (a Ming face, as 宋体 is).
const std::string bookFaces = std::string(latinFace) + "," + songTiFace;

TextStyle style(double size, bool bold = false, double lineSpacing = 1.0,
                Alignment alignment = Alignment::Left) {
    TextStyle s{bookFaces, size, bold, false, lineSpacing, songTiFace};
    s.alignment = alignment;
    return s;
}

// The sizes and spacings of the .docx's styles, in points.
const TextStyle body = style(12, false, 1.5);
const TextStyle heading1Style = style(16, true);
const TextStyle heading2Style = style(14, true);
const TextStyle titleStyle = style(26, true, 1.0, Alignment::Centre);
const TextStyle projectStyle = style(18, true, 1.5, Alignment::Centre);
const TextStyle coverLineStyle = style(12, false, 2.0);
const TextStyle cellStyle = style(10.5);
const TextStyle contentsTitleStyle = style(16, true, 1.5, Alignment::Centre);
constexpr double coverIndent = 108;
constexpr double contentsIndent = 21; // a level-2 entry's, the .docx's 420 twips
constexpr double cellPadding = 1.4;
constexpr double cellInset = 4.25;

// A line of 目录: the heading's text, dots, its page number at the right margin, and the
// whole line a link to the heading.
void drawContentsLine(cairo_t* cr, pdf::Typesetter& typesetter, const pdf::Text& title, double x,
                      double y, double width, const pdf::HeadingPlace& place) {
    if (title.lines.empty()) {
        return;
    }
    std::string target =
        "page=" + std::to_string(place.page) + " pos=[0 " + std::to_string(place.y) + "]";
    bool linked = place.page > 0;
    if (linked) {
        cairo_tag_begin(cr, CAIRO_TAG_LINK, target.c_str());
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const pdf::LineBox& line : title.lines) {
        cairo_move_to(cr, x + line.x, y + line.baseline);
        pango_cairo_show_layout_line(
            cr, pango_layout_get_line_readonly(title.layout.get(), line.index));
    }
    const pdf::LineBox& last = title.lines.back();
    std::string number = place.page > 0 ? std::to_string(place.page) : "";
    Layout page = typesetter.layout(RichText(number), body, 40);
    double numberWidth = 0;
    if (!page->lines.empty()) {
        PangoRectangle logical;
        pango_layout_line_get_extents(
            pango_layout_get_line_readonly(page->layout.get(), page->lines.front().index), nullptr,
            &logical);
        numberWidth = static_cast<double>(logical.width) / PANGO_SCALE;
        cairo_move_to(cr, x + width - numberWidth, y + last.baseline);
        pango_cairo_show_layout_line(
            cr, pango_layout_get_line_readonly(page->layout.get(), page->lines.front().index));
    }
    PangoRectangle titleExtent;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(title.layout.get(), last.index),
                                  nullptr, &titleExtent);
    double from = x + last.x + static_cast<double>(titleExtent.width) / PANGO_SCALE + 4;
    double to = x + width - numberWidth - 4;
    if (to > from) {
        // Leader dots, round and evenly spaced.
        const double dots[] = {0, 3};
        cairo_set_dash(cr, dots, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, to - std::floor((to - from) / 3) * 3, y + last.baseline - 1);
        cairo_line_to(cr, to, y + last.baseline - 1);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (linked) {
        cairo_tag_end(cr, CAIRO_TAG_LINK);
    }
}

class BookLayout {
  public:
    BookLayout(pdf::Typesetter& typesetter, pdf::PageFlow& flow, double width)
        : typesetter_(typesetter), flow_(flow), width_(width) {}

    void paragraph(const RichText& text, const TextStyle& style, double indent = 0,
                   double before = 0, double after = 0, bool keepWithNext = false) {
        flow_.add(FlowParagraph{typesetter_.layout(text, style, width_ - indent), indent, before,
                                after, keepWithNext});
    }

    void emptyLine() { paragraph(RichText(), body); }

    void heading(const Heading& h) {
        bool one = h.level == HeadingLevel::One;
        const TextStyle& style = one ? heading1Style : heading2Style;
        flow_.add(FlowParagraph{typesetter_.layout(h.text, style, width_), 0, one ? 17.0 : 13.0,
                                one ? 16.5 : 13.0, true, one ? 1 : 2, h.text.plain()});
    }

    void table(const Table& t) {
        std::vector<double> widths = columnWidths(t);
        if (widths.empty()) {
            return;
        }
        pdf::FlowTable flowTable{row(t.header, widths, true), {}};
        for (const TableRow& r : t.rows) {
            flowTable.rows.push_back(row(r, widths, false));
        }
        flow_.add(std::move(flowTable));
        // The paragraph a word processor needs between a table and what follows.
        emptyLine();
    }

    void cover(const Cover& c) {
        // As the .docx: two lines above the title.
        for (int i = 0; i < 2; ++i) {
            emptyLine();
        }
        if (!c.project.empty()) {
            paragraph(c.project, projectStyle);
        }
        paragraph(c.title, titleStyle, 0, 12, 3);
        // As the .docx: two lines before the signature block.
        for (int i = 0; i < 2; ++i) {
            emptyLine();
        }
        for (const auto& [label, value] : coverLines(c)) {
            // A blank line to sign on.
            paragraph(label + "：" + (value.empty() ? "____________________" : value),
                      coverLineStyle, coverIndent);
        }
        pageBreak();
    }

    void figure(const Figure& f) {
        Layout caption =
            typesetter_.layout(f.caption, style(12, false, 1.5, Alignment::Centre), width_);
        double left = (width_ - f.sketch.width) / 2;
        auto sketch = std::make_shared<const drawing::Sketch>(f.sketch);
        flow_.add(pdf::FlowDrawing{f.sketch.height + 6, caption->height(),
                                   [sketch, left](cairo_t* cr, double x, double y) {
                                       drawing::paint(cr, *sketch, x + left, y + 6);
                                   }});
        flow_.add(FlowParagraph{caption, 0, 0, 6, false});
    }

    // 目录: one line for each heading of `headings`, its page number drawn when the pages
    // are known, `pages` filled in by then.
    void contents(const std::vector<const Heading*>& headings,
                  std::shared_ptr<const std::vector<pdf::HeadingPlace>> pages) {
        paragraph(RichText("目　录"), contentsTitleStyle, 0, 0, 12);
        for (std::size_t i = 0; i < headings.size(); ++i) {
            double indent = headings[i]->level == HeadingLevel::One ? 0 : contentsIndent;
            Layout title = typesetter_.layout(headings[i]->text, body, width_ - indent - 40);
            double width = width_;
            pdf::Typesetter* typesetter = &typesetter_;
            flow_.add(pdf::FlowDrawing{
                title->height(), 0,
                [title, indent, width, i, pages, typesetter](cairo_t* cr, double x, double y) {
                    drawContentsLine(cr, *typesetter, *title, x + indent, y, width - indent,
                                     i < pages->size() ? (*pages)[i] : pdf::HeadingPlace{});
                }});
        }
    }

    // The page-break paragraph of the .docx: its mark stands as an empty line at the top of
    // the new page.
    void pageBreak() {
        flow_.add(pdf::FlowPageBreak{});
        emptyLine();
    }

  private:
    std::vector<double> columnWidths(const Table& t) const {
        std::size_t columns = t.header.cells.size();
        for (const TableRow& r : t.rows) {
            columns = std::max(columns, r.cells.size());
        }
        std::vector<int> weights(columns, 1);
        for (std::size_t i = 0; i < columns && i < t.columnWeights.size(); ++i) {
            weights[i] = std::max(t.columnWeights[i], 1);
        }
        double total = std::accumulate(weights.begin(), weights.end(), 0);
        std::vector<double> widths;
        for (int w : weights) {
            widths.push_back(width_ * w / total);
        }
        return widths;
    }

    pdf::TableRow row(const TableRow& r, const std::vector<double>& widths, bool header) {
        TextStyle style = cellStyle;
        style.bold = header;
        style.red = r.red;
        style.alignment = header ? Alignment::Centre : Alignment::Left;
        pdf::TableRow placed{{}, cellPadding, cellInset};
        if (r.spansTable) {
            double across = std::accumulate(widths.begin(), widths.end(), 0.0);
            RichText text = r.cells.empty() ? RichText() : r.cells.front();
            placed.cells.push_back(
                pdf::TableCell{typesetter_.layout(text, style, across - 2 * cellInset), 0, across});
            return placed;
        }
        double x = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            RichText text = i < r.cells.size() ? r.cells[i] : RichText();
            placed.cells.push_back(pdf::TableCell{
                typesetter_.layout(text, style, widths[i] - 2 * cellInset), x, widths[i]});
            x += widths[i];
        }
        return placed;
    }

    pdf::Typesetter& typesetter_;
    pdf::PageFlow& flow_;
    double width_;
};

pdf::PageFrame bookFrame(const Book& book) {
    pdf::PageFrame frame;
    frame.header = book.cover.project.empty() ? book.cover.title : book.cover.project;
    frame.pageNumbers = true;
    frame.families = bookFaces;
    frame.songTiFace = songTiFace;
    return frame;
}

// The whole book poured onto the pages; `pages` holds where its headings went once it is.
void layOut(const Book& book, pdf::Typesetter& typesetter, pdf::PageFlow& flow, double width,
            const std::shared_ptr<std::vector<pdf::HeadingPlace>>& pages,
            const WriteProgress& told = {}) {
    BookLayout layout(typesetter, flow, width);
    layout.cover(book.cover);
    std::vector<const Heading*> headings;
    for (const Block& block : book.blocks()) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            headings.push_back(heading);
        }
    }
    // 目录 takes one line a heading whatever its pages, so its length is known before them.
    const auto& blocks = book.blocks();
    double laidOut = 0;
    for (const Block& block : blocks) {
        reportProgress(told, laidOut++ / static_cast<double>(blocks.size()));
        if (const auto* heading = std::get_if<Heading>(&block)) {
            layout.heading(*heading);
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            TextStyle style = body;
            style.alignment = paragraph->alignment;
            layout.paragraph(paragraph->text, style, 0, 0, 0, paragraph->keepWithNext);
        } else if (const auto* table = std::get_if<Table>(&block)) {
            layout.table(*table);
        } else if (const auto* figure = std::get_if<Figure>(&block)) {
            layout.figure(*figure);
        } else if (std::holds_alternative<TableOfContents>(block)) {
            layout.contents(headings, pages);
        } else {
            layout.pageBreak();
        }
    }
    *pages = flow.headingPlaces();
}

} // namespace

pdf::PdfFile bookPdf(const Book& book, const PackageMetadata& metadata,
                     const WriteProgress& progress) {
    pdf::Typesetter typesetter;
    typesetter.checkFaces(bookFaces);
    pdf::PageFrame frame = bookFrame(book);
    // One list over both pours: the second draws 目录 with the places the first found.
    auto pages = std::make_shared<std::vector<pdf::HeadingPlace>>();
    std::string bytes = pdf::pdfOf(
        typesetter, frame, pdf::documentInfo(metadata),
        [&](pdf::PageFlow& flow, const WriteProgress& told) {
            layOut(book, typesetter, flow, frame.textWidth(), pages, told);
        },
        progress);
    return pdf::PdfFile{std::move(bytes), typesetter.notes()};
}

std::vector<int> bookHeadingPages(const Book& book) {
    pdf::Typesetter typesetter;
    pdf::PageFrame frame = bookFrame(book);
    pdf::PageFlow flow(typesetter, frame);
    auto pages = std::make_shared<std::vector<pdf::HeadingPlace>>();
    layOut(book, typesetter, flow, frame.textWidth(), pages);
    std::vector<int> numbers;
    for (const pdf::HeadingPlace& place : *pages) {
        numbers.push_back(place.page);
    }
    return numbers;
}

} // namespace glassfin::book
