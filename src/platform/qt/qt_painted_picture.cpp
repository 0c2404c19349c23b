// Drawing a Picture with QPainter.
#include "platform/qt/qt_painted_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_spaced_glyphs.h"

namespace {
constexpr double pi = 3.14159265358979323846;
// QPainter measures arcs in sixteenths of a degree.
int sixteenths_of_degree(double radians)
{
    return static_cast<int>(std::lround(radians * 180.0 / pi * 16.0));
}
}

QFont Picture_qfont(const Picture_font& font)
{
    QFont q = Font_named(font.name, font.size, font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    // Text on a surface of pixels reads right at every size the pictures use (6 to 15 points, 8 to 20 pixels
    // to the em). Drawn as it was, black and white and hinted to whole pixels, glyphs met where Liberation
    // Sans leaves 0.04 em (half a pixel) beside a digit: "7" and "8" of 3.780 read as 3.790, the point
    // after a "1" merged with its foot, "lo" of "load" read as "b"; and at 8 pixels to the em the comma lost
    // its tail. Antialiasing alone parts nothing (two neighbours' grey edges share a column), it greys the
    // colours of labels over fills, and the windows that draw their pictures again over themselves when
    // activated (the load combinations, the detailed results) would darken every edge pixel at each
    // activation. So the glyphs stay black and white, hinted with their advances to whole pixels (no gap
    // opens inside a word), each glyph that would touch its neighbour moves right by whole pixels until a
    // blank column parts them (qt_spaced_glyphs.h), and no text is drawn smaller than 9 pixels to the em,
    // where the comma keeps its tail and Times' point does not vanish. Text is measured with that same
    // layout and size, so a label's width is the width drawn. A printed page holds the glyphs' outlines at
    // 600 dots per inch, where the font's own side bearings part them and the page's own smallest size holds.
    q.setStyleStrategy(QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

QPointF Qt_painted_picture::pixels(Point p) const
{
    const Pixel_point px = drawing_to_pixels(p);
    return {px.x, px.y};
}

void Qt_painted_picture::paint_with(Bgr_color color, std::optional<Bgr_color> fill,
                                    const std::function<void(QPainter&)>& draw)
{
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        // Round ends and joins, as the windows' wide pens have them.
        p.setPen(QPen(To_qcolor(color), drawn_width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill ? QBrush(To_qcolor(*fill)) : QBrush(Qt::NoBrush));
        draw(p);
    });
}

void Qt_painted_picture::draw_line(Point from, Point to, Bgr_color color)
{
    paint_with(color, std::nullopt, [&](QPainter& p) { p.drawLine(pixels(from), pixels(to)); });
}

void Qt_painted_picture::draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color> fill)
{
    paint_with(outline, fill, [&](QPainter& p) { p.drawRect(QRectF(pixels(corner1), pixels(corner2)).normalized()); });
}

void Qt_painted_picture::draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                                     std::optional<Bgr_color> fill)
{
    const QPointF c = pixels(centre);
    const double r = drawing_length_to_pixels(radius);
    paint_with(outline, fill, [&](QPainter& p) {
        if (!arc) {
            p.drawEllipse(c, r, r);
            return;
        }
        // Counter-clockwise from the start to the end angle, as the screen shows it; QPainter's angles run
        // that way too, whatever the scale.
        double span = arc->end - arc->start;
        if (span < 0)
            span += 2 * pi;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), sixteenths_of_degree(arc->start),
                  sixteenths_of_degree(span));
    });
}

void Qt_painted_picture::draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color> fill)
{
    QPolygonF shape;
    for (const Point& point : points)
        shape << pixels(point);
    paint_with(outline, fill, [&](QPainter& p) { p.drawPolygon(shape, Qt::WindingFill); });
}

void Qt_painted_picture::draw_text(Point top_left, const std::string& text)
{
    const QFont font = Picture_qfont(drawn_font());
    const QPointF at = pixels(top_left);
    const QString drawn = QString::fromStdString(text);
    paint_with(fore_color(), std::nullopt, [&](QPainter& p) {
        p.setFont(font);
        const double ascent = QFontMetricsF(font, &font_device()).ascent();
        if (!text_on_pixels()) {
            p.drawText(QPointF(at.x(), at.y() + ascent), drawn);
            return;
        }
        // The origin on a whole device pixel, where the glyphs' ink was measured.
        const double ratio = font_device().devicePixelRatio();
        const QPointF origin(std::round(at.x() * ratio) / ratio, std::round((at.y() + ascent) * ratio) / ratio);
        for (const QGlyphRun& run : Lay_out_spaced_glyphs(font, font_device(), drawn, false).runs)
            p.drawGlyphRun(origin, run);
    });
}

double Qt_painted_picture::text_width_pixels(const std::string& text) const
{
    const QFont font = Picture_qfont(drawn_font());
    const QString measured = QString::fromStdString(text);
    if (!text_on_pixels())
        return QFontMetricsF(font, &font_device()).horizontalAdvance(measured);
    return Lay_out_spaced_glyphs(font, font_device(), measured, false).width;
}

double Qt_painted_picture::smallest_font_size() const
{
    constexpr double points_per_inch = 72;
    return text_on_pixels() ? smallest_pixels_per_em * points_per_inch / font_device().logicalDpiY() : 0;
}

double Qt_painted_picture::line_height_pixels() const
{
    return QFontMetricsF(Picture_qfont(drawn_font()), &font_device()).height();
}
