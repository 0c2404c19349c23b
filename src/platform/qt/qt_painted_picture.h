// The QPainter drawing of a Picture, written once for every paint device: a picture box's pixmap, an icon's
// pixmap and the printed page each give their device and its size, and this draws the shapes through the
// mapping of the scale to the device's pixels. Nothing is antialiased (lines, circles, polygons, text), so a
// figure drawn again over itself leaves every pixel as it was. On a surface of pixels a column of background
// parts every two glyphs (qt_spaced_glyphs.h), and no text is smaller than 9 pixels to the em.
#pragma once
#include <QFont>
#include <functional>

#include "platform/picture.h"

class QPaintDevice;
class QPainter;

// The Qt font of a picture's font: the Liberation fonts for the windows' names, without antialiasing.
QFont Picture_qfont(const Picture_font& font);

class Qt_painted_picture : public virtual Picture {
protected:
    // Runs `draw` with a painter on the device, in logical pixels of the surface; the surface then shows it.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    // The device whose resolution text is drawn and measured at.
    virtual const QPaintDevice& font_device() const = 0;
    // Text lands on the device's pixels, where its glyphs are spaced apart; a printed page holds the glyphs'
    // outlines as the font sets them.
    bool text_on_pixels() const override { return true; }

    void draw_line(Point from, Point to, Bgr_color color) override;
    void draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color> fill) override;
    void draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                     std::optional<Bgr_color> fill) override;
    void draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color> fill) override;
    void draw_text(Point top_left, const std::string& text) override;
    double text_width_pixels(const std::string& text) const override;
    double line_height_pixels() const override;
    // On a surface of pixels, the size of 9 pixels to the em: smaller glyphs lose their shapes to the pixel
    // grid (a comma its tail at 8).
    double smallest_font_size() const override;
    static constexpr double smallest_pixels_per_em = 9;

private:
    // A painter without antialiasing, its pen in `color` at the drawn width and its brush `fill`.
    void paint_with(Bgr_color color, std::optional<Bgr_color> fill, const std::function<void(QPainter&)>& draw);
    QPointF pixels(Point p) const;
};
