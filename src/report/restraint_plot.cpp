// The restraint and stiffener plot of page 2.
//
// Notation: page units, y upwards; y is the underside of the beam body, which is 3.5 high: the bottom flange
// band y to y + 0.5, the web y + 0.5 to y + 3.5 under the top flange band y + 3 to y + 3.5. For span i, xs is
// its left end, w = print_span_width(i) its printed width and L = span_length(i) its length in m.
#include "report/restraint_plot.h"

#include <algorithm>
#include <cmath>

#include "diagrams/picture_symbols.h"
#include "model/beam.h"
#include "model/program_state.h"
#include "model/report_state.h"
#include "model/section_input.h"
#include "report/printed_beam.h"

namespace {
// The body's bands above y.
constexpr float web_bottom = 0.5f, web_height = 3;
constexpr float flange_height = 0.5f, top_flange_bottom = 3;
static_assert(top_flange_bottom + flange_height == restraint_plot_beam_top);
// Stiffeners stand on the bottom flange and reach the top flange.
constexpr float stiffener_bottom = 0.5f, stiffener_top = 3;
// Centres of the dots on each flange.
constexpr float top_dot_rise = 3.4f, bottom_dot_rise = 0.25f;
constexpr double restraint_dot_radius = 0.7;
static_assert(top_dot_rise + restraint_dot_radius - restraint_plot_ink_top < 1e-6 &&
              restraint_plot_ink_top - top_dot_rise - restraint_dot_radius < 1e-6);
constexpr double continuous_dot_radius = 0.3;
constexpr int continuous_restraint_dots = 30;
// The inner stiffener of a stiff support stands 1 inside the span.
constexpr float end_stiffener_inset = 1;

// Line widths in printer pixels (600 to the inch): a stiffener line is 8 / 600 inch, 0.339 mm, wide.
constexpr int thin = 1;
constexpr int stiffener_width = 8;
constexpr double stiffener_line_mm = stiffener_width * 25.4 / printer_pixels_per_inch;

// The system colour of button faces, RGB (240, 240, 240).
constexpr Bgr_color button_face = 0xF0F0F0;

int spans()
{
    return span_count < 0 ? 0 : std::min<int>(span_count, max_spans);
}

float span_start(float x, int span)
{
    return Printed_node_x(x, span);
}

void stiffener_line(Printer_page& printer, double x, float y)
{
    printer.line(x, y + stiffener_bottom, x, y + stiffener_top);
}

// `count` dots equally spaced along span i, at j / (count + 1) of its printed width, j = 1..count.
void flange_dots(Printer_page& printer, float x, int span, int count, float centre_y, double radius, Bgr_color outline)
{
    const double xs = span_start(x, span);
    for (int j = 1; j <= count; ++j)
        printer.circle(xs + print_span_width[span] * j / static_cast<double>(count + 1), centre_y, radius, outline);
}

void black_dots(Printer_page& printer)
{
    printer.set_fill_style(Fill_style::solid);
    printer.set_fill_color(color_black);
}

void restraint_points(Printer_page& printer, float x, float centre_y, const int16_t (&counts)[max_spans + 1],
                      bool outlined_black)
{
    black_dots(printer);
    for (int i = 1; i <= spans(); ++i)
        if (counts[i] > 0)
            flange_dots(printer, x, i, counts[i], centre_y, restraint_dot_radius,
                        outlined_black ? color_black : printer.fore_color());
}

void continuous_restraint(Printer_page& printer, float x, float centre_y, const int16_t (&restrained)[max_spans + 1])
{
    black_dots(printer);
    for (int i = 1; i <= spans(); ++i)
        if (restrained[i] != 0)
            flange_dots(printer, x, i, continuous_restraint_dots, centre_y, continuous_dot_radius,
                        printer.fore_color());
}
}

void Print_restraint_plot(Printer_page& printer, float x, float y)
{
    Set_print_span_widths();
    Print_plot_beam(printer, x, y);
    Print_plot_supports(printer, x, y);
    Print_web_stiffeners(printer, x, y);
    if (!ltb_check_off) {
        Print_continuous_restraint_bot(printer, x, y);
        Print_continuous_restraint_top(printer, x, y);
    }
    Print_restraint_points_top(printer, x, y);
    Print_restraint_points_bot(printer, x, y);
    Print_end_stiffeners(printer, x, y);
}

