// A picture box that keeps every text it draws with the ink its glyphs take as the box draws them: across,
// from the first glyph to the end of the last by the picture's own measure of the text (the windows' glyphs
// stand apart on whole pixels, wider than the font's plain advances), the blanks around them left out; down,
// the font's tight bounds of those glyphs.
#pragma once
#include <QFontMetricsF>
#include <QRectF>
#include <string>
#include <vector>

#include "platform/qt/qt_painted_picture.h"
#include "platform/qt/qt_picture.h"

class Measured_picture : public Qt_picture {
public:
    struct Drawn {
        std::string text;
        QRectF ink;
    };
    std::vector<Drawn> drawn;

protected:
    void draw_text(Point top_left, const std::string& text) override
    {
        Qt_picture::draw_text(top_left, text);
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return;
        const size_t end = text.find_last_not_of(' ') + 1;
        const Pixel_point at = drawing_to_pixels(top_left);
        const double left = at.x + (first > 0 ? text_width_pixels(text.substr(0, first)) : 0.0);
        const double right = at.x + text_width_pixels(text.substr(0, end));
        const QFontMetricsF metrics(Picture_qfont(drawn_font()), &pixmap());
        const QRectF tight = metrics.tightBoundingRect(QString::fromStdString(text.substr(first, end - first)));
        const double baseline = at.y + metrics.ascent();
        drawn.push_back({text, QRectF(QPointF(left, baseline + tight.top()), QPointF(right, baseline + tight.bottom()))});
    }
};
