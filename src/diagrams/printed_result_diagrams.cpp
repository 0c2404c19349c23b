// The envelope diagrams of the printed report: the paper's style of the envelope curves, the headings, the
// axis and the driver.
#include "diagrams/printed_result_diagrams.h"

#include <optional>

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
// Heights below the caller's y.
constexpr float moment_axis_drop = 13;
constexpr float shear_axis_drop = 31;
constexpr float deformation_heading_drop = 43;
constexpr float deflection_axis_drop = 53;
constexpr int axis_width = 3;
// The labels' frames, below the caller's y: the moment and shear labels from the line of "Moment and
// Shear" (clear of the heading itself) to the line of "Deformations", the deflection labels from there to
// the member checks' heading, all over the beam from 15 to 185.
constexpr float labels_bottom_drop = 66.6f;
constexpr float printed_right = 185;
// The labels left out are listed on lines of their own, clear of the heading's line: in the free rows below
// it, from 62 on.
constexpr float left_out_x = 62;
constexpr double left_out_size = 7;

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

constexpr Envelope_pen printed_pen{Curve_side::either, color_black};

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

// Places the labels of a heading's diagrams, and lists those that found no place in the rows under the
// heading's line.
void place_labels(Picture& printer, Label_layout& labels, float y, int16_t size)
{
    printer.set_font(printed_font, left_out_size, false);
    Place_labels_and_list_left_out_on_paper(printer, labels, left_out_x, y, printed_right);
    printer.set_font(printed_font, size, false);
}
}

void Print_result_diagrams(Picture& printer, float& x, float& y, int16_t& size)
{
    printer.set_fore_color(color_black);
    Print_moment_shear_heading(printer, x, y, size);

    std::optional<Label_layout> labels(std::in_place, printer);
    labels->set_frame(printed_left, y, printed_right, y - deformation_heading_drop);
    printer.set_font_bold(true);
    labels->keep_clear_of_heading(x, y, In_language("Moment and Shear", "Moment og Skjær"));
    printer.set_font_bold(false);
    labels->set_group(In_language("Moment", "Moment"));
    float scale = Diagram_scale(env_moment_max, env_moment_min);
    float y0 = y - moment_axis_drop;
    float axis_x = printed_left;
    x = printed_left;
    printer.set_draw_width(1);
    labels->set_row(maximum_curve_row);
    Print_moment_envelope(printer, x, y0, env_moment_max, scale, size);
    labels->set_row(minimum_curve_row);
    Print_moment_envelope(printer, x, y0, env_moment_min, scale, size);
    Print_result_axis(printer, axis_x, y0);

    labels->set_group(In_language("Shear", "Skjær"));
    scale = Diagram_scale(env_shear_max, env_shear_min);
    y0 = y - shear_axis_drop;
    x = printed_left;
    labels->set_row(maximum_curve_row);
    Print_shear_envelope(printer, x, y0, env_shear_max, scale, size);
    labels->set_row(minimum_curve_row);
    Print_shear_envelope(printer, x, y0, env_shear_min, scale, size);
    Print_result_axis(printer, axis_x, y0);
    place_labels(printer, *labels, y, size);
    labels.reset();

    x = printed_left;
    float heading_y = y - deformation_heading_drop;
    Print_deformation_heading(printer, x, heading_y, size);

    labels.emplace(printer);
    labels->set_frame(printed_left, heading_y, printed_right, y - labels_bottom_drop);
    printer.set_font_bold(true);
    labels->keep_clear_of_heading(x, heading_y, In_language("Deformations", "Deformasjoner"));
    printer.set_font_bold(false);
    labels->set_group(In_language("Deflection", "Nedbøyning"));
    scale = Diagram_scale(env_deflection_max, env_deflection_min);
    x = printed_left;
    y0 = y - deflection_axis_drop;
    labels->set_row(maximum_curve_row);
    Print_deflection_envelope(printer, x, y0, env_deflection_max, scale, size);
    labels->set_row(minimum_curve_row);
    Print_deflection_envelope(printer, x, y0, env_deflection_min, scale, size);
    Print_result_axis(printer, axis_x, y0);
    place_labels(printer, *labels, heading_y, size);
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
    Walk_moment_envelope(printer, x0, y0, table, scale, printed_pen, printed_style(size));
}

void Print_shear_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                          int16_t& size)
{
    Walk_shear_envelope(printer, x0, y0, table, scale, printed_pen, printed_style(size));
}

void Print_deflection_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                               int16_t& size)
{
    Walk_deflection_envelope(printer, x0, y0, table, scale, printed_pen, printed_style(size));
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
