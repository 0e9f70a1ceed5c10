#include "report/drawing/wall_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glassfin::drawing {
namespace {

// A drawn length never vanishes nor runs off the figure, whatever the case holds.
double drawable(double mm) {
    return std::isfinite(mm) && mm > 0 ? mm : 1;
}

// The short zigzag that shows a panel goes on past the figure.
void breakLine(Sketch& s, double x, double top, double bottom) {
    double mid = (top + bottom) / 2;
    double reach = (bottom - top) / 2 + 4;
    s.paths.push_back(Path{{{x, mid - reach},
                            {x, mid - 2},
                            {x - 2.5, mid},
                            {x + 2.5, mid + 1},
                            {x, mid + 3},
                            {x, mid + reach}},
                           0.3});
}

// A pinned support under `at`: a triangle on a hatched base.
void pin(Sketch& s, Point at) {
    s.paths.push_back(
        Path{{at, {at.x - 7, at.y + 11}, {at.x + 7, at.y + 11}}, 0.6, Stroke::Solid, true, -1});
    s.hatch({at.x - 11, at.y + 11}, {at.x + 11, at.y + 11}, {0, 1});
}

// A roller: the triangle on two wheels, free along the beam.
void roller(Sketch& s, Point at) {
    s.paths.push_back(
        Path{{at, {at.x - 7, at.y + 9}, {at.x + 7, at.y + 9}}, 0.6, Stroke::Solid, true, -1});
    for (double dx : {-4.0, 4.0}) {
        Point c{at.x + dx, at.y + 11};
        Path wheel{{}, 0.5, Stroke::Solid, true, -1};
        for (int i = 0; i < 12; ++i) {
            double t = i * 2 * 3.14159265358979 / 12;
            wheel.points.push_back({c.x + 2 * std::cos(t), c.y + 2 * std::sin(t)});
        }
        s.paths.push_back(std::move(wheel));
    }
    s.hatch({at.x - 11, at.y + 13}, {at.x + 11, at.y + 13}, {0, 1});
}

} // namespace

Sketch elevation(const WallDrawing& wall) {
    Sketch s;
    s.width = 330;
    s.height = 352;
    double a = drawable(wall.panelWidth.mm);
    double b = drawable(wall.panelHeight.mm);
    double scale = std::min(170 / a, 240 / b);
    double w = a * scale;
    double h = b * scale;
    double left = 70 + (170 - w) / 2;
    double top = 45 + (240 - h) / 2;
    double right = left + w;
    double bottom = top + h;
    // The panel, a glass tint between its fins.
    s.rectangle({left, top}, w, h, 0.8, 0.93);
    // Reflections, as glass is drawn.
    double d = std::min(w, h) * 0.25;
    s.line({left + w * 0.55, top + h * 0.2}, {left + w * 0.55 + d * 0.6, top + h * 0.2 - d * 0.6},
           0.3);
    s.line({left + w * 0.62, top + h * 0.24}, {left + w * 0.62 + d * 0.4, top + h * 0.24 - d * 0.4},
           0.3);
    // The fins at the vertical joints: behind the glass, seen through it, or in the joint.
    Stroke fin = wall.straddling ? Stroke::Dashed : Stroke::Solid;
    for (double x : {left, right}) {
        s.line({x - 2, top}, {x - 2, bottom}, 0.4, fin);
        s.line({x + 2, top}, {x + 2, bottom}, 0.4, fin);
        s.line({x, top - 6}, {x, bottom + 6}, 0.3, Stroke::DashDot);
    }
    // Neighbouring panels, cut short.
    s.line({left - 18, top}, {left, top}, 0.8);
    s.line({left - 18, bottom}, {left, bottom}, 0.8);
    s.line({right, top}, {right + 18, top}, 0.8);
    s.line({right, bottom}, {right + 18, bottom}, 0.8);
    // The structure above and below.
    s.hatch({left - 30, top - 14}, {right + 30, top - 14}, {0, -1});
    s.hatch({left - 30, bottom + 14}, {right + 30, bottom + 14}, {0, 1});
    if (wall.hung) {
        // Clamps hang panel and fins from the top; the bottom edge sits free in a channel.
        for (double x : {left, right, (left + right) / 2}) {
            s.line({x, top - 14}, {x, top - 4}, 0.8);
            s.rectangle({x - 3, top - 5}, 6, 7, 0.6, 0.4);
        }
        s.paths.push_back(Path{{{left - 20, bottom + 2},
                                {left - 20, bottom + 14},
                                {right + 20, bottom + 14},
                                {right + 20, bottom + 2}},
                               0.6});
        s.label({(left + right) / 2, top - 24}, "吊夹 (吊挂式: 顶部承受自重)");
        s.label({(left + right) / 2, bottom + 60}, "底部槽口, 仅水平约束");
    } else {
        // The panel stands on setting blocks; the top edge is held sideways in a channel.
        for (double x : {left + w * 0.25, right - w * 0.25}) {
            s.rectangle({x - 5, bottom}, 10, 4, 0.5, 0.3);
        }
        s.line({left, bottom + 4}, {right, bottom + 4}, 0.3);
        s.paths.push_back(Path{{{left - 20, top - 2},
                                {left - 20, top - 14},
                                {right + 20, top - 14},
                                {right + 20, top - 2}},
                               0.6});
        s.label({(left + right) / 2, top - 24}, "顶部槽口, 仅水平约束");
        s.label({(left + right) / 2, bottom + 60}, "垫块 (落地式: 底部承受自重)");
    }
    s.dimension({left, bottom}, {right, bottom}, -40, wall.panelWidth.text);
    s.dimension({left, top}, {left, bottom}, -40, wall.panelHeight.text);
    s.label({right + 8, top + h * 0.5}, "玻璃肋", Anchor::Start);
    s.label({right + 8, top + h * 0.5 + 10}, wall.straddling ? "(虚线, 面板后)" : "(胶缝处)",
            Anchor::Start);
    return s;
}

