// The envelope diagrams of the printed report: the paper's style of the envelope curves, the headings, the
// axis and the driver.
#include "diagrams/printed_result_diagrams.h"

#include <algorithm>

#include "diagrams/left_out_labels.h"
#include "model/analysis_results.h"
#include "model/language_text.h"
#include "model/program_state.h"
#include "model/report_state.h"
#include "platform/label_layout.h"

namespace {
constexpr float printed_left = 15;
// The largest value of every diagram is drawn 7.5 units from its axis.
constexpr float printed_factor = 0.075f;
constexpr float printed_reach = 100 * printed_factor;
// Heights below the caller's y.
constexpr float moment_axis_drop = 13;
constexpr float shear_axis_drop = 31;
constexpr float deformation_heading_drop = 43;
constexpr float deflection_axis_drop = 53;
constexpr int axis_width = 3;
// The labels' frames, below the caller's y: the moment and shear labels from the line of "Moment and
// Shear" (clear of the heading itself) to the line of "Deformations", the moment's above the shear's, the
// deflection labels from there to the member checks' heading, all over the beam from 15 to 185.
constexpr float labels_bottom_drop = 66.6f;
constexpr float printed_right = 185;
// The labels left out are listed on lines of their own under their heading's line, never on it.
constexpr double left_out_size = 7;
// A value over its curve's highest point stands this far above it (the moment's and the deflection's rule):
// rows kept for a list end there.
constexpr float label_rise = 3;
// Rows kept for a list squeeze the diagrams under them to half their height at most.
constexpr float least_squeeze = 0.5f;

const char* const printed_font = "Times New Roman";

const Zero_mark_layout printed_zero_mark{
    "", color_black,
    {{-4, 4}, 7}, {{0, 4}, 7},   // over
    {{-2, -2}, 7}, {{3, -2}, 7},  // under
};

Envelope_style printed_style(int16_t size)
{
    return Envelope_style{
        print_span_width,
        printed_factor, printed_factor, printed_factor,
        printed_font, static_cast<double>(size),
        color_black,
        false,
        Moment_rules{false, 3, 0, 0, {-5, 5}, {-5, -2}, Label_printed_moment_zeros},
        Shear_rules{Shear_start_test::not_larger, Shear_end_test::none, End_value::last, 0.09f,
                    {0, 3}, {0, -1}, {-7, 2}, {-7, -1}, true},
        Deflection_rules{0.099f, 0.099f, 0.099f, End_value::last_but_one, "= L /  ", "= L /  ",
                         {0, 2}, {0, -2}, {10, -2}, {17, -2}, false,
                         {0, 3}, {0, -1}, {8, -1}, {15, -1},
                         {-4, 2}, {-17, -2}, {-5, -2}, {2, -2}},
    };
}

// Both tables are printed with the same rules; a span's largest value is the maximum table's, its smallest the
// minimum table's.
Envelope_pen printed_pen(const Point_table& table)
{
    const bool maximum = &table == &env_moment_max || &table == &env_shear_max || &table == &env_deflection_max;
    return {maximum ? Curve_side::maximum : Curve_side::minimum, color_black};
}

void print_heading(Picture& printer, float x, float y, int16_t size, const char* english, const char* norwegian)
{
    printer.set_font_size(size);
    printer.set_font_name(printed_font);
    printer.set_font_underline(false);
    printer.set_font_bold(true);
    if (language_code == "Eng")
        printer.text(x, y, english);
    else if (language_code == "Nor")
        printer.text(x, y, norwegian);
    printer.set_font_bold(false);
}

// A heading and its diagrams: their axes' drops below the heading's line (the highest and the lowest), and
// how far below it their labels' frame reaches.
struct Diagram_block {
    const char* english;
    const char* norwegian;
    float first_axis, last_axis;
    float frame_drop;
    // Draws the curves, labels and axes with the highest axis at page height `first`, the lowest at `last`, the
    // largest values `squeeze` times the usual distance from them, their labels between the heights `top` and
    // `bottom`.
    void (*draw)(Picture& printer, Label_layout& labels, float first, float last, float squeeze, int16_t size,
                 float top, float bottom);
};

void draw_moment_shear(Picture& printer, Label_layout& labels, float first, float last, float squeeze, int16_t size,
                       float top, float bottom)
{
    // Each diagram's labels stand in its own picture, the two meeting halfway between the axes, where the
    // curves, 7.5 units (squeezed as they are) from their axes, leave a gap between them: a moment read in
    // the shear's picture would pass for a shear force.
    const float border = (first + last) / 2;
    labels.set_frame(printed_left, top, printed_right, border);
    labels.set_group(In_language("Moment", "Moment"));
    float scale = Diagram_scale(env_moment_max, env_moment_min) / squeeze;
    float axis_x = printed_left;
    float x = printed_left;
    printer.set_draw_width(1);
    labels.set_row(maximum_curve_row);
    Print_moment_envelope(printer, x, first, env_moment_max, scale, size);
    labels.set_row(minimum_curve_row);
    Print_moment_envelope(printer, x, first, env_moment_min, scale, size);
    Print_result_axis(printer, axis_x, first);

    labels.set_frame(printed_left, border, printed_right, bottom);
    labels.set_group(In_language("Shear", "Skjær"));
    scale = Diagram_scale(env_shear_max, env_shear_min) / squeeze;
    x = printed_left;
    labels.set_row(maximum_curve_row);
    Print_shear_envelope(printer, x, last, env_shear_max, scale, size);
    labels.set_row(minimum_curve_row);
    Print_shear_envelope(printer, x, last, env_shear_min, scale, size);
    Print_result_axis(printer, axis_x, last);
}

void draw_deflection(Picture& printer, Label_layout& labels, float first, float, float squeeze, int16_t size, float,
                     float)
{
    labels.set_group(In_language("Deflection", "Nedbøyning"));
    float scale = Diagram_scale(env_deflection_max, env_deflection_min) / squeeze;
    float axis_x = printed_left;
    float x = printed_left;
    labels.set_row(maximum_curve_row);
    Print_deflection_envelope(printer, x, first, env_deflection_max, scale, size);
    labels.set_row(minimum_curve_row);
    Print_deflection_envelope(printer, x, first, env_deflection_min, scale, size);
    Print_result_axis(printer, axis_x, first);
}

const Diagram_block moment_shear_block{"Moment and Shear", "Moment og Skjær", moment_axis_drop, shear_axis_drop,
                                     deformation_heading_drop, draw_moment_shear};
const Diagram_block deflection_block{"Deformations", "Deformasjoner", deflection_axis_drop - deformation_heading_drop,
                                   deflection_axis_drop - deformation_heading_drop,
                                   labels_bottom_drop - deformation_heading_drop, draw_deflection};

// The heading's line, and a line of the list, in page units.
float heading_line(Picture& printer, int16_t size)
{
    printer.set_font(printed_font, size, true);
    const float line = static_cast<float>(printer.text_height("0"));
    printer.set_font_bold(false);
    return line;
}

float list_line(Picture& printer)
{
    printer.set_font(printed_font, left_out_size, false);
    return static_cast<float>(printer.text_height("0"));
}

// How far the block's curves are squeezed towards the lowest one's foot where `kept` rows under its heading's
// line are kept for the list: the highest curve's labels stand under them. None where none are kept.
float squeeze_for(Picture& printer, const Diagram_block& block, int16_t size, int kept)
{
    if (kept == 0)
        return 1;
    const float foot = block.last_axis + printed_reach, top = block.first_axis - printed_reach;
    const float list_bottom = heading_line(printer, size) + static_cast<float>(kept) * list_line(printer);
    return std::min(1.0f, (foot - list_bottom - label_rise) / (foot - top));
}

// The block under its heading's line at (x, y) with `kept` rows under it kept for the list of labels left out:
// its labels placed, and those left out listed under the heading's line (Place_labels_and_list_left_out_on_paper,
// whose count of lines it returns).
size_t print_block(Picture& printer, const Diagram_block& block, float x, float y, int16_t size, int kept,
                   Without_room without_room)
{
    const float under_heading = y - heading_line(printer, size);
    const float squeeze = squeeze_for(printer, block, size, kept);
    const float foot = block.last_axis + printed_reach;
    Label_layout labels(printer);
    const float labels_top = kept > 0 ? under_heading - static_cast<float>(kept) * list_line(printer) : y;
    const float labels_bottom = y - block.frame_drop;
    labels.set_frame(printed_left, labels_top, printed_right, labels_bottom);
    printer.set_font(printed_font, size, true);
    labels.keep_clear_of_heading(x, y, In_language(block.english, block.norwegian));
    printer.set_font_bold(false);
    block.draw(printer, labels, y - (foot - (foot - block.first_axis) * squeeze),
               y - (foot - (foot - block.last_axis) * squeeze), squeeze, size, labels_top, labels_bottom);
    // The list stands anywhere in the block but on the heading's line.
    labels.set_frame(printed_left, y, printed_right, y - block.frame_drop);
    printer.set_font(printed_font, left_out_size, false);
    const size_t lines = Place_labels_and_list_left_out_on_paper(printer, labels, printed_left, under_heading,
                                                                 printed_right, without_room);
    printer.set_font(printed_font, size, false);
    return lines;
}

// The block printed as usual where its list of labels left out finds rows of its own; else with as many
// rows as the list has lines kept for it under the heading's line, the diagrams squeezed under them. Each
// layout is tried on the page measuring only (what a page printed stays), until the list finds its rows or the
// diagrams are at half their height.
void print_with_room_for_the_list(Picture& printer, const Diagram_block& block, float x, float y, int16_t size)
{
    int kept = 0;
    while (true) {
        printer.set_measuring_only(true);
        const int needed = static_cast<int>(print_block(printer, block, x, y, size, kept, Without_room::give_up));
        printer.set_measuring_only(false);
        if (needed <= kept || squeeze_for(printer, block, size, needed) < least_squeeze)
            break;
        kept = needed;
    }
    print_block(printer, block, x, y, size, kept, Without_room::make_room);
}
}

