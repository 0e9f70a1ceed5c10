#include "report/pdf/book_pdf_export.h"

#include "report/pdf/page_flow.h"
#include "report/pdf/pdf_font_map.h"

#include <algorithm>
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
constexpr double coverIndent = 108;
constexpr double cellPadding = 1.4;
constexpr double cellInset = 4.25;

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
        for (int i = 0; i < 4; ++i) {
            emptyLine();
        }
        if (!c.project.empty()) {
            paragraph(c.project, projectStyle);
        }
        paragraph(c.title, titleStyle, 0, 12, 3);
        for (int i = 0; i < 4; ++i) {
            emptyLine();
        }
        for (const auto& [label, value] : coverLines(c)) {
            // A blank line to sign on.
            paragraph(label + "：" + (value.empty() ? "____________________" : value),
                      coverLineStyle, coverIndent);
        }
        pageBreak();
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

} // namespace

pdf::PdfFile bookPdf(const Book& book, const PackageMetadata& metadata,
                     const WriteProgress& progress) {
    pdf::Typesetter typesetter;
    typesetter.checkFaces(bookFaces);
    pdf::PageFrame frame;
    frame.header = book.cover.project.empty() ? book.cover.title : book.cover.project;
    frame.pageNumbers = true;
    frame.families = bookFaces;
    frame.songTiFace = songTiFace;
    auto layOut = [&](pdf::PageFlow& flow, const WriteProgress& told) {
        BookLayout layout(typesetter, flow, frame.textWidth());
        layout.cover(book.cover);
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
            } else {
                layout.pageBreak();
            }
        }
    };
    std::string bytes =
        pdf::pdfOf(typesetter, frame, pdf::documentInfo(metadata), layOut, progress);
    return pdf::PdfFile{std::move(bytes), typesetter.notes()};
}

} // namespace glassfin::book
