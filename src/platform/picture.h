// A drawing surface: the picture boxes on screen, the printed page and the recording surface all draw through
// this one interface, which keeps their state (scale, colours, font, line width, current position) the same
// way; an implementation only puts the shapes on its surface and measures text.
//
// Coordinates are in the current scale: twips from the top-left corner until a scale is set, a user scale
// (Set_picture_scale), or pixels (set_pixel_scale). Colours are BGR numbers (0 to &H00FFFFFF&) or one of the
// two system colours; any other number is a fault of the program and fails a check. A surface of zero size
// draws nothing, but keeps its state and position as if it had drawn. Every point is drawn within a band
// reaching 16 sizes of the picture beyond each edge (a point further out is drawn at the band's edge, where
// no one sees it), and a shape with a coordinate that is no number is not drawn at all.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colors.h"

enum class Scale_mode { twips, user, pixels };
enum class Fill_style { solid = 0, transparent = 1 };
// How a printed text ends: a line break takes the position to the left edge of the scale one text line lower;
// ";" leaves it directly behind the text on the same line.
enum class Print_end { new_line, same_line };

struct Picture_font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Pixel_point {
    double x;
    double y;
};

// The whole pixel of a pixel coordinate: the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5
// gives 4), as the windows convert a coordinate to a pixel. The number formats round otherwise. A
// coordinate beyond 2^24 pixels either way (an infinity included) gives that farthest pixel, far outside
// every surface; one that is no number gives 0.
int Round_to_pixel(double coordinate);

class Picture;
class Label_layout;
// A drawing routine of its own: it sets its own scale and draws (see picture_registry.h).
using Picture_drawing = void (*)(Picture&);

class Picture {
public:
    using Point = std::pair<double, double>;
    // A straight piece of a drawn line, and the width it was drawn with, in pixels of the surface.
    struct Pixel_segment {
        Pixel_point from, to;
        double width = 1;
    };

    virtual ~Picture() = default;

    // A user scale: (left, top) is the top-left corner, left + width the right and top + height the bottom
    // edge. A width or height of 0 is refused (the previous scale stays). The current position keeps its
    // place on the surface.
    void set_scale(float left, float top, float width, float height);
    // Pixels: left and top 0, width and height the inner size in pixels, y downwards.
    void set_pixel_scale();
    Scale_mode scale_mode() const { return state_.mode; }
    float scale_left() const { return current_scale().left; }
    float scale_top() const { return current_scale().top; }
    float scale_width() const { return current_scale().width; }
    float scale_height() const { return current_scale().height; }
    // Where a point of the current scale lies on the surface, in pixels from its top-left corner.
    Pixel_point to_pixels(double x, double y) const;

    // Drawing state, kept until it is set again. Defaults: fore colour the system's window text, fill colour
    // black, fill style transparent, line width 1 pixel, MS Sans Serif 8.25.
    void set_fore_color(Bgr_color color);
    Bgr_color fore_color() const { return state_.fore; }
    void set_fill_color(Bgr_color color);
    Bgr_color fill_color() const { return state_.fill; }
    void set_fill_style(Fill_style style) { state_.fill_style = style; }
    Fill_style fill_style() const { return state_.fill_style; }
    // Line width in pixels of the surface (printer pixels on paper); at least 1.
    void set_draw_width(int pixels);
    int draw_width() const { return state_.draw_width; }
    // Name, size and weight at once; italic and underline stay as they are.
    void set_font(const std::string& name, double size, bool bold);
    void set_font_name(const std::string& name) { state_.font.name = name; }
    void set_font_size(double points) { state_.font.size = points; }
    void set_font_bold(bool bold) { state_.font.bold = bold; }
    void set_font_italic(bool italic) { state_.font.italic = italic; }
    void set_font_underline(bool underline) { state_.font.underline = underline; }
    const Picture_font& font() const { return state_.font; }

    // The current position: a text is printed with its top-left corner there. A line or box leaves it at its
    // second point, a circle at its centre; a polygon leaves it where it was.
    double current_x() const { return state_.x; }
    double current_y() const { return state_.y; }
    void set_current_x(double x) { state_.x = x; }
    void set_current_y(double y) { state_.y = y; }