void Print_result_diagrams(Picture& printer, float& x, float& y, int16_t& size)
{
    printer.set_fore_color(color_black);
    Print_moment_shear_heading(printer, x, y, size);
    print_with_room_for_the_list(printer, moment_shear_block, x, y, size);

    x = printed_left;
    float heading_y = y - deformation_heading_drop;
    Print_deformation_heading(printer, x, heading_y, size);
    print_with_room_for_the_list(printer, deflection_block, x, heading_y, size);
}

void Print_moment_shear_heading(Picture& printer, float& x, float& y, int16_t& size)
{
    print_heading(printer, x, y, size, "Moment and Shear", "Moment og Skjær");
}

void Print_deformation_heading(Picture& printer, float& x, float& y, int16_t& size)
{
    print_heading(printer, x, y, size, "Deformations", "Deformasjoner");
}

void Print_result_axis(Picture& printer, float& x0, float& y0)
{
    printer.set_draw_width(axis_width);
    float x = x0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i) {
        printer.line(x, y0, x + print_span_width[i], y0);
        x += print_span_width[i];
    }
    printer.set_draw_width(1);
}

void Print_moment_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                           int16_t& size)
{
    Walk_moment_envelope(printer, x0, y0, table, scale, printed_pen(table), printed_style(size));
}

void Print_shear_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                          int16_t& size)
{
    Walk_shear_envelope(printer, x0, y0, table, scale, printed_pen(table), printed_style(size));
}

void Print_deflection_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                               int16_t& size)
{
    Walk_deflection_envelope(printer, x0, y0, table, scale, printed_pen(table), printed_style(size));
}

void Label_printed_moment_zeros(int16_t i, Picture& printer, int16_t k, const Span_points& points, float xk,
                                float xk1, float& y0)
{
    if (const std::optional<Moment_zero> zero = Find_moment_zero(i, points, k, xk, xk1))
        Print_moment_zero_label(printer, zero->xm, y0, zero->position, zero->kind);
}

void Print_moment_zero_label(Picture& printer, float xm, float& y0, float position, Zero_mark kind)
{
    Draw_zero_mark(printer, xm, y0, position, kind, printed_zero_mark, Span_at(printed_left, print_span_width, xm));
}
