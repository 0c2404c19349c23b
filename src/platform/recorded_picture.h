// The recording drawing surface, for the tests and the headless program: each item keeps what was drawn,
// where (in the surface's scale; while a drawing routine is painted into a rectangle, in the scale outside
// it), with the state it was drawn with and the position after it.
//
// Its size: pixels as a test sets it, else the size in twips of the control that holds it (the recorded form
// keeps it up to date), or a printed page in millimetres. Its pixels are 96 to the inch, a page's as many as
// its printer has. Its text metric, shared by the recorded printed page: a line is 1.107 x the font size in
// points high and a character 0.5 x the size wide (so on a page, 1 point is 25.4 / 72 mm).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

class Recorded_picture : public virtual Picture {
public:
    struct Item {
        std::string kind;            // "line", "box", "circle", "arc", "polygon", "text"
        std::vector<double> coords;  // x1, y1, x2, y2...; a circle x, y, radius; an arc also its two angles
        std::string text;
        Bgr_color color = 0;               // the colour given; a text's is the fore colour
        std::optional<Bgr_color> fill;     // what the inside was filled with
        Bgr_color fore_color = 0;
        Bgr_color fill_color = 0;
        Fill_style fill_style = Fill_style::transparent;
        int draw_width = 1;
        Picture_font font;
        double x_after = 0, y_after = 0;  // the current position after the item
        int page = 1;                     // the printed page it is on (a picture on screen has one)
        // The same place in pixels of the surface, whatever the scale: each (x, y) of coords (a circle's and an
        // arc's centre, then its radius); a text's box, its width and height after its top-left corner.
        std::vector<double> pixels;
    };

    void set_pixel_size(double width, double height);
    void set_page_size_mm(double width, double height, double pixels_per_inch = screen_pixels_per_inch);
    // From the control that holds the surface; a size set by a test stays.
    void set_control_size_twips(double width, double height);

    std::vector<Item> items;  // since the last clear
    int clear_count = 0;

    // The text metric's proportions to the font size in points.
    static constexpr double line_height_per_point = 1.107;
    static constexpr double char_width_per_point = 0.5;
    static constexpr double screen_pixels_per_inch = 96;

protected:
    double surface_width() const override { return width_; }
    double surface_height() const override { return height_; }
    double twips_per_pixel() const override;

    void clear_surface() override;
    void draw_line(Point from, Point to, Bgr_color color) override;
    void draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color> fill) override;
    void draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                     std::optional<Bgr_color> fill) override;
    void draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color> fill) override;
    void draw_text(Point top_left, const std::string& text) override;
    double text_width_pixels(const std::string& text) const override;
    double line_height_pixels() const override;
    // The page number recorded with every item.
    virtual int recorded_page() const { return 1; }

private:
    Item& add(std::string kind, std::vector<double> coords, Bgr_color color, std::optional<Bgr_color> fill);
    std::vector<double> in_pixels(const std::vector<Point>& points) const;

    double width_ = 0, height_ = 0;  // pixels
    double pixels_per_inch_ = screen_pixels_per_inch;
    bool size_set_ = false;
};
