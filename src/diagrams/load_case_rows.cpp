// The rows of a load diagram.
//
// Notation: (x, y) diagram units, (X, Y) pixels of the picture in pixel scale (W x H), X = x W / 100 and
// Y = H - y H / 100; per_x = W / 100 and per_y = H / 100. h is the row height of the case being drawn.
#include "diagrams/load_case_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/extreme_values.h"
#include "diagrams/load_case_state.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"

namespace {
constexpr int arrow_head_size = 4;      // pixels, distributed loads
constexpr int point_head_size = 6;      // pixels, point and moment loads
constexpr float arc_radius = 15;        // pixels
constexpr double arc_end = 3.14;        // radians: the upper half of the circle
constexpr double label_size = 7;
constexpr int arrows_per_load = 5;      // at the quarter points, both ends included
constexpr double pi = 3.1415927;

bool on_beam(int span)
{
    return span >= 1 && span <= span_count;
}

// The span of the load being labelled, its row's base line, where along x the value labelled acts and the
// height of the top of its symbol, diagram units: a label that must move stays over its span, is mirrored
// across the base line or stands over its symbol, and keeps the order of the loads along its row.
struct Label_row {
    float left = 0, right = 100, base = 0;
    int span = 0;
    float anchor = 0;
    std::optional<float> top;
};
Label_row label_row;

void set_label_row(float margin, int span, float y, float anchor, std::optional<float> top = std::nullopt)
{
    label_row.left = Case_span_start(margin, span);
    label_row.right = label_row.left + case_span_width[span];
    label_row.base = y;
    label_row.span = span;
    label_row.anchor = anchor;
    label_row.top = top;
}

struct Pixels {
    float per_x, per_y, height;
    float x(float x_units) const { return x_units * per_x; }
    float y(float y_units) const { return height - y_units * per_y; }
};

// Switches to pixel scale and reads its size.
Pixels to_pixel_scale(Picture& picture)
{
    picture.set_pixel_scale();
    Pixels p{};
    Picture_units_per_percent(picture, p.per_x, p.per_y);
    p.height = picture.scale_height();
    return p;
}

// The scale of a row: h over the largest absolute value of the kind. A row whose values are all 0 cannot
// come from the load dialogs; it is drawn flat (scale 0) rather than divided by 0.
float row_scale(float largest)
{
    return largest > 0 ? case_row_height / largest : 0.0f;
}

// A label at (x, y) of the picture's current scale (diagram units or pixels), showing a load's value
// without its sign (its arrow gives the direction); a list of labels left out names it with its sign, as the
// load tables show it.
void print_label(Picture& picture, double x, double y, float value, const char* pattern)
{
    picture.set_font_name("Arial");
    picture.set_font_size(label_size);
    picture.set_fore_color(color_blue);
    // The pattern's blanks keep the label apart from its neighbours; in the list they would part the sign from
    // the figures ("- 12.0").
    std::string figures_pattern = pattern;
    figures_pattern.erase(std::remove(figures_pattern.begin(), figures_pattern.end(), ' '), figures_pattern.end());
    const Listed_as listed{Format_number(value, figures_pattern), value};
    Label_spot spot{label_row.base, label_row.left, label_row.right, label_row.span, label_row.anchor};
    spot.beyond_y = label_row.top;
    if (picture.scale_mode() == Scale_mode::pixels) {
        float per_x = 0, per_y = 0;
        Picture_units_per_percent(picture, per_x, per_y);
        const auto y_pixels = [&](float y) { return picture.scale_height() - y * per_y; };
        spot = {y_pixels(label_row.base), label_row.left * per_x, label_row.right * per_x, label_row.span,
                label_row.anchor * per_x};
        if (label_row.top)
            spot.beyond_y = y_pixels(*label_row.top);
    }
    spot.listed = listed;
    Draw_label(picture, spot, x, y, Format_number(std::fabs(value), pattern));
    picture.set_fore_color(color_black);
}

int arrowhead_height(int size)
{
    return Round_to_pixel(60 * std::sin(pi / 180) * size);
}

// A grey area from hl at x to hr at x + w on the base line y, with five arrows along it: down onto the
// base line, or up with their tips on the top edge.
void draw_distributed_load(Picture& picture, float x, float y, float width, float height_left,
                           float height_right, bool downward)
{
    picture.set_pixel_scale();
    picture.set_fill_style(Fill_style::solid);
    picture.set_fill_color(color_light_grey);
    picture.set_draw_width(1);
    Draw_case_load_area(picture, y, x, width, height_right, height_left);
    for (int j = 0; j < arrows_per_load; ++j) {
        const float fraction = static_cast<float>(j) / (arrows_per_load - 1);
        const float length = height_left + (height_right - height_left) * fraction;
        const float arrow_x = x + width * fraction;
        if (downward)
            Draw_case_arrow_down(picture, length, arrow_x, y);
        else
            Draw_case_arrow_up(picture, length, arrow_x, y + length);
    }
}
}

