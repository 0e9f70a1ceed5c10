#pragma once
// Laid-out text poured onto pages: lines go over to the next page where a page ends, table
// rows stay whole and the header row comes again on every page of its table, and a heading
// keeps to what follows it. The footer's page count is known only at the end: a document of
// up to heldPages pages is held whole and drawn then; a longer one is poured again (pdfOf),
// drawing each page as soon as it is full, so that no more than heldPages pages of laid-out
// text are ever held (a façade book of 16,000 pages took 1.2 GB).

#include "report/pdf/typesetter.h"
#include "report/write_progress.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glassfin::pdf {

// What every page carries around its text, in points.
struct PageFrame {
    double width = 595.276; // A4
    double height = 841.89;
    double top = 72, bottom = 72, left = 72, right = 72;
    // Centred above the text and ruled off from it; empty for none.
    std::string header;
    double headerFromTop = 42.55;
    // "第 X 页 共 Y 页" centred below the text.
    bool pageNumbers = false;
    double footerFromBottom = 49.6;
    std::string families{}; // of the header and the footer
    std::string songTiFace{};
    double frameTextSize = 9;

    double textWidth() const { return width - left - right; }
};

struct TableCell {
    Layout layout;
    double x = 0;     // from the text's left edge
    double width = 0; // the cell's, padding included
};

struct TableRow {
    std::vector<TableCell> cells;
    double padding = 0; // above and below the text
    double inset = 0;   // left and right of it: the cell's layout is its width less twice this
};

// A paragraph, a table or a page break, ready to go onto the pages.
struct FlowParagraph {
    Layout layout;
    double indent = 0; // from the text's left edge
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool keepWithNext = false;
    int outlineLevel = 0; // 1 or 2 for a heading, which the PDF's outline lists
    std::string outlineTitle{};
};

struct FlowTable {
    TableRow header; // repeated on every page the table runs onto
    std::vector<TableRow> rows;
};

struct FlowPageBreak {};

// Something drawn in its place when its page is: a figure, or a line of 目录 whose page number
// comes from the pages after it (known by then: a long document's first pour counts them, a
// short one is drawn once it is all poured). It is never split across pages.
struct FlowDrawing {
    double height = 0;
    // Kept on the page with it: the caption under a figure.
    double roomAfter = 0;
    // Draws with the top left of its space at (left, top), in points.
    std::function<void(cairo_t* cr, double left, double top)> draw;
};

// Where a heading went: its page, counted from 1 as the footer counts, and its top there.
struct HeadingPlace {
    int level = 0;
    int page = 0;
    double y = 0;
};

struct DocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

inline constexpr std::size_t heldPages = 200;

class PageFlow {
  public:
    // Counts the pages, holding the first heldPages of them; nothing is drawn.
    PageFlow(Typesetter& typesetter, PageFrame frame);
    // Draws each page as it fills onto a PDF of `pageCount` pages, the count of a counting
    // flow over the same blocks. Throws std::runtime_error when Cairo fails.
    PageFlow(Typesetter& typesetter, PageFrame frame, const DocumentInfo& info,
             std::size_t pageCount);
    ~PageFlow();
    PageFlow(const PageFlow&) = delete;
    PageFlow& operator=(const PageFlow&) = delete;

    void add(FlowParagraph paragraph);
    void add(FlowTable table);
    void add(FlowPageBreak);
    void add(FlowDrawing drawing);

    // Every heading added so far, in order, where it stands.
    std::vector<HeadingPlace> headingPlaces();

    // Ends the last page: the count of pages, and when drawing, the bytes of the PDF file.
    // Throws std::runtime_error when Cairo fails.
    std::size_t finish();
    std::string takeBytes() { return std::move(bytes_); }
    // A counting flow that held every page: the PDF of them. Throws std::runtime_error when
    // Cairo fails.
    bool heldEveryPage() const { return !drawing_ && held_.size() == pages_; }
    std::string drawHeld(const DocumentInfo& info);

  private:
    struct PlacedLine {
        Layout layout;
        int index = 0;
        double x = 0;
        double baseline = 0;
    };
    struct Rule {
        double x0, y0, x1, y1;
    };
    struct Mark {
        int level;
        std::string title;
        double y;
    };
    struct PlacedDrawing {
        std::function<void(cairo_t*, double, double)> draw;
        double x = 0;
        double y = 0;
        // Drawn before this line of its page, so that its text reads in its place.
        std::size_t beforeLine = 0;
    };
    struct Page {
        std::vector<PlacedLine> lines;
        std::vector<Rule> rules;
        std::vector<Mark> marks;
        std::vector<PlacedDrawing> drawings;
    };

    // What the first line (or the header and first row) of a block needs.
    double leadingHeight(const FlowParagraph& p) const;
    double leadingHeight(const FlowTable& t) const;
    double rowHeight(const TableRow& row) const;
    void placeRow(const TableRow& row);
    // The page filled is drawn (or, counting, let go) and a new one begun.
    void newPage();
    void endPage();
    void startDrawing(const DocumentInfo& info);
    void finishDrawing();
    void drawPage(const Page& page, std::size_t number);
    bool pageIsEmpty() const { return y_ <= frame_.top; }
    double room() const { return frame_.height - frame_.bottom - y_; }
    void drawFrame(cairo_t* cr, std::size_t pageNumber);
    // Where the kept paragraphs and then a block needing `leading` go: on this page if all
    // fits, else on the next.
    void placeKept(double leading);
    void flowParagraph(const FlowParagraph& p);

    Typesetter& typesetter_;
    PageFrame frame_;
    Page page_; // the page being filled
    // Counting: the pages filled, while there are no more than heldPages.
    std::vector<Page> held_;
    std::vector<HeadingPlace> places_; // of every heading placed so far
    std::size_t pages_ = 0;            // begun so far, this one included
    std::size_t drawnCount_ = 0;       // the total the footers say; 0 while counting
    std::string bytes_;
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
    double y_ = 0; // the top of what comes next, from the page's top
    // Headings held back until what follows them is known, to go onto a page with it.
    std::vector<FlowParagraph> kept_;
};

// A PDF of what `layOut` pours into a flow: poured once to count the pages and once to draw
// them, each pass telling `progress` half of the way. Throws std::runtime_error when Cairo
// fails, WriteCancelled when `progress` stops it.
std::string pdfOf(Typesetter& typesetter, const PageFrame& frame, const DocumentInfo& info,
                  const std::function<void(PageFlow&, const WriteProgress&)>& layOut,
                  const WriteProgress& progress = {});

} // namespace glassfin::pdf
