#pragma once
// 计算简图: the drawing's dimensions and labels, from the case and the engine's results.

#include "report/basis2021/book.h"
#include "report/basis2021/book_writing.h"
#include "report/drawing/wall_drawing.h"

namespace glassfin::book2021 {

drawing::WallDrawing wallDrawing(const Case& c);

// The chapter 计算简图: elevation, plan section at the joint and the fin's static model.
void writeDrawings(Chapters& chapters, const Case& c);

} // namespace glassfin::book2021
