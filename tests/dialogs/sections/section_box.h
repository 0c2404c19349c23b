// Where a drawing of the section dialogs shows its section: the box around every pixel of the sections'
// fill colour in an image, as the user sees the drawing on screen.
#pragma once
#include <QColor>
#include <QImage>
#include <algorithm>

#include "dialogs/sections/section_drawing_parts.h"
#include "platform/colors.h"

struct Section_box {
    int left = 0, top = 0, right = -1, bottom = -1;  // right < 0: no section at all
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline Section_box Section_box_of(const QImage& image)
{
    const QColor fill(bgr_red(section_fill), bgr_green(section_fill), bgr_blue(section_fill));
    Section_box box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == fill) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}