    // Erases the drawing (inside a painted routine, nothing); the position goes to the top-left corner of the
    // scale.
    void clear();
    void line(double x1, double y1, double x2, double y2, Bgr_color color);
    // A line in the fore colour.
    void line(double x1, double y1, double x2, double y2);
    // `filled`: the whole box in `color`. Otherwise outlined in `color` with the inside by fill style and fill
    // colour. A box whose corners coincide, and a circle or arc of radius 0, draw nothing.
    void box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled);
    // Outlined in the fore colour, the inside by fill style and fill colour.
    void box(double x1, double y1, double x2, double y2);
    // A circle with the radius measured along x (a true circle on the surface), outlined in `color`, its inside
    // by fill style and fill colour.
    void circle(double x, double y, double radius, Bgr_color color);
    // An arc of that circle from the start to the end angle, in radians counter-clockwise from the direction
    // of growing x as the surface shows it (whichever way the scale's y runs); an arc is never filled.
    void circle(double x, double y, double radius, Bgr_color color, double start_angle, double end_angle);
    // Outlined in `color`; `filled`: the inside in the fill colour by the winding rule (a pentagram's centre
    // is inside), whatever the fill style.
    void polygon(const std::vector<Point>& points, Bgr_color color, bool filled);

    // Prints a text in the fore colour and font with its top-left corner at the current position. An empty
    // text draws nothing and moves the position all the same.
    void print(const std::string& text, Print_end end = Print_end::new_line);
    // Sets the position, prints and ends the line.
    void text(double x, double y, const std::string& text);
    // Size of a text at the current font, in units of the current scale (always positive).
    double text_width(const std::string& text) const;
    double text_height(const std::string& text) const;

    // The point of the current scale at a pixel of the surface: the inverse of to_pixels.
    Point from_surface_pixels(Pixel_point p) const { return from_pixels(p); }
    // Pixels of the surface in a millimetre.
    double pixels_per_millimetre() const;
    // Whether text starts on the surface's whole pixels and lines cover whole pixels, as on a screen; a
    // printed page and the recording surface hold them where they were put.
    virtual bool text_on_pixels() const { return false; }

    // While only measuring, nothing reaches the surface, but the line sink and a label layout meet every shape
    // and text as drawn: a page cannot take back what it printed, and a drawing whose layout depends on what
    // it would print (the room a list of labels left out needs) is tried so first.
    void set_measuring_only(bool only) { measuring_only_ = only; }

    // While a sink is set, every line, box, circle, arc and polygon drawn is also added to it as straight
    // pieces in pixels of the surface (a circle or arc as chords of at most 15 degrees), each with the width
    // it is drawn with; a label layout keeps its labels clear of them.
    void set_line_sink(std::vector<Pixel_segment>* sink) { line_sink_ = sink; }
    // The layout that collects the surface's labels, if any (label_layout.h).
    void set_label_layout(Label_layout* layout) { label_layout_ = layout; }
    Label_layout* label_layout() const { return label_layout_; }

    // Paints a drawing routine designed for a size in twips into a rectangle of the current scale: (x, y) its
    // top-left corner, width to the right and height down the surface. The routine starts on a fresh state
    // and sets its own scale, which is mapped into the rectangle; font sizes and line widths scale with the
    // rectangle against the design size. Position, scale, font and colours are as they were afterwards.
    void paint_drawing(Picture_drawing drawing, double design_width_twips, double design_height_twips, double x,
                       double y, double width, double height);

protected:
    struct Scale {
        float left, top, width, height;
    };
    struct Pixel_rect {
        double x, y, width, height;
    };
    struct Arc_angles {
        double start, end;
    };

    // The surface: its inner size in pixels and the size of one of its pixels in twips.
    virtual double surface_width() const = 0;
    virtual double surface_height() const = 0;
    virtual double twips_per_pixel() const = 0;

    // The shapes, in coordinates of drawing_scale(); the implementation takes the font and the line width
    // from drawn_font() and drawn_width(), the text colour from fore_color(). `fill` empty: not filled. The
    // current position is already the one after the shape.
    virtual void clear_surface() = 0;
    virtual void draw_line(Point from, Point to, Bgr_color color) = 0;
    virtual void draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color> fill) = 0;
    // The radius is in x units of drawing_scale().
    virtual void draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                             std::optional<Bgr_color> fill) = 0;
    virtual void draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color> fill) = 0;
    virtual void draw_text(Point top_left, const std::string& text) = 0;
    // Text metrics of drawn_font(), in pixels.
    virtual double text_width_pixels(const std::string& text) const = 0;
    virtual double line_height_pixels() const = 0;

    // The scale the draw_ functions get their coordinates in: the current scale, or while a drawing routine is
    // painted into a rectangle, the scale of the surface outside it.
    Scale drawing_scale() const;
    // A point of drawing_scale() in pixels of the surface, and a length along x.
    Pixel_point drawing_to_pixels(Point p) const;
    double drawing_length_to_pixels(double length) const;
    // The font and line width as drawn: a painted routine's own, scaled to its rectangle, and never smaller
    // than the surface's smallest legible size.
    Picture_font drawn_font() const;
    // The smallest font size (points) the surface draws: none on the recording surface; a screen's raises
    // text to where its glyphs keep their shapes, and the printed page to its smallest legible size, a
    // drawing scaled down into a small rectangle included.
    virtual double smallest_font_size() const { return 0; }
    int drawn_width() const;

private:
    struct State {
        Scale_mode mode = Scale_mode::twips;
        Scale user{0, 0, 1, 1};
        Bgr_color fore = color_system_window_text;
        Bgr_color fill = color_black;
        Fill_style fill_style = Fill_style::transparent;
        int draw_width = 1;
        Picture_font font;
        double x = 0, y = 0;
        // While a routine is painted: the rectangle it fills in pixels, the scale outside it, and the factors
        // of its font sizes and line widths.
        std::optional<Pixel_rect> frame;
        std::optional<Scale> host_scale;
        double font_factor = 1;
        double width_factor = 1;
    };

    Pixel_rect frame() const;
    Scale current_scale() const;
    bool has_area() const;
    // Whether shapes reach the surface: it has an area, and the drawing is not only measured.
    bool draws() const;
    Point from_pixels(Pixel_point p) const;
    Point to_drawing(double x, double y) const;
    // A length along x of the current scale in x units of drawing_scale().
    double to_drawing_length(double length) const;
    // Changes the scale with the current position kept in its place on the surface.
    void change_scale(Scale_mode mode, Scale user);

    // Adds the segment between two points of the current scale to the line sink, if one is set.
    void sink_line(double x1, double y1, double x2, double y2);
    void sink_circle(double x, double y, double radius, double start_angle, double end_angle);

    State state_;
    std::vector<Pixel_segment>* line_sink_ = nullptr;
    Label_layout* label_layout_ = nullptr;
    bool measuring_only_ = false;
};
