// 计算简图 of the 2021 book: the case's dimensions and the engine's results, written as the
// book prints them, for the drawing to lay out.

#include "report/basis2021/book_drawing.h"

#include "calc/codes/fin_rules.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"
#include "report/drawing/wall_drawing.h"

namespace glassfin::book2021 {
namespace {

// For the engine's results; dimensions go through givenText instead, so the two kinds of number
// keep their own formats.
std::string number(double x) {
    return book::bookNumber(x).plain();
}

std::string givenText(double x) {
    return given(x).plain();
}

// "10+10mm": a two-pane panel or laminated fin as its plies.
std::string plies(double first, bool two, double second) {
    return givenText(first) + (two ? "+" + givenText(second) : "") + "mm";
}

} // namespace

// Each dimension pairs the length to draw with the label to print. Lengths are in millimetres,
// while a and b keep metres in their labels: a = 1.5 is drawn as 1500 and labelled in metres.
drawing::WallDrawing wallDrawing(const Case& c) {
    const DesignInput& in = c.input;
    const basis2021::SealantGeometry& joint = c.checks.sealantGeometry;
    drawing::WallDrawing wall;
    wall.panelWidth = {in.a * 1000, "a = " + givenText(in.a) + "m"};
    wall.panelHeight = {in.b * 1000, "b = " + givenText(in.b) + "m"};
    wall.hung = in.inputs2021.support == Support::hung;
    wall.panes = in.isTwoPane ? std::vector<double>{in.t1, in.t2} : std::vector<double>{in.t1};
    // A two-pane panel counts as insulating unless it is laminated, so a further two-pane kind
    // would need its own test here.
    wall.insulating = in.isTwoPane && !in.isLaminated;
    wall.panelText = "面板 " + in.panelKind + " " + plies(in.t1, in.isTwoPane, in.t2);
    // The depth is the one the strength check used, not the width offered by the sizing.
    double hr = c.checks.strength.hr;
    wall.finDepth = {hr, "hr = " + givenText(hr) + "mm"};
    wall.finThickness = {in.lt, "lt = " + givenText(in.lt) + "mm"};
    wall.finText = "玻璃肋 " + in.finKind + " " + plies(in.finT1, in.isLaminatedFin, in.finT2);
    wall.blades = finTypeRule(in.finType).blades;
    wall.straddling = in.finStyle == kinds::fixedStyle;
    wall.jointWidth = {joint.w, "w = " + givenText(joint.w) + "mm"};
    // Without a joint thickness the drawing's dimension stays unset, and the joint's text says so
    // instead of showing a number.
    std::string thickness = "ts未给出";
    if (joint.ts) {
        wall.jointThickness = drawing::Dimension{*joint.ts, "ts = " + givenText(*joint.ts) + "mm"};
        thickness = wall.jointThickness->text;
    }
    wall.jointText = "结构胶 " + wall.jointWidth.text + ", " + thickness;
    wall.styleText = in.finStyle + ", " + in.finType;
    wall.spanText = "h = b = " + givenText(in.b) + "m";
    const basis2021::FinLoad& load = c.checks.load;
    // Wd is the joint's; a double fin's two blades share it.
    wall.lineLoadText = "Wd = " + number(load.Wd) + "kN/m" +
                        (wall.blades > 1 ? " (两根玻璃肋共同承受)" : "") + ", 由" +
                        std::string(basis2021::combinationName(load.governing)) + "控制";
    wall.reactionText = "R = " + number(c.checks.weight.endReaction) + "kN";
    return wall;
}

// The three figures share one WallDrawing, so their labels cannot disagree. The figure numbers are
// fixed in the captions and must be changed by hand if a figure is added or moved.
void writeDrawings(Chapters& chapters, const Case& c) {
    chapters.chapter("计算简图");
    drawing::WallDrawing wall = wallDrawing(c);
    book::Book& b = chapters.book();
    b.openingParagraph("简图按本算例的尺寸绘制, 标注的数值即下文计算所用的数值。");
    b.figure(drawing::elevation(wall),
             "图1 单跨立面 (" + std::string(wall.hung ? "吊挂式" : "落地式") + ")");
    b.figure(drawing::planSection(wall), "图2 胶缝处平面节点 (" + wall.styleText + ")");
    // With more than one blade the caption adds that R belongs to each fin, whereas Wd is labelled
    // as the load the two blades carry together.
    std::string blades = wall.blades > 1 ? ", R为每根玻璃肋的端部反力" : "";
    b.figure(drawing::staticModel(wall), "图3 玻璃肋计算模型: 简支梁, 跨度h = b" + blades);
}

} // namespace glassfin::book2021
