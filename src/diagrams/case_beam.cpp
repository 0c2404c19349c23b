// The beam under the G load diagram.
#include "diagrams/case_beam.h"

#include <cmath>

#include "model/beam.h"
#include "model/calc_points.h"
#include "platform/invariant.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"

Case_beam_state case_beam_state;

namespace {
constexpr int triangle_size = 6;            // pixels
constexpr int middle_table_point = 7;       // the table points run 0, L, L/10 ... 9L/10: point 7 is mid-span
constexpr double tick_below = 1.2;          // diagram units under the beam line
constexpr double middle_tick_below = 1.5;
constexpr double tick_above = 1.5;
constexpr double ground_half_length = 10;   // pixels
constexpr double wall_half_height = 10;     // pixels
constexpr double wall_stroke = 5;           // pixels, also the spacing of the strokes
constexpr double degrees = 3.1415927 / 180;

// Where span s starts: the margin plus the widths of the spans before it.
float span_start(float margin, int span)
{
    float x = margin;
    for (int s = 1; s < span; ++s)
        x += case_beam_span_width[s];
    return x;
}
}

bool Case_beam_span_widths(float margin)
{
    float total = 0;
    for (int s = 1; s <= span_count; ++s)
        total += span_length[s];
    // The widths divide by the total length (a damaged beam of no length is not drawn).
    if (!(total > 0))
        return false;
    for (int s = 1; s <= span_count; ++s)
        case_beam_span_width[s] = (100 - 2 * margin) * span_length[s] / total;
    return true;
}

void Draw_case_span_lines(Picture& picture, float margin, float base_y)
{
    for (int s = 1; s <= span_count; ++s) {
        const float x = span_start(margin, s);
        picture.line(x, base_y, x + case_beam_span_width[s], base_y);
    }
}

void Draw_case_span_lengths(Picture& picture, float margin, float base_y)
{
    picture.set_font_name("arial");
    picture.set_font_size(7);
    // A length with no room in a layout's picture (a short span between the supports' ground lines) is
    // listed after "L", as the diagrams list theirs. Hung under the beam near the picture's foot, a length may
    // reach past it with its descent, blank under the figures.
    if (Label_layout* labels = picture.label_layout()) {
        labels->set_group("L");
        const double descent = (1 - Label_layout::ink_bottom) * picture.text_height("0");
        labels->set_frame(0, 100, 100, -descent);
    }
    for (int s = 1; s <= span_count; ++s) {
        // The text hangs from its top-left corner: just under the line, near the middle of the span; a label of
        // its span, clear of the support symbols.
        const float start = span_start(margin, s), end = start + case_beam_span_width[s];
        Draw_label(picture, {base_y, start, end, s}, start + case_beam_span_width[s] / 2 - 1.8, base_y - 2,
                   Format_number(span_length[s], "##0.000"));
    }
}

void Draw_case_span_ticks(Picture& picture, float margin, float base_y)
{
    for (int s = 1; s <= span_count; ++s) {
        // A span of no length has no width to place its ticks along.
        if (!(span_length[s] > 0))
            continue;
        const float x0 = span_start(margin, s);
        const float per_metre = case_beam_span_width[s] / span_length[s];
        for (int p = 3; p <= n_table_points[s]; ++p) {
            const double x = x0 + per_metre * table_point_x[s][p];
            if (p == middle_table_point) {
                picture.set_draw_width(2);
                picture.line(x, base_y - middle_tick_below, x, base_y + tick_above);
            } else {
                picture.line(x, base_y - tick_below, x, base_y + tick_above);
            }
            picture.set_draw_width(1);
        }
    }
}

void Draw_case_supports(Picture& picture, float margin, float base_y)
{
    float x = margin;
    for (int node = 1; node <= n_nodes; ++node) {
        if (node > 1)
            x += case_beam_span_width[node - 1];
        const auto [px, py] = Pixels_for_filled_shapes(picture, color_black, x, base_y);
        picture.set_current_x(px);
        picture.set_current_y(py);
        const std::string& code = node_support_code[node];
        if (code == "R")
            Draw_case_support_triangle(picture, px, py, triangle_size);
        else if (code == "I")
            Draw_fixed_end_symbol(picture, px, py, node);
    }
    Set_picture_scale(picture, 0, 100, 100, 0);
}

int Case_triangle_points(int size)
{
    const double height = size * std::sin(60 * degrees);
    auto& p = case_beam_triangle_points;
    p[0] = {Round_to_pixel(size / 2.0), 0};
    p[1] = {size, Round_to_pixel(height)};
    p[2] = {0, Round_to_pixel(height)};
    return 3;
}

void Draw_case_support_triangle(Picture& picture, double x, double y, int size)
{
    const int count = Case_triangle_points(size);
    Offset_polygon_points(case_beam_triangle_points, count, x - size / 2.0, y);
    Draw_polygon_points(picture, case_beam_triangle_points, count);
    // The ground line lies at the triangle's true height, not the rounded one of its base.
    const double height = size * std::sin(60 * degrees);
    picture.line(x - ground_half_length, y + height, x + ground_half_length, y + height);
}

int Fixed_end_side(int node)
{
    if (node == 1)
        return -1;
    if (node == n_nodes)
        return 1;
    return 0;
}

void Draw_fixed_end_symbol(Picture& picture, double x, double y, int node, const Fixed_end_shape& shape)
{
    const int side = Fixed_end_side(node);
    if (side == 0)
        return;
    Zolm_check(shape.spacing > 0, "a fixed end's strokes have a spacing");
    if (shape.wall_width > 0)
        picture.set_draw_width(shape.wall_width);
    picture.line(x, y + shape.from, x, y + shape.to);
    if (shape.stroke_width > 0)
        picture.set_draw_width(shape.stroke_width);
    // Each stroke's place from its count, so that the last one lies on the wall's end whatever the spacing.
    const int strokes = static_cast<int>(std::lround((shape.to - shape.from) / shape.spacing)) + 1;
    for (int k = 0; k < strokes; ++k) {
        const double d = shape.from + k * shape.spacing;
        picture.line(x, y + d, x + side * shape.stroke, y + d);
    }
}

void Draw_fixed_end_symbol(Picture& picture, double x, double y, int node)
{
    Draw_fixed_end_symbol(picture, x, y, node,
                          Fixed_end_shape{-wall_half_height, wall_half_height, wall_stroke, wall_stroke});
}

void Draw_case_beam(Picture& picture, float& margin, float& base_y)
{
    // The lines and texts are placed in diagram units whatever scale the picture had before.
    Set_picture_scale(picture, 0, 100, 100, 0);
    if (!Case_beam_span_widths(margin))
        return;
    Draw_case_span_lines(picture, margin, base_y);
    Draw_case_span_lengths(picture, margin, base_y);
    Draw_case_span_ticks(picture, margin, base_y);
    Draw_case_supports(picture, margin, base_y);
}
