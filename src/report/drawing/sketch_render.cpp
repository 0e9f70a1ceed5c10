/*
 * Turns a Sketch into finished output by two separate routes. One issues Cairo calls: paint walks
 * the paths and then the labels, so text lies over the lines, and pngBytes runs paint on a white
 * surface of its own before reducing it to grey. The other, svgText, writes the same shapes in the
 * same order as a string and never touches Cairo. Dash lengths, anchoring and the upward turn of
 * labels are therefore stated once for each route, and a change to one must be made in the other.
 */
#include "report/drawing/sketch_render.h"

#include "calc/text/utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace glassfin::drawing {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ObjectDeleter {
    void operator()(void* o) const { g_object_unref(o); }
};

// The dash pattern stays set on the context, so Solid has to clear it; otherwise a solid line
// would inherit the dashes of the path before it.
void setStroke(cairo_t* cr, const Path& path) {
    cairo_set_line_width(cr, path.width);
    switch (path.stroke) {
    case Stroke::Solid:
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    case Stroke::Dashed: {
        const double dashes[] = {4, 2};
        cairo_set_dash(cr, dashes, 2, 0);
        break;
    }
    case Stroke::DashDot: {
        const double dashes[] = {6, 1.5, 1, 1.5};
        cairo_set_dash(cr, dashes, 4, 0);
        break;
    }
    }
}

