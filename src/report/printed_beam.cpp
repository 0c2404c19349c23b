// The printed beam's scale and its support symbols.
//
// Notation: page units, y upwards; s the side of a support triangle, h = s sin 60 degrees its height. The
// arithmetic is single precision, as the values are stored.
#include "report/printed_beam.h"

#include <algorithm>
#include <cmath>

#include "diagrams/case_beam.h"
#include "model/beam.h"
#include "model/report_state.h"

namespace {
constexpr float printed_beam_width = 170;
constexpr int hatching_strokes = 20;
constexpr float root_3 = 1.7320508f;
// sin 60 degrees, with pi as a single.
const float sin_60 = static_cast<float>(std::sin(3.1415927 / 180 * 60));

// Line widths in printer pixels.
constexpr int thin = 1;
constexpr int outline_width = 3;
constexpr int hatching_width = 5;

constexpr float simple_support_side = 3;

// The walls: the beam drawing's stands as high above its axis as below it; the plot's reaches above the beam
// body (3.5 high), so that it shows beside it.
constexpr Fixed_end_shape drawing_wall{-3, 3, 1.5, 2, 2, thin};
constexpr Fixed_end_shape plot_wall{-3, 6, 1.5, 2, 2, thin};

// The spans there are: span_count within 1..5.
int spans()
{
    return span_count < 0 ? 0 : std::min<int>(span_count, max_spans);
}
}

void Set_print_span_widths()
{
    float total = 0;
    for (int i = 1; i <= spans(); ++i)
        total += span_length[i];
    // The scale divides by the total: a beam of no length keeps the scale it had, and so does one of no
    // finite length (a damaged file), whose widths would be 0 x infinity.
    if (!(total > 0) || !std::isfinite(total))
        return;
    print_length_scale = printed_beam_width / total;
    for (int i = 1; i <= spans(); ++i)
        print_span_width[i] = printed_beam_width / total * span_length[i];
}

float Printed_node_x(float x, int node)
{
    for (int i = 1; i < node && i <= max_spans; ++i)
        x += print_span_width[i];
    return x;
}

float Equilateral_height(float side)
{
    return side * sin_60;
}

void Print_support_hatching(Printer_page& printer, float x, float y, float width, float height)
{
    const float e = height / hatching_strokes;
    const float t = e / root_3;
    const float left = x - width / 2;
    for (int i = 1; i <= hatching_strokes; ++i) {
        const float yi = (y - height) + i * e;
        printer.line(left + i * t, yi, left + width - i * t, yi);
    }
}

void Print_simple_support(Printer_page& printer, float x, float y, float side)
{
    const float h = Equilateral_height(side);
    const float base = y - h;
    printer.set_draw_width(outline_width);
    printer.line(x - side / 2, base, x + side / 2, base);
    printer.line(x + side / 2, base, x, y);
    printer.line(x, y, x - side / 2, base);
    printer.set_draw_width(hatching_width);
    Print_support_hatching(printer, x, y, side, h);
    printer.set_draw_width(outline_width);
    printer.line(x - side - 0.5f, base, x + side + 1, base);
    printer.set_draw_width(thin);
}

void Print_plot_simple_support(Printer_page& printer, float side)
{
    Print_simple_support(printer, static_cast<float>(printer.current_x()), static_cast<float>(printer.current_y()),
                         side);
}

void Print_fixed_end(Printer_page& printer, float x, float y, int16_t node)
{
    Draw_fixed_end_symbol(printer, x, y, node, drawing_wall);
}

void Print_plot_fixed_support(Printer_page& printer, float x, float y, int16_t node)
{
    Draw_fixed_end_symbol(printer, x, y, node, plot_wall);
}

void Print_plot_supports(Printer_page& printer, float x, float y)
{
    for (int16_t k = 1; k <= n_nodes && k <= max_nodes; ++k) {
        const float xk = Printed_node_x(x, k);
        printer.set_current_x(xk);
        printer.set_current_y(y);
        const std::string& code = node_support_code[k];
        if (code == "R")
            Print_plot_simple_support(printer, simple_support_side);
        else if (code == "I")
            Print_plot_fixed_support(printer, xk, y, k);
    }
}
