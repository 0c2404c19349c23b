// The printed load rows and their symbols.
//
// Notation: page units, y upwards. L(n) the left end of span n on the page, X(n, a) = L(n) + scale x a the
// point a metres into it; k = print_load_height / m the scale of a distributed row, m its largest |value|;
// s the side of an arrowhead and h = s sin 60 degrees its height.
#include "report/printed_load_rows.h"

#include <cmath>
#include <optional>
#include <utility>

#include "analysis/extreme_values.h"
#include "model/beam.h"
#include "model/report_state.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "report/printed_beam.h"

namespace {
const char* const label_font = "Ms Sans Serif";
constexpr double label_size = 7;
constexpr int thin = 1;
constexpr int thick = 2;
constexpr int fill_width = 5;

constexpr int fill_strokes = 20;
constexpr float root_3 = 1.7320508f;
constexpr int arrows_per_block = 3;  // at the quarter points
constexpr float quarters = 4;

// Uniform blocks stand 1 above the row; the trapezoid labels hang 0.2 under it, the right one 4 to the left
// of its end.
constexpr float uniform_base_rise = 1;
constexpr float trap_label_drop = 0.2f;
constexpr float trap_right_label_left = 4;
// Both ends of a trapezoid with the decimals of its start: with one decimal an end of 0.04 kN/m read "0.0".
const char* const trapezoid_pattern = "##0.00";
// A point arrow starts 3 under the row; its label stands 3 left of it and 4 above the row.
constexpr float point_arrow_drop = 3;
constexpr float point_label_left = 3;
constexpr float point_label_rise = 4;
// The moment arc is the upper half circle (0 to 3.14 radians); its label 6.5 right of the load, 2 above.
constexpr double arc_end = 3.14;
constexpr float moment_label_dx = 6.5f;
constexpr float moment_label_rise = 2;

bool on_beam(int span)
{
    return span >= 1 && span <= span_count && span <= max_spans;
}

float load_x(float x, int span, float position)
{
    return Printed_node_x(x, span) + print_length_scale * position;
}

// A value label of a load on span n of the row from `row_x` that acts at `anchor` along x, at (x, y) or,
// where that is taken, mirrored across the height mirror_y, standing on the top of its symbol `symbol_top`
// or moved along its span, in the order of the loads along the row. Each load is a symbol of its own
// (Begin_symbol), which its labels stay nearest to. A list of labels left out names it `listed` where the
// label does not show the value's sign.
void label(Printer_page& page, float row_x, int n, float anchor, float x, float y, float mirror_y, float symbol_top,
           const std::string& text, std::optional<Listed_as> listed = std::nullopt)
{
    page.set_font(label_font, label_size, false);
    const float left = Printed_node_x(row_x, n);
    Label_spot spot{mirror_y, left, left + print_span_width[n], n, anchor};
    spot.beyond_y = symbol_top;
    spot.listed = std::move(listed);
    Draw_label(page, spot, x, y, text);
}

// A load's value as the label shows it, without its sign (its arrow gives the direction), and as a list names
// it, with its sign as the load tables show it.
std::string unsigned_value(float value, const char* pattern)
{
    return Format_number(std::fabs(value), pattern);
}
Listed_as signed_value(float value, const char* pattern)
{
    return {Format_number(value, pattern), value};
}

// A value that acts downward is positive.
Load_arrow arrow_for(float value)
{
    return value > 0 ? Load_arrow::down : Load_arrow::up;
}

// The scale of a distributed row; 0 when its values are all 0 (the load input lets no such row arise), and
// the row is then not drawn rather than divided by 0.
float row_scale(float largest)
{
    return largest > 0 ? print_load_height / largest : 0.0f;
}

// The outline of a head with its apex at (x, apex_y) and its base on base_y, from the apex to the base corner
// at x + first_dx, along the base and back.
void head_outline(Printer_page& page, float x, float apex_y, float first_dx, float base_y)
{
    page.line(x, apex_y, x + first_dx, base_y);
    page.line(x + first_dx, base_y, x - first_dx, base_y);
    page.line(x - first_dx, base_y, x, apex_y);
}

// A head pointing down, apex at (x, y): outline, then fill at width 5.
void down_head(Printer_page& page, float x, float y, float s)
{
    const float h = Equilateral_height(s);
    head_outline(page, x, y, -s / 2, y + h);
    page.set_draw_width(fill_width);
    Print_arrowhead_fill(page, x, y + h, s, h);
}
}

void Print_load_outline(Printer_page& page, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4)
{
    page.set_draw_width(thin);
    page.line(x1, y1, x2, y2);
    page.set_draw_width(thick);
    page.line(x2, y2, x3, y3);
    page.set_draw_width(thin);
    page.line(x3, y3, x4, y4);
    page.set_draw_width(thick);
    page.line(x4, y4, x1, y1);
}

void Print_arrowhead_fill(Printer_page& page, float x, float y0, float head, float height)
{
    const float t = height / fill_strokes;
    for (int i = 1; i <= fill_strokes; ++i) {
        const float yi = y0 - i * t;
        const float d = i * t / root_3;
        page.line(x - head / 2 + d, yi, x + head / 2 - d, yi);
    }
}

