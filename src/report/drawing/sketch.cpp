#include "report/drawing/sketch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace glassfin::drawing {
namespace {

Point along(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

void Sketch::line(Point a, Point b, double w, Stroke s) {
    paths.push_back(Path{{a, b}, w, s, false, -1});
}

void Sketch::rectangle(Point topLeft, double w, double h, double lineWidth, double fill) {
    Point p = topLeft;
    paths.push_back(Path{{p, {p.x + w, p.y}, {p.x + w, p.y + h}, {p.x, p.y + h}},
                         lineWidth,
                         Stroke::Solid,
                         true,
                         fill});
}

void Sketch::polygon(std::vector<Point> points, double fill) {
    paths.push_back(Path{std::move(points), 0.3, Stroke::Solid, true, fill});
}

void Sketch::label(Point at, std::string text, Anchor anchor, double size) {
    labels.push_back(Label{at, std::move(text), size, anchor, false});
}

void Sketch::verticalLabel(Point at, std::string text, double size) {
    labels.push_back(Label{at, std::move(text), size, Anchor::Middle, true});
}

void Sketch::arrowHead(Point from, Point tip, double length) {
    double dx = tip.x - from.x;
    double dy = tip.y - from.y;
    double d = std::hypot(dx, dy);
    if (!(d > 0)) {
        return;
    }
    double ux = dx / d;
    double uy = dy / d;
    double half = length * 0.3;
    Point base{tip.x - ux * length, tip.y - uy * length};
    polygon(
        {tip, {base.x - uy * half, base.y + ux * half}, {base.x + uy * half, base.y - ux * half}},
        0);
}

void Sketch::dimension(Point a, Point b, double offset, std::string text) {
    double d = std::hypot(b.x - a.x, b.y - a.y);
    if (!(d > 0)) {
        return;
    }
    double ux = (b.x - a.x) / d;
    double uy = (b.y - a.y) / d;
    // The left normal of a to b, y downwards: the dimension line stands `offset` along it.
    double nx = uy;
    double ny = -ux;
    double side = offset > 0 ? 1 : -1;
    Point a1{a.x + nx * offset, a.y + ny * offset};
    Point b1{b.x + nx * offset, b.y + ny * offset};
    // Extension lines from just off the object to just past the dimension line.
    for (auto [from, to] : {std::pair{a, a1}, std::pair{b, b1}}) {
        line({from.x + nx * side * 1.5, from.y + ny * side * 1.5},
             {to.x + nx * side * 2, to.y + ny * side * 2}, 0.3);
    }
    line(a1, b1, 0.3);
    // Architectural ticks, 45° across the dimension line.
    for (Point p : {a1, b1}) {
        double tx = (ux + nx) * 2;
        double ty = (uy + ny) * 2;
        line({p.x - tx, p.y - ty}, {p.x + tx, p.y + ty}, 0.7);
    }
    Point mid = along(a1, b1, 0.5);
    // The text on the line's outer side: upright above or below a horizontal line, read
    // upwards beside a vertical one.
    if (std::abs(uy) > std::abs(ux)) {
        double outward = nx * side; // 1 to the right
        verticalLabel({mid.x + outward * 3 + (outward > 0 ? 6 : 0), mid.y}, std::move(text));
    } else {
        double outward = ny * side; // 1 below
        label({mid.x, mid.y + outward * 3 + (outward > 0 ? 7 : 0)}, std::move(text));
    }
}

void Sketch::hatch(Point a, Point b, Point towards, double depth) {
    double d = std::hypot(b.x - a.x, b.y - a.y);
    if (!(d > 0) || !std::isfinite(d)) {
        return;
    }
    // A stroke every 4 points, as far as a page reaches.
    int strokes = static_cast<int>(std::clamp(d / 4, 2.0, 300.0));
    double tx = (b.x - a.x) / d;
    double ty = (b.y - a.y) / d;
    for (int i = 0; i <= strokes; ++i) {
        Point p = along(a, b, static_cast<double>(i) / strokes);
        line(p,
             {p.x + towards.x * depth - tx * depth * 0.8,
              p.y + towards.y * depth - ty * depth * 0.8},
             0.3);
    }
    line(a, b, 0.7);
}

} // namespace glassfin::drawing
