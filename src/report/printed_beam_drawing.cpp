// The printed beam drawing.
//
// Notation: page units, y upwards; y is the height of the beam axis, yd = y - 7 that of the dimension line.
#include "report/printed_beam_drawing.h"

#include <algorithm>
#include <string>

#include "diagrams/printed_result_diagrams.h"
#include "model/beam.h"
#include "model/calc_points.h"
#include "model/report_state.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "report/printed_beam.h"

namespace {
constexpr float dimension_drop = 7;
constexpr float tick_half = 1;  // the ticks on the axis and on the dimension line
constexpr int thin = 1;
constexpr int dimension_mark_width = 3;
const char* const drawing_font = "Ms Sans Serif";
constexpr double drawing_font_size = 7;
// Around the middle m of a span, above the dimension line: the length's top-left corner, the circle's centre
// and the top-left corner of the number inside it.
constexpr float length_rise = 3;
constexpr float circle_left = 1, circle_rise = 4;
constexpr double circle_radius = 1.7;
constexpr float number_left = 2.3f, number_rise = 5.3f;
constexpr float node_number_drop = 3;
constexpr float simple_support_side = 3;

int spans()
{
    return span_count < 0 ? 0 : std::min<int>(span_count, max_spans);
}
}

void Print_beam_drawing(Printer_page& printer, float x, float y)
{
    float axis_x = x, axis_y = y;
    Print_result_axis(printer, axis_x, axis_y);
    Print_span_dimensions(printer, x, y);
    Print_table_point_ticks(printer, x, y);
    Print_node_supports(printer, x, y);
}

void Print_span_dimensions(Printer_page& printer, float x, float y)
{
    const float yd = y - dimension_drop;
    for (int i = 1; i <= spans(); ++i)
        printer.line(Printed_node_x(x, i), yd, Printed_node_x(x, i + 1), yd);
    printer.set_draw_width(dimension_mark_width);
    for (int k = 1; k <= spans() + 1; ++k) {
        const float xk = Printed_node_x(x, k);
        printer.line(xk, yd - tick_half, xk, yd + tick_half);
        printer.line(xk - tick_half, yd - tick_half, xk + tick_half, yd + tick_half);
    }
    printer.set_draw_width(thin);
    printer.set_font(drawing_font, drawing_font_size, false);
    // A length left out of a layout's drawing is listed after "L", as the diagrams list theirs.
    if (Label_layout* labels = printer.label_layout())
        labels->set_group("L");
    for (int i = 1; i <= spans(); ++i) {
        const float middle = Printed_node_x(x, i) + print_span_width[i] / 2;
        // Right of the middle above the dimension line; where a short span leaves it no room beside the node
        // numbers, further along its span or under the line.
        Draw_label(printer, {yd, Printed_node_x(x, i), Printed_node_x(x, i + 1), i}, middle, yd + length_rise,
                   Format_number(span_length[i], "##0.000"));
        printer.set_fill_style(Fill_style::transparent);
        printer.circle(middle - circle_left, yd + circle_rise, circle_radius, printer.fore_color());
        Fixed_text(printer, middle - number_left, yd + number_rise, Format_number(i, " 0 "));
    }
}

void Print_table_point_ticks(Printer_page& printer, float x, float y)
{
    for (int i = 1; i <= spans(); ++i) {
        // The points are placed in proportion to the span's length (a span of no length has none).
        if (!(span_length[i] > 0))
            continue;
        const float start = Printed_node_x(x, i);
        for (int j = 3; j <= n_table_points[i] && j <= max_calc_points; ++j) {
            const float xj = start + print_span_width[i] / span_length[i] * table_point_x[i][j];
            printer.line(xj, y - tick_half, xj, y + tick_half);
        }
    }
}

void Print_node_supports(Printer_page& printer, float x, float y)
{
    for (int16_t k = 1; k <= n_nodes && k <= max_nodes; ++k) {
        const float xk = Printed_node_x(x, k);
        // The last node's number ends at its node: the beam's end stands on the frame's right edge.
        const std::string number = Format_printed_number(k);
        const double number_x = k == n_nodes ? xk - printer.text_width(number) : xk;
        Fixed_text(printer, number_x, y - node_number_drop, number);
        const std::string& code = node_support_code[k];
        if (code == "R") {
            printer.set_current_x(xk);
            printer.set_current_y(y);
            Print_simple_support(printer, xk, y, simple_support_side);
        } else if (code == "I") {
            Print_fixed_end(printer, xk, y, k);
        }
    }
}
