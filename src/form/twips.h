#pragma once
// The window is laid out in twips, at 15 twips to a pixel (96 dpi).

#include <QRect>

namespace glassfin::form {

constexpr int twipsToPixels(int twips) {
    return twips / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace glassfin::form
