#include "report/drawing/sketch.h"

#include <algorithm>
#include <cmath>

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
    if (d <= 0) {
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
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double d = std::hypot(dx, dy);
    if (d <= 0) {
        return;
    }
    // The left normal of a to b with y downwards.
    double nx = dy / d;
    double ny = -dx / d;
    Point a1{a.x + nx * offset, a.y + ny * offset};
    Point b1{b.x + nx * offset, b.y + ny * offset};
    double over = offset > 0 ? 2 : -2;
    line({a.x + nx * 1.5 * (offset > 0 ? 1 : -1), a.y + ny * 1.5 * (offset > 0 ? 1 : -1)},
         {a1.x + nx * over, a1.y + ny * over}, 0.3);
    line({b.x + nx * 1.5 * (offset > 0 ? 1 : -1), b.y + ny * 1.5 * (offset > 0 ? 1 : -1)},
         {b1.x + nx * over, b1.y + ny * over}, 0.3);
    line(a1, b1, 0.3);
    // Architectural ticks, 45° across the dimension line.
    for (Point p : {a1, b1}) {
        double tx = (dx / d + nx) * 2;
        double ty = (dy / d + ny) * 2;
        line({p.x - tx, p.y - ty}, {p.x + tx, p.y + ty}, 0.7);
    }
    Point mid = along(a1, b1, 0.5);
    double side = offset > 0 ? 1 : -1;
    bool vertical = std::abs(dy) > std::abs(dx);
    if (vertical) {
        // Read upwards, beside the line on its outer side.
        verticalLabel({mid.x + nx * side * 3 + (nx * side < 0 ? 0 : 6), mid.y}, std::move(text));
    } else {
        label({mid.x, mid.y + ny * side * 3 + (ny * side > 0 ? 7 : 0)}, std::move(text));
    }
}

void Sketch::hatch(Point a, Point b, Point towards, double depth) {
    double d = std::hypot(b.x - a.x, b.y - a.y);
    int strokes = std::max(2, static_cast<int>(d / 4));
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
