#pragma once
// A calculation book as a reviewing engineer reads it: a cover page, then headings,
// paragraphs of styled runs, tables, figures, its table of contents and page breaks. The book knows
// nothing of Word; the exporter turns it into a document.

#include "report/book_title.h"
#include "report/drawing/sketch.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glassfin::book {

enum class Baseline { Normal, Superscript, Subscript };

struct TextRun {
    std::string text;
    Baseline baseline = Baseline::Normal;
    bool bold = false;
    bool red = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class Unit {
    Metre,                     // m
    Millimetre,                // mm
    KiloNewtonPerSquareMetre,  // kN/m², loads
    NewtonPerSquareMetre,      // N/m², the weight of glass
    NewtonPerSquareMillimetre, // N/mm², stresses and strengths
    NewtonMillimetre,          // N·mm, flexural rigidity
    NewtonSquareMillimetre,    // N·mm², a beam's stiffness
    CubicMillimetre,           // mm³, a section modulus
    QuarticMillimetre,         // mm⁴, a torsion constant
    KiloNewtonPerMetre,        // kN/m, a line load
    KiloNewtonMetre,           // kN·m, a moment
    KiloNewton,                // kN, forces
};

// Runs written the way a formula reads:
//   RichText().text("w").sub("k").text("=β").sub("gz").text("μ").sub("z")
// Neighbouring runs of the same style are joined, so a text is as few runs as it looks.
class RichText {
  public:
    RichText() = default;
    RichText(std::string_view plain) { text(plain); }
    RichText(const char* plain) { text(plain); }
    RichText(const std::string& plain) { text(plain); }

    RichText& text(std::string_view s) { return add(s, Baseline::Normal, false); }
    RichText& sub(std::string_view s) { return add(s, Baseline::Subscript, false); }
    RichText& sup(std::string_view s) { return add(s, Baseline::Superscript, false); }
    RichText& bold(std::string_view s) { return add(s, Baseline::Normal, true); }
    RichText& unit(Unit u);
    RichText& append(const RichText& other);
    // Every run red, as a failing verdict shows.
    RichText& red();

    const std::vector<TextRun>& runs() const { return runs_; }
    // The text without its styles, "wk=βgzμz".
    std::string plain() const;
    bool empty() const { return runs_.empty(); }
    friend bool operator==(const RichText&, const RichText&) = default;

  private:
    RichText& add(std::string_view s, Baseline baseline, bool bold);
    std::vector<TextRun> runs_;
};

enum class HeadingLevel { One = 1, Two = 2 };
enum class Alignment { Left, Centre };

struct Heading {
    HeadingLevel level = HeadingLevel::One;
    RichText text;
};

struct Paragraph {
    RichText text;
    Alignment alignment = Alignment::Left;
    bool keepWithNext = false; // stays on the page of the paragraph after it
};

struct TableRow {
    std::vector<RichText> cells;
    bool red = false; // a failing check
    // A heading within the table: its one cell runs across every column.
    bool spansTable = false;
};

struct Table {
    TableRow header;
    std::vector<TableRow> rows;
    // Relative widths of the columns; empty gives equal columns.
    std::vector<int> columnWeights;
};

struct PageBreak {};

// A drawing of the book and its caption ("图1 立面") under it.
struct Figure {
    drawing::Sketch sketch;
    RichText caption;
};

// 目录: every heading of the book with its page, as each writer can number them.
struct TableOfContents {};

using Block = std::variant<Heading, Paragraph, Table, PageBreak, Figure, TableOfContents>;

struct Cover {
    std::string title = std::string(calculationBookTitle);
    std::string project;
    std::string site;                      // the city
    std::string designOrg;                 // 设计单位
    std::string projectNumber;             // 工程编号
    std::string basis;                     // "2021年规范"
    std::vector<std::string> codeEditions; // "GB50009-2012", …
    std::string programName;
    std::string programVersion;
    std::string revision; // 版次, "A版 2027-01-04"
    // The signature lines (计算, 校对, 审核, 审定): a name not given leaves the line blank to
    // sign by hand.
    std::string calculatedBy;
    std::string checkedBy;
    std::string reviewedBy;
    std::string approvedBy;
    std::string date;
};

// Text that ends with ":" or "：", as a line that introduces a value or a list does.
bool introducesWhatFollows(const RichText& text);

class Book {
  public:
    Cover cover;

    // Each block is made in its place: a block moved into the list would have GCC 12 warn of
    // an alternative it does not hold as "maybe uninitialized".
    void heading1(RichText text) { add<Heading>(HeadingLevel::One, std::move(text)); }
    void heading2(RichText text) { add<Heading>(HeadingLevel::Two, std::move(text)); }
    // A paragraph that introduces what follows (it ends with a colon) stays with it.
    void paragraph(RichText text, Alignment alignment = Alignment::Left) {
        bool opens = introducesWhatFollows(text);
        add<Paragraph>(std::move(text), alignment, opens);
    }
    // A line that opens what follows (a quantity's name, its formula): never the last of a page.
    void openingParagraph(RichText text) { add<Paragraph>(std::move(text), Alignment::Left, true); }
    void table(Table t) { add<Table>(std::move(t)); }
    void pageBreak() { add<PageBreak>(); }
    void figure(drawing::Sketch sketch, RichText caption) {
        add<Figure>(std::move(sketch), std::move(caption));
    }
    void tableOfContents() { add<TableOfContents>(); }

    const std::vector<Block>& blocks() const { return blocks_; }

  private:
    template <typename Kind, typename... Parts> void add(Parts&&... parts) {
        blocks_.emplace_back(std::in_place_type<Kind>, Kind{std::forward<Parts>(parts)...});
    }
    std::vector<Block> blocks_;
};

// The cover's text lines in their order, each a label and its value ("工程名称", project):
// what the exporter lays out and what a test can read.
std::vector<std::pair<std::string, std::string>> coverLines(const Cover& cover);

} // namespace glassfin::book
