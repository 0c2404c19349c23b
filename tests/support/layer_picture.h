// A picture on a pixmap of the screen's own drawing that draws either only its lines (shapes as outlines,
// nothing filled) or only its texts, and keeps the box of every text and the shapes it draws, in pixels:
// the same drawing on one of each gives the two layers of the picture the screen shows, pixel for pixel,
// since the labels' places depend on nothing drawn.
#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_pixmap_picture.h"
#include "support/label_clearance.h"
#include "support/left_out_list_lines.h"

class Layer_picture : public Qt_pixmap_picture {
public:
    enum class Layer { lines, texts };
    Layer_picture(QSize size, Layer layer) : Qt_pixmap_picture(size, 1), layer_(layer) {}
    struct Text {
        std::string text;
        QRect box;
    };
    std::vector<Text> texts;
    // The points of the shapes' outlines, in pixels, each shape apart: a line's ends, a polygon's corners
    // (closed), an arc or circle as a polygon of many short chords.
    struct Shape {
        std::vector<QPointF> outline;
        std::optional<QPointF> centre;  // of an arc or circle
        double radius = 0;
    };
    std::vector<Shape> shapes;

protected:
    // A drawing made again starts from nothing: what the first one drew is no longer on the picture.
    void clear_surface() override
    {
        texts.clear();
        shapes.clear();
        Qt_pixmap_picture::clear_surface();
    }
    void draw_line(Point from, Point to, Bgr_color color) override
    {
        shapes.push_back({{pixels(from), pixels(to)}, std::nullopt, 0});
        if (layer_ == Layer::lines)
            Qt_pixmap_picture::draw_line(from, to, color);
    }
    void draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color>) override
    {
        const QPointF a = pixels(corner1), b = pixels(corner2);
        shapes.push_back({{a, {b.x(), a.y()}, b, {a.x(), b.y()}, a}, std::nullopt, 0});
        if (layer_ == Layer::lines)
            Qt_pixmap_picture::draw_box(corner1, corner2, outline, std::nullopt);
    }
    void draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                     std::optional<Bgr_color>) override
    {
        // Angles counter-clockwise as the screen shows them: y runs down the pixels.
        const QPointF c = pixels(centre);
        const double r = drawing_length_to_pixels(radius);
        const double start = arc ? arc->start : 0, end = arc ? arc->end : 2 * pi;
        Shape s{{}, c, r};
        constexpr int chords = 64;
        for (int i = 0; i <= chords; ++i) {
            const double a = start + (end - start) * i / chords;
            s.outline.emplace_back(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        }
        shapes.push_back(s);
        if (layer_ == Layer::lines)
            Qt_pixmap_picture::draw_circle(centre, radius, outline, arc, std::nullopt);
    }
    void draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color>) override
    {
        Shape s;
        for (const Point& p : points)
            s.outline.push_back(pixels(p));
        if (!points.empty())
            s.outline.push_back(pixels(points.front()));
        shapes.push_back(s);
        if (layer_ == Layer::lines)
            Qt_pixmap_picture::draw_polygon(points, outline, std::nullopt);
    }
    void draw_text(Point top_left, const std::string& text) override
    {
        const Pixel_point at = drawing_to_pixels(top_left);
        // A pixel more on every side than the text's measure: the drawn glyphs start on a whole pixel.
        texts.push_back({text, QRectF(at.x, at.y, text_width_pixels(text), line_height_pixels())
                                   .toAlignedRect()
                                   .adjusted(-1, -1, 1, 1)});
        if (layer_ == Layer::texts)
            Qt_pixmap_picture::draw_text(top_left, text);
    }

private:
    static constexpr double pi = 3.14159265358979;
    QPointF pixels(Point p) const
    {
        const Pixel_point at = drawing_to_pixels(p);
        return {at.x, at.y};
    }
    Layer layer_;
};

// Whether the pixel holds ink: drawn and not white.
inline bool Ink_at(const QImage& image, int x, int y)
{
    if (!image.rect().contains(x, y))
        return false;
    const QRgb p = image.pixel(x, y);
    return qAlpha(p) > 0 && (p & 0xFFFFFF) != 0xFFFFFF;
}

// The lines of the picture's list of labels left out that share their height with another text (the bands of
// their figures overlap) or do not read as whole lines of the list, each naming its kind.
inline std::vector<std::string> Left_out_lines_not_on_their_own(const std::vector<Layer_picture::Text>& texts)
{
    const auto figures = [](const QRect& box) {
        const QRectF measured = QRectF(box).adjusted(1, 1, -1, -1);
        return std::pair{measured.top() + figures_top_share * measured.height(),
                         measured.top() + figures_bottom_share * measured.height()};
    };
    std::vector<std::string> wrong;
    for (const Layer_picture::Text& line : texts) {
        if (!In_left_out_list(line.text))
            continue;
        if (!Is_whole_left_out_line(line.text))
            wrong.push_back("\"" + line.text + "\" names no kind or holds other text");
        const auto [top, bottom] = figures(line.box);
        for (const Layer_picture::Text& other : texts) {
            const auto [other_top, other_bottom] = figures(other.box);
            if (&other != &line && std::min(bottom, other_bottom) > std::max(top, other_top))
                wrong.push_back("\"" + line.text + "\" shares its height with \"" + other.text + "\"");
        }
    }
    return wrong;
}
