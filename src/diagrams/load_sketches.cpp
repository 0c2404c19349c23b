// The explanatory sketches of the load dialogs.
#include "diagrams/load_sketches.h"

#include <initializer_list>

#include "platform/picture_scale.h"

Polygon_points load_sketch_points{};

namespace {
constexpr Bgr_color beam_blue = 0xFA0000;      // red 0, green 0, blue 250
constexpr Bgr_color dimension_red = 0x0000FA;  // red 250, green 0, blue 0
constexpr Bgr_color load_grey = 0x808080;      // the standard colour number 8

// The beam line of every sketch.
constexpr float beam_x1 = 5, beam_x2 = 90, beam_y = 50;

constexpr double moment_arc_start = 0.3, moment_arc_end = 3;  // radians, counter-clockwise from +x

struct Label {
    float x, y;  // top-left corner
    const char* text;
};

void print_labels(Picture& picture, std::initializer_list<Label> labels)
{
    picture.set_font_name("arial");
    picture.set_font_size(8);
    for (const Label& label : labels)
        picture.text(label.x, label.y, label.text);
}

// The point-load and moment sketches measure x the same way from the reference line at the span start:
// the dimension line at d, the reference line from 15 below to 30 above it, the tick t each side of its end.
struct Point_dimension {
    float d, t;
    Label x_label, load_label;
};
constexpr Point_dimension point_load_dimension{30, 5, {25, 47, "x"}, {30, 85, "P"}};
constexpr Point_dimension moment_dimension{25, 10, {25, 50, "x"}, {37, 85, "+M"}};
constexpr float point_x_end = 40;

void draw_point_dimension(Picture& picture, const Point_dimension& dim)
{
    picture.line(beam_x1, dim.d, point_x_end, dim.d, dimension_red);
    picture.line(beam_x1, dim.d - 15, beam_x1, dim.d + 30, dimension_red);
    picture.line(point_x_end, dim.d - dim.t, point_x_end, dim.d + dim.t, dimension_red);
    print_labels(picture, {dim.x_label, dim.load_label});
}

// A black downward arrowhead `size` px wide and high at the user x `x`, whose tip lies `tip_below` px
// below the beam line. Returns the pixel of the beam line at x.
Pixel_point draw_arrowhead(Picture& picture, float x, int size, int tip_below)
{
    const Pixel_point on_beam = Pixels_for_filled_shapes(picture, color_black, x, beam_y);
    const int count = Arrowhead_points(size);
    Offset_polygon_points(load_sketch_points, count, on_beam.x - size / 2.0, on_beam.y + tip_below - size);
    Draw_polygon_points(picture, load_sketch_points, count);
    return on_beam;
}
}

int Trapezoid_points(double a, double b, double c, double d, double e, double f)
{
    auto& p = load_sketch_points;
    p[0] = {0, 0};
    p[1] = {Round_to_pixel(a), Round_to_pixel(b)};
    p[2] = {Round_to_pixel(c), Round_to_pixel(-d)};
    p[3] = {Round_to_pixel(e), Round_to_pixel(-f)};
    return 4;
}

int Arrowhead_points(int s)
{
    auto& p = load_sketch_points;
    p[0] = {0, 0};
    p[1] = {s, 0};
    p[2] = {Round_to_pixel(s / 2.0), s};
    return 3;
}

void Draw_load_sketch_beam(Picture& picture, float x1, float y1, float x2, float y2)
{
    picture.line(x1, y1, x2, y2, beam_blue);
}

void Draw_trapezoid_dimensions(Picture& picture)
{
    picture.line(beam_x1, 35, 25, 35, dimension_red);
    picture.line(beam_x1, 20, beam_x1, 65, dimension_red);
    picture.line(25, 30, 25, 40, dimension_red);
    picture.line(beam_x1, 20, 70, 20, dimension_red);
    picture.line(70, 15, 70, 25, dimension_red);
    print_labels(picture, {{17, 52, "x1"}, {45, 40, "x2"}, {17, 85, "q1"}, {74, 88, "q2"}});
}

void Draw_trapezoid_block(Picture& picture)
{
    // From its bottom-left corner (25, 55): 45 units along the bottom, 40 up at the right end (q2), 20 at
    // the left end (q1).
    const Pixel_point corner = Pixels_for_filled_shapes(picture, load_grey, 25, 55);
    const double w = picture.scale_width(), h = picture.scale_height();
    const int count = Trapezoid_points(45 * w / 100, 0, 45 * w / 100, 40 * h / 100, 0, 20 * h / 100);
    Offset_polygon_points(load_sketch_points, count, corner.x, corner.y);
    Draw_polygon_points(picture, load_sketch_points, count);
}

void Draw_point_load_dimensions(Picture& picture)
{
    draw_point_dimension(picture, point_load_dimension);
}

void Draw_point_load_arrow(Picture& picture)
{
    const Pixel_point on_beam = draw_arrowhead(picture, point_x_end, 10, 0);
    // Straight above the arrowhead.
    picture.line(on_beam.x, on_beam.y - 10, on_beam.x, on_beam.y - 30, color_black);
    Set_picture_scale(picture, 0, 100, 100, 0);
}

void Draw_moment_load_dimensions(Picture& picture)
{
    draw_point_dimension(picture, moment_dimension);
}

void Draw_moment_arrow(Picture& picture)
{
    draw_arrowhead(picture, 50, 8, 1);
    Set_picture_scale(picture, 0, 100, 100, 0);
    picture.set_fill_style(Fill_style::transparent);
    // From its right end over the beam, where the arrowhead stands, to its left end: clockwise.
    picture.circle(41, beam_y, 10, picture.fore_color(), moment_arc_start, moment_arc_end);
    Set_picture_scale(picture, 0, 100, 100, 0);
}

void Draw_trapezoid_sketch(Picture& picture)
{
    Draw_load_sketch_beam(picture, beam_x1, beam_y, beam_x2, beam_y);
    Draw_trapezoid_dimensions(picture);
    Draw_trapezoid_block(picture);
}

void Draw_point_load_sketch(Picture& picture)
{
    Draw_load_sketch_beam(picture, beam_x1, beam_y, beam_x2, beam_y);
    Draw_point_load_dimensions(picture);
    Draw_point_load_arrow(picture);
}

void Draw_moment_load_sketch(Picture& picture)
{
    Draw_load_sketch_beam(picture, beam_x1, beam_y, beam_x2, beam_y);
    Draw_moment_load_dimensions(picture);
    Draw_moment_arrow(picture);
}