void Print_moment_arrowhead(Printer_page& page, float x, float y, float head)
{
    down_head(page, x, y, head);
    page.set_draw_width(thin);
}

void Print_load_arrow(Printer_page& page, float x, float base, float top, float head, Load_arrow direction)
{
    const float h = Equilateral_height(head);
    switch (direction) {
    case Load_arrow::down:
        down_head(page, x, base, head);
        page.set_draw_width(thin);
        page.line(x, base + h, x, top);
        break;
    case Load_arrow::up:
        head_outline(page, x, top, head / 2, top - h);
        page.set_draw_width(fill_width);
        Print_support_hatching(page, x, top, head, h);
        page.set_draw_width(thin);
        page.line(x, base, x, top - h);
        break;
    }
}

void Print_uniform_loads(Printer_page& page, float x, float y, const Uniform_loads& loads)
{
    float largest = 0;
    Max_abs_of_list(loads.q, largest, loads.count);
    const float k = row_scale(largest);
    if (k == 0)
        return;
    const float base = y + uniform_base_rise;
    for (int i = 1; i <= loads.count && i <= max_uniform_loads; ++i) {
        const int n = loads.span[i];
        if (!on_beam(n))
            continue;
        const float q = loads.q[i];
        const float xa = Printed_node_x(x, n);
        const float xb = xa + print_span_width[n];
        const float top = base + std::fabs(q) * k;
        Begin_symbol(page);
        Print_load_outline(page, xa, base, xb, base, xb, top, xa, top);
        label(page, x, n, xa, (xa + xb) / 2, y, base, top, unsigned_value(q, "##0.00"), signed_value(q, "##0.00"));
        for (int j = 1; j <= arrows_per_block; ++j)
            Print_load_arrow(page, xa + j * (xb - xa) / quarters, base, top, print_line_load_head, arrow_for(q));
    }
}

void Print_trapezoid_loads(Printer_page& page, float x, float y, const Trapezoid_loads& loads)
{
    float largest_1 = 0, largest_2 = 0;
    Max_abs_of_list(loads.q1, largest_1, loads.count);
    Max_abs_of_list(loads.q2, largest_2, loads.count);
    const float k = row_scale(std::fmax(largest_1, largest_2));
    if (k == 0)
        return;
    for (int i = 1; i <= loads.count && i <= max_trap_loads; ++i) {
        const int n = loads.span[i];
        if (!on_beam(n))
            continue;
        const float q1 = loads.q1[i], q2 = loads.q2[i];
        const float xa = load_x(x, n, loads.x1[i]);
        const float xb = load_x(x, n, loads.x2[i]);
        const float ta = y + std::fabs(q1) * k;
        const float tb = y + std::fabs(q2) * k;
        Begin_symbol(page);
        Print_load_outline(page, xa, y, xb, y, xb, tb, xa, ta);
        label(page, x, n, xa, xa, y - trap_label_drop, y, ta, Format_number(q1, trapezoid_pattern));
        label(page, x, n, xb, xb - trap_right_label_left, y - trap_label_drop, y, tb,
              Format_number(q2, trapezoid_pattern));
        // The ends never have opposite signs, so their sum has the load's sign, also with one end 0.
        const Load_arrow direction = arrow_for(q1 + q2);
        // Each arrow reaches the sloping top: a quarter of the rise per quarter of the length.
        for (int j = 1; j <= arrows_per_block; ++j)
            Print_load_arrow(page, xa + j * (xb - xa) / quarters, y, ta + j * (tb - ta) / quarters,
                             print_line_load_head, direction);
    }
}

void Print_point_loads(Printer_page& page, float x, float y, const Point_loads& loads)
{
    const float base = y - point_arrow_drop;
    const float top = base + print_point_arrow_length;
    for (int i = 1; i <= loads.count && i <= max_point_loads; ++i) {
        const int n = loads.span[i];
        if (!on_beam(n))
            continue;
        const float xp = load_x(x, n, loads.x[i]);
        Begin_symbol(page);
        Print_load_arrow(page, xp, base, top, print_point_head, arrow_for(loads.p[i]));
        label(page, x, n, xp, xp - point_label_left, y + point_label_rise, top, top, unsigned_value(loads.p[i], "0.00"),
              signed_value(loads.p[i], "0.00"));
    }
}

void Print_moment_loads(Printer_page& page, float x, float y, const Moment_loads& loads)
{
    const float r = print_moment_radius;
    const float h = Equilateral_height(print_moment_head);
    for (int i = 1; i <= loads.count && i <= max_moment_loads; ++i) {
        const int n = loads.span[i];
        if (!on_beam(n))
            continue;
        const float m = loads.m[i];
        const float xm = load_x(x, n, loads.x[i]);
        // Clockwise (positive) the head hangs from the arc's right end, otherwise from its left end.
        Begin_symbol(page);
        Print_moment_arrowhead(page, m > 0 ? xm + r : xm - r, y, print_moment_head);
        page.set_fill_style(Fill_style::transparent);
        page.circle(xm, y + h, r, page.fore_color(), 0, arc_end);
        label(page, x, n, xm, xm + moment_label_dx, y + moment_label_rise, y + h, y + h + r, unsigned_value(m, "0.00"),
              signed_value(m, "0.00"));
    }
}