// Fills first and strokes second, so the outline covers the edge of the fill. The preserving fill
// keeps the path for the stroke, and the source goes back to black because the fill left it grey.
void paintPath(cairo_t* cr, const Path& path) {
    if (path.points.empty()) {
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, path.points.front().x, path.points.front().y);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        cairo_line_to(cr, path.points[i].x, path.points[i].y);
    }
    if (path.closed) {
        cairo_close_path(cr);
    }
    // Any negative fill means none, while 0 is a real fill, black.
    if (path.fill >= 0) {
        cairo_set_source_rgb(cr, path.fill, path.fill, path.fill);
        cairo_fill_preserve(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    setStroke(cr, path);
    cairo_stroke(cr);
}

// Pango places a layout by its top left corner, whereas a label is given by its anchor on the
// baseline. The text is therefore measured and moved back by both distances: a centred label 40
// wide with its baseline 9 down starts at (-20, -9) from its point.
void paintLabel(cairo_t* cr, const Label& label) {
    std::unique_ptr<PangoLayout, ObjectDeleter> layout(pango_cairo_create_layout(cr));
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_from_string(labelFaces), &pango_font_description_free);
    // An absolute size is in Pango units and bypasses the font map's resolution, so 8 means 8
    // user-space units, here points.
    pango_font_description_set_absolute_size(font.get(), label.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    std::string text = validUtf8(label.text);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    double width = static_cast<double>(logical.width) / PANGO_SCALE;
    double baseline = static_cast<double>(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
    double shift = label.anchor == Anchor::Start    ? 0
                   : label.anchor == Anchor::Middle ? width / 2
                                                    : width;
    cairo_save(cr);
    // The origin moves to the label's point before the turn, so the text rotates about that point
    // and the shift runs along the reading direction.
    cairo_translate(cr, label.at.x, label.at.y);
    if (label.vertical) {
        cairo_rotate(cr, -std::numbers::pi / 2);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, -shift, -baseline);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

// Cairo may deliver the PNG in several pieces; appending keeps them in order. The closure must
// point to a std::string.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Rounds to two decimals and drops what adds nothing: 12.50 gives "12.5" and 100.00 gives "100",
// since stripping zeros stops at the decimal point. A tiny negative such as -0.001 would leave
// "-0", which becomes "0".
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", x);
    std::string s(text);
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// Text as XML element content: valid UTF-8, &, <, > and " escaped, the control characters XML
// cannot hold left out.
void appendEscaped(std::string& svg, const std::string& text) {
    for (char c : validUtf8(text)) {
        switch (c) {
        case '&':
            svg += "&amp;";
            break;
        case '<':
            svg += "&lt;";
            break;
        case '>':
            svg += "&gt;";
            break;
        case '"':
            svg += "&quot;";
            break;
        default:
            // The cast matters where char is signed: bytes of Chinese characters would otherwise
            // be negative and be dropped. Tabs and line breaks are left out too.
            if (static_cast<unsigned char>(c) >= 0x20) {
                svg += c;
            }
        }
    }
}

// Each pattern begins with a space because it is appended straight after the preceding attribute.
// The lengths match setStroke.
std::string_view dashArray(Stroke stroke) {
    switch (stroke) {
    case Stroke::Dashed:
        return R"( stroke-dasharray="4 2")";
    case Stroke::DashDot:
        return R"( stroke-dasharray="6 1.5 1 1.5")";
    case Stroke::Solid:
        break;
    }
    return "";
}

// Clamps before scaling so that each channel fits two hex digits: 0.93 gives 237, hence "#ededed".
std::string grey(double fill) {
    char text[16];
    int v = static_cast<int>(std::lround(std::clamp(fill, 0.0, 1.0) * 255));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", v, v, v);
    return text;
}

} // namespace

// The translation, cap and join are undone by the restore, so the caller's context keeps its own
// settings. A scale already on the context applies to the whole drawing.
void paint(cairo_t* cr, const Sketch& sketch, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const Path& path : sketch.paths) {
        paintPath(cr, path);
    }
    for (const Label& label : sketch.labels) {
        paintLabel(cr, label);
    }
    cairo_restore(cr);
}

// Rounds up so that a partly covered last pixel is kept: 330 points at 200 dpi make 916.67, hence
// 917. Never below 1.
int pixels(double points, double dpi) {
    return std::max(1, static_cast<int>(std::ceil(points * dpi / 72)));
}

std::string pngBytes(const Sketch& sketch, double dpi) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, pixels(sketch.width, dpi), pixels(sketch.height, dpi)));
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        // A new image surface starts out black, so white is painted before anything is drawn.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_scale(cr.get(), dpi / 72, dpi / 72);
        paint(cr.get(), sketch, 0, 0);
    }
    cairo_surface_flush(surface.get());
    // The drawing has no colour: an 8-bit grey PNG is a third of the data to filter and
    // deflate. Cairo writes an A8 surface as grey, each byte its level.
    int width = cairo_image_surface_get_width(surface.get());
    int height = cairo_image_surface_get_height(surface.get());
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> grey(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    cairo_surface_flush(grey.get());
    const unsigned char* from = cairo_image_surface_get_data(surface.get());
    unsigned char* to = cairo_image_surface_get_data(grey.get());
    // Cairo reports a failed creation through an error surface, not a null pointer; its data is
    // null, so such failures are caught here.
    if (!from || !to) {
        throw std::runtime_error("no memory for the figure's picture");
    }
    // Rows may be padded, and the two formats differ in bytes per pixel, so each surface is
    // stepped by its own stride.
    int fromStride = cairo_image_surface_get_stride(surface.get());
    int toStride = cairo_image_surface_get_stride(grey.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(from + y * fromStride);
        for (int x = 0; x < width; ++x) {
            to[y * toStride + x] = static_cast<unsigned char>((row[x] >> 8) & 0xff); // green
        }
    }
    // The bytes were written without Cairo's knowledge, so it must be told before it reads them.
    cairo_surface_mark_dirty(grey.get());
    std::string bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(grey.get(), appendTo, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return bytes;
}

// The viewBox repeats the size in points, so one user unit is one point and coordinates go in
// unscaled. SVG text already stands on its baseline and anchors itself, so labels need no
// measuring here.
std::string svgText(const Sketch& sketch) {
    std::string svg = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      "\n"
                      R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")" +
                      number(sketch.width) + R"(pt" height=")" + number(sketch.height) +
                      R"(pt" viewBox="0 0 )" + number(sketch.width) + " " + number(sketch.height) +
                      R"(">)";
    svg += R"(<rect width="100%" height="100%" fill="#ffffff"/>)";
    for (const Path& path : sketch.paths) {
        if (path.points.empty()) {
            continue;
        }
        svg += R"(<path d=")";
        for (std::size_t i = 0; i < path.points.size(); ++i) {
            svg +=
                (i == 0 ? "M" : " L") + number(path.points[i].x) + " " + number(path.points[i].y);
        }
        if (path.closed) {
            svg += " Z";
        }
        svg += R"(" fill=")" + (path.fill >= 0 ? grey(path.fill) : std::string("none")) +
               R"(" stroke="#000000" stroke-width=")" + number(path.width) + R"(")";
        svg += dashArray(path.stroke);
        svg += "/>";
    }
    for (const Label& label : sketch.labels) {
        std::string x = number(label.at.x);
        std::string y = number(label.at.y);
        svg += R"(<text x=")" + x + R"(" y=")" + y + R"(" font-size=")" + number(label.size) +
               R"(" font-family="Liberation Sans, Arial, SimSun, sans-serif" text-anchor=")";
        svg += label.anchor == Anchor::Start    ? "start"
               : label.anchor == Anchor::Middle ? "middle"
                                                : "end";
        svg += R"(")";
        if (label.vertical) {
            svg += " transform=\"rotate(-90 " + x + " " + y + ")\"";
        }
        svg += ">";
        appendEscaped(svg, label.text);
        svg += "</text>";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace glassfin::drawing
