#pragma once
// The 计算简图 of a full-glass wall: one bay in elevation, the plan section at the joint and
// the fin's static model, drawn to the case's dimensions. Every number in the labels comes
// in written as the book prints it; nothing here computes a quantity of the design.

#include "report/drawing/sketch.h"

#include <optional>
#include <string>
#include <vector>

namespace glassfin::drawing {

// A length as it is drawn (mm) and as it is labelled ("a = 1.5m").
struct Dimension {
    double mm = 0;
    std::string text;
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

struct WallDrawing {
    // Elevation: the panel between two fins, and what carries its weight.
    Dimension panelWidth;  // a, the fin spacing
    Dimension panelHeight; // b, the fin's span
    bool hung = true;      // 吊挂式, else 落地式
    // Plan at the joint, the outside up.
    std::vector<double> panes; // mm, outside first: one pane, or two plies or panes
    bool insulating = false;   // two panes with a cavity between, not a laminate
    std::string panelText;     // "面板玻璃 10+10mm"
    Dimension finDepth;        // hr
    Dimension finThickness;    // lt of one blade
    std::string finText;       // "玻璃肋 19mm"
    int blades = 1;            // 单肋 1, 双肋 2 (a blade on either face)
    bool straddling = false; // 骑缝或后置式: the fin behind the joint; else between the edges
    Dimension jointWidth;    // w
    std::optional<Dimension> jointThickness; // ts, when given
    std::string jointText;                   // "结构胶 w = 19mm, ts = 8mm"
    std::string styleText;                   // "骑缝或后置式, 单肋"
    // Static model: a simply supported beam of span h = b under the line load.
    std::string spanText;     // "h = b = 4.5m"
    std::string lineLoadText; // "Wd = 3.456kN/m (…组合)"
    std::string reactionText; // "R = 7.776kN"
    friend bool operator==(const WallDrawing&, const WallDrawing&) = default;
};

Sketch elevation(const WallDrawing& wall);
Sketch planSection(const WallDrawing& wall);
Sketch staticModel(const WallDrawing& wall);

} // namespace glassfin::drawing
