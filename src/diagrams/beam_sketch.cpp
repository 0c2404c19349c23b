// The beam sketch of the main window.
#include "diagrams/beam_sketch.h"

#include <algorithm>
#include <cmath>

#include "diagrams/case_beam.h"
#include "diagrams/pixel_polygon.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

namespace {
constexpr float beam_line_below_base = 5;
constexpr float dimension_below_beam = 47;  // the reference d; its line lies at d + 2
constexpr float span_number_above_beam = 18;
// The span numbers would start 3 units above the top edge (beam line 85 + 18) and be cut off; their top
// stands at the edge instead.
constexpr float sketch_top = 100;
constexpr float tick_below = 2, tick_above = 6;  // from the reference d
constexpr float slant_half_width = 0.7f;
constexpr float length_label_left = 4, length_label_above = 18;
constexpr int triangle_size = 8;  // pixels
constexpr double degrees = 3.1415927 / 180;

// Every span gets a fifth of the width between the margins, whatever the span count, so the sketch keeps
// its scale when spans are added.
float equal_span_width(float margin)
{
    const float between_margins = 100.0f - 2.0f * margin;
    return between_margins / 5.0f;
}
}

void Set_equal_span_widths(float margin)
{
    const float width = equal_span_width(margin);
    for (int s = 1; s <= span_count; ++s)
        sketch_span_width[s] = width;
}

void Draw_sketch_span_lines(Picture& picture, float x0, float y)
{
    float xs = x0;
    for (int s = 1; s <= span_count; ++s) {
        const float xe = xs + sketch_span_width[s];
        // The number starts at the span's middle; it is not centred on it.
        picture.set_current_x(xe - sketch_span_width[s] / 2);
        picture.set_current_y(std::min(y + span_number_above_beam, sketch_top));
        picture.print(Format_number(s, " 0 "));
        picture.line(xs, y, xe, y);
        xs = xe;
    }
}

void Draw_sketch_dimension_line(Picture& picture, float x0, float d)
{
    float total_length = 0;  // m
    float xs = x0;
    for (int s = 1; s <= span_count; ++s) {
        const float xe = xs + sketch_span_width[s];
        total_length += span_length[s];
        picture.line(xs, d + 2, xe, d + 2);
        xs = xe;
    }
    const float x_end = xs;
    picture.line(x0, d - tick_below, x0, d + tick_above);
    picture.line(x_end, d - tick_below, x_end, d + tick_above);
    picture.line(x0 - slant_half_width, d - tick_below, x0 + slant_half_width, d + tick_above);
    picture.line(x_end - slant_half_width, d - tick_below, x_end + slant_half_width, d + tick_above);
    // Only the length of the whole beam: the span lengths stand in the boxes over the sketch.
    picture.set_current_x((x0 + x_end) / 2 - length_label_left);
    picture.set_current_y(d + length_label_above);
    picture.print(Format_number(total_length, " 0.000 "));
}

void Draw_sketch_supports(Picture& picture, float x0, float y)
{
    // The triangle's true height: the number hangs 2 px below its base line.
    const double triangle_height = triangle_size * std::sin(60 * degrees);
    float x = x0;
    for (int node = 1; node <= n_nodes; ++node) {
        if (node > 1)
            x += sketch_span_width[node - 1];
        const auto [px, py] = Pixels_for_filled_shapes(picture, color_black, x, y);
        picture.set_current_x(px);
        picture.set_current_y(py);
        const std::string& code = node_support_code[node];
        if (code == "F") {
            picture.set_current_x(px - 8);
            picture.set_current_y(py + 2);
        } else if (code == "R") {
            Draw_case_support_triangle(picture, px, py, triangle_size);
            picture.set_current_x(px - 5);
            picture.set_current_y(py + triangle_height + 2);
        } else if (code == "I") {
            // The wall leaves the position at the end of its last stroke, 5 px beside the node and 10 below.
            Draw_fixed_end_symbol(picture, px, py, node);
            picture.set_current_x(picture.current_x() - 15);
            picture.set_current_y(picture.current_y() + 2);
        } else {
            continue;
        }
        picture.print(Format_printed_number(static_cast<float>(node)));
    }
    Set_picture_scale(picture, 0, 100, 100, 0);
}

void Draw_beam_sketch(Picture& picture, float margin, float base_y)
{
    Zolm_check(span_count <= max_spans && n_nodes <= max_nodes, "a beam of at most five spans");
    const float y = base_y - beam_line_below_base;
    Set_equal_span_widths(margin);
    Draw_sketch_span_lines(picture, margin, y);
    Draw_sketch_dimension_line(picture, margin, y - dimension_below_beam);
    Draw_sketch_supports(picture, margin, y);
}

void Redraw_beam_sketch(float margin, float base_y)
{
    Picture& sketch = Main_form().picture("Picfelt");
    sketch.clear();
    Draw_beam_sketch(sketch, margin, base_y);
    Set_picture_scale(sketch, 0, 100, 100, 0);
}
