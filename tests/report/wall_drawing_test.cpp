/*
 * Checks the line drawings of a glass-fin bay: the elevation, plan section and static model drawn
 * from one WallDrawing, and their output as SVG and PNG. One base wall is copied and changed into
 * ordinary and extreme bays, and a helper turns each into its three sketches. The tests look
 * either at the sketch, for points off the sheet and wrong proportions, or at the bytes rendered
 * from it, for texts, escaping and pixel size. Sketch lengths are in units of 72 to the inch.
 */
#include "report/drawing/sketch_render.h"
#include "report/drawing/wall_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace glassfin::drawing {
namespace {

// The base the other bays are copied from. A dimension holds its length in mm and its text
// separately, and nothing here ties them: change both, or the text keeps the old number.
WallDrawing hungSingleFin() {
    WallDrawing w;
    w.panelWidth = {1500, "a = 1.5m"};
    w.panelHeight = {4500, "b = 4.5m"};
    w.hung = true;
    w.panes = {12};
    w.panelText = "面板 钢化玻璃 12mm";
    w.finDepth = {300, "hr = 300mm"};
    w.finThickness = {19, "lt = 19mm"};
    w.finText = "玻璃肋 钢化玻璃 19mm";
    w.blades = 1;
    w.straddling = true;
    w.jointWidth = {19, "w = 19mm"};
    w.jointThickness = Dimension{8, "ts = 8mm"};
    w.jointText = "结构胶 w = 19mm, ts = 8mm";
    w.styleText = "骑缝或后置式, 单肋";
    w.spanText = "h = b = 4.5m";
    w.lineLoadText = "Wd = 3.456kN/m, 由JGJ102 5.4.1-2控制";
    w.reactionText = "R = 7.776kN";
    return w;
}

struct Wall {
    const char* name;
    WallDrawing wall;
};

// Every kind of bay the book draws, and the extremes a case can hold: a fin far deeper than
// the figure, a bay wider than tall, and values no case should have but a drawing must survive.
std::vector<Wall> walls() {
    std::vector<Wall> list{{"hung_single_straddling", hungSingleFin()}};
    WallDrawing standing = hungSingleFin();
    standing.hung = false;
    standing.blades = 2;
    standing.straddling = false;
    standing.panes = {10, 10};
    standing.insulating = true;
    standing.jointThickness.reset();
    list.push_back({"standing_double_flush_insulating", standing});
    WallDrawing laminatedDouble = hungSingleFin();
    laminatedDouble.panes = {8, 8};
    laminatedDouble.blades = 2;
    list.push_back({"laminated_double_straddling", laminatedDouble});
    WallDrawing deep = hungSingleFin();
    deep.finDepth = {1200, "hr = 1200mm"};
    deep.panelHeight = {12000, "b = 12m"};
    list.push_back({"deep_fin_tall_bay", deep});
    WallDrawing wide = hungSingleFin();
    wide.panelWidth = {3000, "a = 3m"};
    wide.panelHeight = {1000, "b = 1m"};
    list.push_back({"wide_bay", wide});
    WallDrawing broken = hungSingleFin();
    // Only the mm values are spoiled; the texts stay. Zero, NaN, infinity or a negative length
    // could otherwise spread through the scaling into the coordinates, and the pane list is empty.
    broken.panelWidth.mm = 0;
    broken.panelHeight.mm = std::numeric_limits<double>::quiet_NaN();
    broken.finDepth.mm = std::numeric_limits<double>::infinity();
    broken.finThickness.mm = -5;
    broken.panes.clear();
    list.push_back({"degenerate_values", broken});
    return list;
}

std::vector<std::pair<const char*, Sketch>> views(const WallDrawing& wall) {
    return {
        {"elevation", elevation(wall)}, {"plan", planSection(wall)}, {"static", staticModel(wall)}};
}

// Points on the border count as inside; NaN and infinite coordinates don't.
bool inside(const Sketch& s, Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.x <= s.width && p.y >= 0 &&
           p.y <= s.height;
}

// The width and height a PNG's IHDR chunk gives.
std::pair<int, int> pngSize(const std::string& png) {
    // PNG stores its integers with the highest byte first. The casts keep a byte of 0x80 or more
    // from turning negative where char is signed and spoiling the other bits.
    auto big = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // The signature takes 8 bytes, the chunk length 4 and the chunk type 4, so the width is at 16
    // and the height at 20.
    return {static_cast<int>(big(16)), static_cast<int>(big(20))};
}

TEST(WallDrawing, EveryShapeAndLabelStaysOnItsFigure) {
    for (const Wall& w : walls()) {
        for (const auto& [view, sketch] : views(w.wall)) {
            SCOPED_TRACE(std::string(w.name) + " " + view);
            ASSERT_GT(sketch.width, 0);
            ASSERT_GT(sketch.height, 0);
            EXPECT_LE(sketch.width, 451) << "wider than the book's text";
            for (const Path& path : sketch.paths) {
                for (Point p : path.points) {
                    EXPECT_TRUE(inside(sketch, p)) << p.x << ", " << p.y;
                }
            }
            for (const Label& label : sketch.labels) {
                EXPECT_TRUE(inside(sketch, label.at)) << label.text;
            }
        }
    }
}

TEST(WallDrawing, TheElevationIsDrawnToTheBaysProportions) {
    for (const Wall& w : walls()) {
        // The degenerate bay has no finite ratio to compare with.
        if (!std::isfinite(w.wall.panelHeight.mm) || w.wall.panelWidth.mm <= 0) {
            continue;
        }
        SCOPED_TRACE(w.name);
        // The panel is the figure's first shape.
        Sketch sketch = elevation(w.wall);
        const Path& panel = sketch.paths.front();
        ASSERT_EQ(panel.points.size(), 4u);
        // Points 0 to 1 run along the width and 1 to 2 along the height, so this relies on the
        // corner order as well as on the panel coming first. For the base bay both ratios are
        // 1500/4500 = 1/3.
        double width = panel.points[1].x - panel.points[0].x;
        double height = panel.points[2].y - panel.points[1].y;
        EXPECT_NEAR(width / height, w.wall.panelWidth.mm / w.wall.panelHeight.mm, 1e-9);
    }
}

TEST(WallDrawing, TheSvgHoldsTheCasesNumbersAsText) {
    WallDrawing wall = hungSingleFin();
    struct Expect {
        Sketch sketch;
        std::vector<std::string> texts;
    };
    const Expect expected[] = {
        {elevation(wall),
         {wall.panelWidth.text, wall.panelHeight.text, "吊夹 (吊挂式: 顶部承受自重)"}},
        {planSection(wall),
         {wall.finDepth.text, wall.finThickness.text, wall.jointText, wall.panelText}},
        {staticModel(wall), {wall.lineLoadText, wall.reactionText, wall.spanText}},
    };
    for (const Expect& e : expected) {
        std::string svg = svgText(e.sketch);
        EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 40);
        for (const std::string& text : e.texts) {
            // With the tag ends in the search, the text has to be the whole content of one
            // element, not split or wrapped.
            EXPECT_NE(svg.find(">" + text + "</text>"), std::string::npos) << text;
        }
    }
}