void Picture_units_per_percent(const Picture& picture, float& per_x, float& per_y)
{
    per_x = picture.scale_width() / 100;
    per_y = picture.scale_height() / 100;
}

float Case_span_start(float margin, int span)
{
    float x = margin;
    for (int s = 1; s < span; ++s)
        x += case_span_width[s];
    return x;
}

int Case_area_points(float width, float height_right, float height_left, float per_x, float per_y)
{
    const int w = Round_to_pixel(width * per_x);
    auto& p = case_polygon_points;
    p[0] = {0, 0};
    p[1] = {w, 0};
    p[2] = {w, -Round_to_pixel(height_right * per_y)};
    p[3] = {0, -Round_to_pixel(height_left * per_y)};
    return 4;
}

int Case_arrowhead_down_points(int size)
{
    const int half = Round_to_pixel(size / 2.0), height = arrowhead_height(size);
    auto& p = case_polygon_points;
    p[0] = {half, height};
    p[1] = {size, 0};
    p[2] = {0, 0};
    return 3;
}

int Case_arrowhead_up_points(int size)
{
    const int half = Round_to_pixel(size / 2.0), height = arrowhead_height(size);
    auto& p = case_polygon_points;
    p[0] = {half, 0};
    p[1] = {size, height};
    p[2] = {0, height};
    return 3;
}

void Draw_case_load_area(Picture& picture, float y, float x, float width, float height_right, float height_left)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    const int count = Case_area_points(width, height_right, height_left, per_x, per_y);
    Offset_polygon_points(case_polygon_points, count, x * per_x, picture.scale_height() - y * per_y);
    Draw_polygon_points(picture, case_polygon_points, count);
}

void Draw_case_arrow_down(Picture& picture, float length, float x, float y)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    const double px = x * per_x, py = picture.scale_height() - y * per_y;
    picture.set_fill_color(color_black);
    picture.set_fore_color(color_black);
    const int count = Case_arrowhead_down_points(arrow_head_size);
    Offset_polygon_points(case_polygon_points, count, px - arrow_head_size / 2, py - arrow_head_size);
    Draw_polygon_points(picture, case_polygon_points, count);
    picture.line(px, py, px, py - length * per_y, color_black);
}

void Draw_case_arrow_up(Picture& picture, float length, float x, float y_top)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    const double px = x * per_x, py = picture.scale_height() - y_top * per_y;
    picture.set_fill_color(color_black);
    const int count = Case_arrowhead_up_points(arrow_head_size);
    Offset_polygon_points(case_polygon_points, count, px - arrow_head_size / 2, py);
    Draw_polygon_points(picture, case_polygon_points, count);
    picture.line(px, py, px, py + length * per_y, color_black);
}

void Draw_case_point_arrowhead(Picture& picture, float p, float x, float y)
{
    const Pixels px = to_pixel_scale(picture);
    picture.set_fill_style(Fill_style::solid);
    picture.set_fill_color(color_black);
    picture.set_draw_width(1);
    const float head_x = px.x(x), base_y = px.y(y);
    const int half = point_head_size / 2;
    int count = 0;
    if (p >= 0) {
        count = Case_arrowhead_down_points(point_head_size);
        Offset_polygon_points(case_polygon_points, count, head_x - half, base_y - half);
    } else {
        const float shaft_top = base_y - case_row_height * px.per_y;
        count = Case_arrowhead_up_points(point_head_size);
        Offset_polygon_points(case_polygon_points, count, head_x - half, shaft_top - half);
    }
    Draw_polygon_points(picture, case_polygon_points, count);
}

void Label_case_uniform_load(Picture& picture, float q, float x, float width, float y)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    print_label(picture, (x + 1.65f * width / 4) * per_x, picture.scale_height() - y * per_y, q, "#0.00  ");
}

void Label_case_trapezoid_end(Picture& picture, float q, float x, float y)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    // One unit under the base line, whether or not a uniform row lies below.
    print_label(picture, x * per_x, picture.scale_height() - (y - 1) * per_y, q, " #0.00 ");
}

void Label_case_point_load(Picture& picture, float p, float x, float y)
{
    print_label(picture, x - 2, y + case_row_height + 7, p, " #0.0");
}

void Label_case_moment_load(Picture& picture, float m, float x, float y)
{
    float per_x = 0, per_y = 0;
    Picture_units_per_percent(picture, per_x, per_y);
    print_label(picture, (x - 2) * per_x + 2, picture.scale_height() - (y + 10) * per_y, m, " #0.00 ");
}

