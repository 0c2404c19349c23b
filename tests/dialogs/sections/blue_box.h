// Where a drawing of the section dialogs shows its section: the box around every pure blue pixel of an
// image, as the user sees the drawing on screen.
#pragma once
#include <QColor>
#include <QImage>
#include <algorithm>

struct Blue_box {
    int left = 0, top = 0, right = -1, bottom = -1;  // right < 0: no blue at all
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline Blue_box Blue_box_of(const QImage& image)
{
    const QColor blue(0, 0, 255);
    Blue_box box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == blue) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}
