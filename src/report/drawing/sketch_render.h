#pragma once
// A sketch on a Cairo surface (a PDF's page, a PNG), and as SVG whose labels stay text.

#include "report/drawing/sketch.h"

#include <cairo.h>

#include <string>

namespace glassfin::drawing {

// Draws `sketch` with its top left at (x, y) of `cr`'s user space, in points.
void paint(cairo_t* cr, const Sketch& sketch, double x, double y);

// The sketch as a PNG of `dpi` dots per inch on white. Throws std::runtime_error when Cairo
// fails.
std::string pngBytes(const Sketch& sketch, double dpi);
// Its size in pixels at `dpi`, as pngBytes makes it.
int pixels(double points, double dpi);

// The sketch as an SVG document sized in points, every label a <text> element.
std::string svgText(const Sketch& sketch);

} // namespace glassfin::drawing
