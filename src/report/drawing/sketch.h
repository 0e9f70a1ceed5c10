#pragma once
// A drawing as a list of shapes in points, y downwards: what every renderer (the PDF's page,
// the .docx's PNG and SVG) draws alike, so that the figure is laid out once.

#include <string>
#include <vector>

namespace glassfin::drawing {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class Stroke { Solid, Dashed, DashDot };

// An open or closed line; a closed one may be filled grey (0 black, 1 white).
struct Path {
    std::vector<Point> points;
    double width = 0.5;
    Stroke stroke = Stroke::Solid;
    bool closed = false;
    double fill = -1; // none
    friend bool operator==(const Path&, const Path&) = default;
};

enum class Anchor { Start, Middle, End };

// One line of text standing on its baseline at `at`, or read upwards when `vertical`.
struct Label {
    Point at;
    std::string text;
    double size = 8;
    Anchor anchor = Anchor::Middle;
    bool vertical = false;
    friend bool operator==(const Label&, const Label&) = default;
};

struct Sketch {
    double width = 0;
    double height = 0;
    std::vector<Path> paths;
    std::vector<Label> labels;
    friend bool operator==(const Sketch&, const Sketch&) = default;

    void line(Point a, Point b, double w = 0.5, Stroke s = Stroke::Solid);
    void rectangle(Point topLeft, double w, double h, double lineWidth = 0.5, double fill = -1);
    void polygon(std::vector<Point> points, double fill);
    void label(Point at, std::string text, Anchor anchor = Anchor::Middle, double size = 8);
    void verticalLabel(Point at, std::string text, double size = 8);
    // A filled arrow head at `tip`, pointing from `from`.
    void arrowHead(Point from, Point tip, double length = 5);
    // A dimension between `a` and `b` along their line, drawn `offset` points to its left
    // (seen from a to b), with extension lines, ticks and `text` beside it.
    void dimension(Point a, Point b, double offset, std::string text);
    // Hatching of a support or a slab: short slanted strokes along a to b on the side away
    // from the structure (`towards` is that side's normal).
    void hatch(Point a, Point b, Point towards, double depth = 5);
};

// The faces the labels are set in: Latin, then a Ming face for Chinese, as the book's text.
inline constexpr const char* labelFaces = "Liberation Sans,AR PL UMing CN,DejaVu Sans";

} // namespace glassfin::drawing
