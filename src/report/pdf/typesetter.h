#pragma once
// Text laid out for the page: Pango's shaping and line breaking over the faces fontconfig
// finds, unhinted, so that what is measured is what the PDF shows at any zoom.

#include "report/book_document.h"
#include "report/pdf/glib_ptr.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin::pdf {

// One line of a laid-out paragraph, in points from the paragraph's top.
struct LineBox {
    int index = 0;
    double top = 0;
    double height = 0; // to the next line's top
    double baseline = 0;
    double x = 0; // the alignment's offset
};

// A laid-out paragraph and where its lines stand.
struct Text {
    GObjectPtr<PangoLayout> layout;
    std::vector<LineBox> lines;
    double height() const { return lines.empty() ? 0 : lines.back().top + lines.back().height; }
};

// Shared by every page that shows it (a table's repeated header row).
using Layout = std::shared_ptr<const Text>;

struct TextStyle {
    // Faces in the order Pango tries them for each character, "Liberation Serif,Noto Serif CJK SC".
    std::string families;
    double size = 12; // points
    bool bold = false;
    bool red = false;
    // A line's height as a multiple of its text's, as a word processor's "1.5 lines". A text's
    // height is that of the tallest face on the line, raised and lowered characters left out.
    double lineSpacing = 1.0;
    // The face standing in for 宋体: text in it is as high as a word processor sets 宋体,
    // 1.3 times its size, whatever the face's own line height.
    std::string songTiFace{};
    book::Alignment alignment = book::Alignment::Left;
};

// Text as a PDF may hold it outside the pages (outline, properties): valid UTF-8 (an
// ill-formed sequence becomes U+FFFD), without control characters other than the tab.
std::string pageText(std::string_view text);

class Typesetter {
  public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // `text` in `style`, broken into lines `width` points wide. Superscripts and subscripts
    // are smaller and raised or lowered; a run's own bold or red adds to the style's.
    Layout layout(const book::RichText& text, const TextStyle& style, double width);

    // Says in the notes which of `families` fontconfig could not find, and what stands in.
    void checkFaces(std::string_view families);

    // What the reader of the log should know: faces that stand in for the ones asked, and
    // characters that no installed face can show.
    std::vector<std::string> notes() const;

  private:
    void noteMissingGlyphs(PangoLayout* layout);
    std::vector<LineBox> linesOf(PangoLayout* layout, const TextStyle& style);
    struct FaceExtent {
        std::string family;
        double size;            // points
        double ascent, descent; // points
    };
    FaceExtent extentOf(PangoFont* font);

    GObjectPtr<PangoFontMap> fontMap_;
    GObjectPtr<PangoContext> context_;
    std::vector<std::string> faceNotes_;
    std::set<char32_t> missing_;
    // Each font held, so that no other font takes its address while it is a key here.
    std::map<PangoFont*, std::pair<GObjectPtr<PangoFont>, FaceExtent>> extents_;
};

} // namespace glassfin::pdf