void Print_plot_beam(Printer_page& printer, float x, float y)
{
    printer.set_fill_style(Fill_style::solid);
    printer.set_fill_color(button_face);
    for (int i = 1; i <= spans(); ++i) {
        const float xs = span_start(x, i);
        printer.box(xs, y + web_bottom, xs + print_span_width[i], y + web_bottom + web_height);
    }
    printer.set_fill_color(color_grey);
    for (int i = 1; i <= spans(); ++i) {
        const float xs = span_start(x, i);
        printer.box(xs, y, xs + print_span_width[i], y + flange_height);
    }
    for (int i = 1; i <= spans(); ++i) {
        const float xs = span_start(x, i);
        printer.box(xs, y + top_flange_bottom, xs + print_span_width[i], y + top_flange_bottom + flange_height);
    }
    printer.set_fill_style(Fill_style::transparent);
    printer.set_fill_color(color_light_grey);
}

void Print_web_stiffeners(Printer_page& printer, float x, float y)
{
    for (int i = 1; i <= spans(); ++i) {
        if (web_stiffener_flag[i] != 1)
            continue;
        const float length = span_length[i];
        const float spacing = web_stiffener_spacing[i];
        // Panels divide by the spacing, positions by the length (a stored 0 has no stiffeners to draw).
        if (!(length > 0) || !(spacing > 0))
            continue;
        // The fewest equal panels no longer than the spacing: L / a rounded up, in single precision as the
        // values are stored, so that a = 1000 L gives exactly one panel and no line.
        const float ratio = length / (spacing / 1000.0f);
        const double panels = std::ceil(static_cast<double>(ratio));
        if (!(panels >= 2))
            continue;
        const float xs = span_start(x, i);
        const float w = print_span_width[i];
        // Lines closer than their own width merge into a band: drawn as one, a spacing of 0.001 mm on a 5 m
        // span neither writes five million lines nor takes the page that long to render.
        if (!(w / panels >= stiffener_line_mm)) {
            printer.set_draw_width(thin);
            printer.box(xs, y + stiffener_bottom, xs + w, y + stiffener_top, color_black, true);
            continue;
        }
        const int n = static_cast<int>(panels);
        const float panel = length / static_cast<float>(n);
        printer.set_draw_width(stiffener_width);
        for (int j = 1; j < n; ++j)
            stiffener_line(printer, xs + w / length * (j * panel), y);
    }
    printer.set_draw_width(thin);
}

void Print_restraint_points_top(Printer_page& printer, float x, float y)
{
    restraint_points(printer, x, y + top_dot_rise, ltb_restraints_top, true);
}

void Print_restraint_points_bot(Printer_page& printer, float x, float y)
{
    restraint_points(printer, x, y + bottom_dot_rise, ltb_restraints_bot, false);
}

void Print_continuous_restraint_top(Printer_page& printer, float x, float y)
{
    continuous_restraint(printer, x, y + top_dot_rise, top_flange_restrained);
}

void Print_continuous_restraint_bot(Printer_page& printer, float x, float y)
{
    continuous_restraint(printer, x, y + bottom_dot_rise, bot_flange_restrained);
}

void Print_end_stiffeners(Printer_page& printer, float x, float y)
{
    printer.set_draw_width(stiffener_width);
    for (int i = 1; i <= spans(); ++i) {
        if (end_stiffener_type[i] != 1)
            continue;
        const float xs = span_start(x, i);
        const float xe = xs + print_span_width[i];
        for (float at : {xs + end_stiffener_inset, xs, xe, xe - end_stiffener_inset})
            stiffener_line(printer, at, y);
    }
    printer.set_draw_width(thin);
}

void Print_restraint_plot_title(Printer_page& printer, float x, float y)
{
    printer.set_font_bold(false);
    printer.set_font_name("Ms Sans Serif");
    printer.set_font_size(8);
    printer.text(x, y, language_code == "Nor" ? "Lokalisering av stagpunkter og stegstivere "
                                              : "Location of lateral restraints and web stiffeners ");
}
