#pragma once
// Laid-out text poured onto pages: lines go over to the next page where a page ends, table
// rows stay whole and the header row comes again on every page of its table, and a heading
// keeps to what follows it. The pages are drawn only at the end, when their count is known.

#include "report/pdf/typesetter.h"

#include <functional>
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

// Something drawn in its place once every page is known: a figure, or a line of 目录 whose
// page number waits for the pages after it. It is never split across pages.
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

class PageFlow {
  public:
    PageFlow(Typesetter& typesetter, PageFrame frame);

    void add(FlowParagraph paragraph);
    void add(FlowTable table);
    void add(FlowPageBreak);
    void add(FlowDrawing drawing);

    // Every heading added so far, in order, where it stands.
    std::vector<HeadingPlace> headingPlaces();

    // Every page drawn, as the bytes of a PDF file. Throws std::runtime_error when Cairo fails.
    std::string pdf(const DocumentInfo& info);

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
    void newPage();
    bool pageIsEmpty() const { return y_ <= frame_.top; }
    double room() const { return frame_.height - frame_.bottom - y_; }
    void drawFrame(cairo_t* cr, std::size_t pageNumber);
    // Where the kept paragraphs and then a block needing `leading` go: on this page if all
    // fits, else on the next.
    void placeKept(double leading);
    void flowParagraph(const FlowParagraph& p);

    Typesetter& typesetter_;
    PageFrame frame_;
    std::vector<Page> pages_;
    double y_ = 0; // the top of what comes next, from the page's top
    // Headings held back until what follows them is known, to go onto a page with it.
    std::vector<FlowParagraph> kept_;
};

} // namespace glassfin::pdf