void Draw_case_uniform_loads(Picture& picture, float margin, float y, const Uniform_loads& loads)
{
    float largest = 0;
    Max_abs_of_list(loads.q, largest, loads.count);
    const float scale = row_scale(largest);
    for (int i = 1; i <= loads.count && i <= max_uniform_loads; ++i) {
        const int span = loads.span[i];
        if (!on_beam(span))
            continue;
        const float x = Case_span_start(margin, span), width = case_span_width[span];
        const float height = std::fabs(loads.q[i]) * scale;
        Begin_symbol(picture);
        draw_distributed_load(picture, x, y, width, height, height, loads.q[i] >= 0);
        set_label_row(margin, span, y, x, y + height);
        Label_case_uniform_load(picture, loads.q[i], x, width, y);
    }
}

void Draw_case_trapezoid_loads(Picture& picture, float margin, float y, const Trapezoid_loads& loads)
{
    float largest_1 = 0, largest_2 = 0;
    Max_abs_of_list(loads.q1, largest_1, loads.count);
    Max_abs_of_list(loads.q2, largest_2, loads.count);
    const float scale = row_scale(std::fmax(largest_1, largest_2));
    for (int i = 1; i <= loads.count && i <= max_trap_loads; ++i) {
        const int span = loads.span[i];
        if (!on_beam(span))
            continue;
        const float x = Case_span_start(margin, span) + case_length_scale * loads.x1[i];
        const float width = case_length_scale * (loads.x2[i] - loads.x1[i]);
        // The readers refuse ends of opposite signs, so the sum has the sign of the load (an end may be 0).
        const bool downward = loads.q1[i] + loads.q2[i] > 0;
        const float height_1 = std::fabs(loads.q1[i]) * scale, height_2 = std::fabs(loads.q2[i]) * scale;
        Begin_symbol(picture);
        draw_distributed_load(picture, x, y, width, height_1, height_2, downward);
        set_label_row(margin, span, y, x, y + height_1);
        Label_case_trapezoid_end(picture, loads.q1[i], x - 0.5f, y);
        set_label_row(margin, span, y, x + width, y + height_2);
        Label_case_trapezoid_end(picture, loads.q2[i], x + width - 4, y);
    }
}

void Draw_case_point_loads(Picture& picture, float margin, float y, const Point_loads& loads)
{
    for (int i = 1; i <= loads.count && i <= max_point_loads; ++i) {
        const int span = loads.span[i];
        if (!on_beam(span))
            continue;
        const float x = Case_span_start(margin, span) + case_length_scale * loads.x[i];
        Begin_symbol(picture);
        Draw_case_point_arrowhead(picture, loads.p[i], x, y);
        Set_picture_scale(picture, 0, 100, 100, 0);
        // Every shaft is one row high whatever the load: the label gives the value.
        picture.line(x, y, x, y + case_row_height, color_black);
        set_label_row(margin, span, y + case_row_height, x);
        Label_case_point_load(picture, loads.p[i], x, y);
    }
}

void Draw_case_moment_loads(Picture& picture, float margin, float y, const Moment_loads& loads)
{
    for (int i = 1; i <= loads.count && i <= max_moment_loads; ++i) {
        const int span = loads.span[i];
        if (!on_beam(span))
            continue;
        const float x = Case_span_start(margin, span) + case_length_scale * loads.x[i];
        Begin_symbol(picture);
        const Pixels px = to_pixel_scale(picture);
        picture.set_fill_style(Fill_style::solid);
        picture.set_fill_color(color_black);
        picture.set_draw_width(1);
        const int half = point_head_size / 2;
        // At an end of the beam, whose margin is narrower than the arc, the arc and its head stay whole on the
        // picture: the centre moves in as far as that needs, the arc still over the end.
        const float reach = arc_radius + static_cast<float>(half);
        const float width = static_cast<float>(picture.scale_width());
        const float centre_x = std::clamp(px.x(x), reach, std::max(reach, width - reach)), base_y = px.y(y);
        // The head at the arc's right end turns clockwise, at its left end (4 px higher) anticlockwise.
        const bool clockwise = loads.m[i] >= 0;
        const float anchor_x = clockwise ? centre_x + arc_radius : centre_x - arc_radius;
        const float anchor_y = clockwise ? base_y : base_y - 4;
        const int count = Case_arrowhead_down_points(point_head_size);
        Offset_polygon_points(case_polygon_points, count, anchor_x - half, anchor_y - half);
        Draw_polygon_points(picture, case_polygon_points, count);
        picture.set_fill_style(Fill_style::transparent);
        picture.circle(centre_x, base_y - 3, arc_radius, color_black, 0, arc_end);
        // The arc's top, 3 + r pixels over the base line.
        set_label_row(margin, span, y, x,
                      px.per_y > 0 ? std::optional<float>(y + (3 + arc_radius) / px.per_y) : std::nullopt);
        Label_case_moment_load(picture, loads.m[i], x, y);
    }
}