Sketch planSection(const WallDrawing& wall) {
    Sketch s;
    bool two = wall.blades > 1;
    s.width = 450;
    std::vector<double> panes;
    for (double t : wall.panes) {
        panes.push_back(drawable(t));
    }
    if (panes.empty()) {
        panes.push_back(1);
    }
    double cavity = wall.insulating && panes.size() > 1 ? 12 : 0; // drawn, not dimensioned
    double thickness = std::accumulate(panes.begin(), panes.end(), 0.0) + cavity;
    double hr = drawable(wall.finDepth.mm);
    double lt = drawable(wall.finThickness.mm);
    double ts = wall.jointThickness ? drawable(wall.jointThickness->mm) : 6;
    double jw = drawable(wall.jointWidth.mm);
    // The joint is drawn large enough to read; a fin too deep for the figure is broken.
    double maxLength = two ? 75 : 120;
    double behind = wall.straddling ? ts : 0;
    double scale = std::min(3.0, std::max(maxLength / (hr + behind), 16 / thickness));
    auto at = [scale](double mm) { return std::max(mm * scale, 1.2); };
    double finLength = std::min(at(hr), maxLength);
    bool broken = at(hr) > maxLength + 0.5;
    double cx = s.width / 2;
    double outer = two ? 30 + at(behind) + finLength : 40; // the panel's outer face
    double inner = outer + at(thickness);
    double reach = 150;
    double halfFin = at(lt) / 2;
    double gap = wall.straddling ? 3 : at(ts);
    double bond = std::min(at(jw), at(thickness));
    // The two panels either side of the joint, each of its panes.
    for (int side : {-1, 1}) {
        double edge = wall.straddling ? cx + side * gap / 2 : cx + side * (halfFin + gap);
        double far = cx + side * reach;
        double y = outer;
        for (std::size_t i = 0; i < panes.size(); ++i) {
            double t = at(panes[i]);
            s.rectangle({std::min(edge, far), y}, std::abs(far - edge), t, 0.6, 0.85);
            y += t;
            if (cavity > 0 && i + 1 < panes.size()) {
                // The spacer at the edge of an insulating unit.
                s.rectangle({std::min(edge, edge + side * 8), y}, 8, at(cavity), 0.4, 0.5);
                y += at(cavity);
            }
        }
        breakLine(s, far, outer, inner);
    }
    if (wall.straddling) {
        // The seam between the panels, sealed against the weather.
        s.rectangle({cx - gap / 2, outer}, gap, at(thickness), 0.3, 0.45);
    }
    // A blade on the inner face, and on the outer face too for a double fin. Behind the joint
    // its end is bonded to the panels' backs across the seam; between the edges, the edges
    // are bonded to its faces.
    double finTop = 0;
    for (int face : two ? std::vector<int>{1, -1} : std::vector<int>{1}) {
        double start = 0;
        if (wall.straddling) {
            double jointHalf = std::max(at(jw), 2 * halfFin) / 2;
            double y0 = face > 0 ? inner : outer - at(ts);
            s.rectangle({cx - jointHalf, y0}, 2 * jointHalf, at(ts), 0.4, 0.25);
            start = face > 0 ? inner + at(ts) : outer - at(ts);
        } else {
            for (int side : {-1, 1}) {
                double x0 = side > 0 ? cx + halfFin : cx - halfFin - gap;
                s.rectangle({x0, face > 0 ? outer : inner - bond}, gap, bond, 0.4, 0.25);
            }
            start = face > 0 ? outer : inner;
        }
        double end = start + face * finLength;
        if (broken) {
            double mid = (start + end) / 2;
            double top = std::min(start, mid - face * 2);
            s.rectangle({cx - halfFin, top}, 2 * halfFin, std::abs(mid - 2 * face - start), 0.8,
                        0.7);
            double top2 = std::min(end, mid + face * 2);
            s.rectangle({cx - halfFin, top2}, 2 * halfFin, std::abs(end - mid - 2 * face), 0.8,
                        0.7);
            for (double y : {mid - 2.0, mid + 2.0}) {
                s.line({cx - halfFin - 4, y + 1.5}, {cx + halfFin + 4, y - 1.5}, 0.4);
            }
        } else {
            s.rectangle({cx - halfFin, std::min(start, end)}, 2 * halfFin, finLength, 0.8, 0.7);
        }
        if (face > 0) {
            finTop = start;
        }
    }
    double finEnd = finTop + finLength;
    s.dimension({cx + halfFin, finTop}, {cx + halfFin, finEnd}, 16, wall.finDepth.text);
    s.dimension({cx - halfFin, finEnd}, {cx + halfFin, finEnd}, -8, wall.finThickness.text);
    s.label({cx + reach, outer - 6}, "室外", Anchor::End);
    s.label({cx + reach, inner + 14}, "室内", Anchor::End);
    // Leaders to what has no room for a dimension.
    Point pane{cx - 100, (outer + inner) / 2};
    s.line(pane, {cx - 112, inner + 30}, 0.3);
    s.arrowHead({cx - 112, inner + 30}, pane, 4);
    s.label({cx - reach, inner + 40}, wall.panelText, Anchor::Start);
    Point joint = wall.straddling
                      ? Point{cx - std::max(at(jw), 2 * halfFin) / 2, inner + at(ts) / 2}
                      : Point{cx - halfFin - gap / 2, outer + bond / 2};
    Point jointText{cx - 40, finEnd - 8};
    s.line(joint, jointText, 0.3);
    s.arrowHead(jointText, joint, 4);
    s.label({jointText.x - 2, jointText.y + 10}, wall.jointText, Anchor::End);
    Point blade{cx + halfFin, finTop + finLength * 0.9};
    Point bladeText{cx + 60, finTop + finLength * 0.9 + 8};
    s.line(blade, bladeText, 0.3);
    s.label({bladeText.x + 2, bladeText.y + 3}, wall.finText, Anchor::Start);
    s.label({bladeText.x + 2, bladeText.y + 14}, wall.styleText, Anchor::Start);
    s.height = std::max(finEnd + 36, inner + 50);
    return s;
}