TEST(WallDrawing, SvgTextIsEscapedAndControlsLeftOut) {
    Sketch s;
    s.width = 100;
    s.height = 50;
    // The byte 0x01 isn't allowed in XML 1.0 and is dropped; 0xFF is never valid in UTF-8 and
    // becomes U+FFFD.
    s.label({50, 25}, "a<b & \"c\"\x01\xFF");
    std::string svg = svgText(s);
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot;\uFFFD</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
    EXPECT_EQ(pngBytes(s, 72).substr(1, 3), "PNG");
}

TEST(WallDrawing, ThePngIsTheFiguresSizeAtItsResolution) {
    for (const auto& [view, sketch] : views(hungSingleFin())) {
        SCOPED_TRACE(view);
        std::string png = pngBytes(sketch, 300);
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        // 8-bit grey: the drawing has no colour.
        EXPECT_EQ(png[24], 8);
        EXPECT_EQ(png[25], 0);
        auto [width, height] = pngSize(png);
        // Rounded up, so a last part of a pixel isn't cut off: a width of 451 would give 1879.17
        // and so 1880 pixels. pixels() has to agree.
        EXPECT_EQ(width, static_cast<int>(std::ceil(sketch.width * 300 / 72)));
        EXPECT_EQ(height, static_cast<int>(std::ceil(sketch.height * 300 / 72)));
        EXPECT_EQ(width, pixels(sketch.width, 300));
    }
}

} // namespace
} // namespace glassfin::drawing
