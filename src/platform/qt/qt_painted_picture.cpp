// Drawing a Picture with QPainter.
#include "platform/qt/qt_painted_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_fonts.h"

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
    q.setStyleStrategy(QFont::NoAntialias);
    // Unantialiased glyphs are hinted to the pixel grid; their advances must be hinted alike, or the
    // layout's fractional advances open gaps inside words ("m om ent") and close the word spaces.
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
    paint_with(fore_color(), std::nullopt, [&](QPainter& p) {
        p.setFont(font);
        const double ascent = QFontMetricsF(font, p.device()).ascent();
        p.drawText(QPointF(at.x(), at.y() + ascent), QString::fromStdString(text));
    });
}

double Qt_painted_picture::text_width_pixels(const std::string& text) const
{
    return QFontMetricsF(Picture_qfont(drawn_font()), &font_device()).horizontalAdvance(QString::fromStdString(text));
}

double Qt_painted_picture::line_height_pixels() const
{
    return QFontMetricsF(Picture_qfont(drawn_font()), &font_device()).height();
}