Sketch staticModel(const WallDrawing& wall) {
    Sketch s;
    s.width = 450;
    s.height = 170;
    double left = 70;
    double right = s.width - 70;
    double y = 80;
    // The load: arrows down onto the beam under a line.
    double loadTop = y - 30;
    s.line({left, loadTop}, {right, loadTop}, 0.5);
    int arrows = 14;
    for (int i = 0; i <= arrows; ++i) {
        double x = left + (right - left) * i / arrows;
        s.line({x, loadTop}, {x, y - 4}, 0.4);
        s.arrowHead({x, loadTop}, {x, y - 1}, 4);
    }
    s.label({(left + right) / 2, loadTop - 6}, wall.lineLoadText);
    // The fin as a simply supported beam.
    s.line({left, y}, {right, y}, 1.6);
    pin(s, {left, y + 1});
    roller(s, {right, y + 1});
    s.label({left, y - 36 - 12}, wall.hung ? "上端 (吊挂)" : "上端");
    s.label({right, y - 36 - 12}, wall.hung ? "下端" : "下端 (落地)");
    // The reactions, up into the supports.
    for (double x : {left, right}) {
        s.line({x - 22, y + 40}, {x - 22, y + 14}, 0.6);
        s.arrowHead({x - 22, y + 40}, {x - 22, y + 10}, 5);
        s.label({x - 24, y + 52}, wall.reactionText);
    }
    s.dimension({left, y + 25}, {right, y + 25}, -38, wall.spanText);
    return s;
}

} // namespace glassfin::drawing
