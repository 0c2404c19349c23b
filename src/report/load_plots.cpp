// Chapter 3.2: per load case a heading with its load factors and its rows of loads, then the beam under them,
// all to the printed beam scale.
//
// Notation: page units, y upwards; y moves down from the chapter heading case by case to the beam axis.
#include "report/load_plots.h"

#include "diagrams/left_out_labels.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/language_text.h"
#include "model/load_input.h"
#include "model/load_names.h"
#include "model/loads.h"
#include "model/report_state.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "report/load_chapter.h"
#include "report/printed_beam_drawing.h"
#include "report/printed_load_rows.h"

namespace {
constexpr const char* heading_font = "Times New Roman";
const char* const factor_pattern = "##0.00";

// From the chapter heading or the rows before to a case's heading; from the heading to its first row's step;
// the moment row's step (the other steps are the report's layout values); from the last row to the axis;
// from the axis to the lowest mark of the beam drawing, the ticks of its dimension line.
constexpr float g_heading_drop = 4;
constexpr float q1_heading_drop = 4;
constexpr float q2_heading_drop = 5;
constexpr float heading_to_rows = 3;
constexpr float moment_row_step = 6;
constexpr float axis_drop = 5;
constexpr float axis_to_lowest_mark = 8;
// The lowest mark of the fullest chapter 3.2 of the page plan: every kind of load in every case under tables
// of at most five rows, heading at 115.
constexpr float lowest_mark_y = 2;

// The labels stay below the chapter heading's line (3.2 high in size 8), over the beam from x to x + 170
// and above the foot of the page; those left out are listed on lines of their own from under the heading's
// line at x + 85 (or the first free place right of it, or the free rows below), in the labels' size.
constexpr float heading_line = 3.3f;
constexpr float beam_length = 170;
constexpr float left_out_dx = 85;
constexpr double left_out_size = 7;

// Along the caption line, from x.
constexpr float sls_label_dx = 65;
constexpr float sls_factor_dx = 75;
constexpr float uls_label_dx = 85;
constexpr float uls_expression_dx = 95;
constexpr float national_uls_factor_dx = 112;
constexpr float user_uls_factor_dx = 122;

struct Plot_case {
    Load_case load_case;
    bool no_load;
    float heading_drop;
    const char* heading_eng;
    const char* heading_nor;
    // The annex's factors and the user's (annex "Use"), by design situation.
    float sls, uls_610a, uls_610b;
    float user_sls_a, user_sls_b, user_uls_a, user_uls_b;
    const char* situation_a;
    const char* situation_b;
};

Plot_case plot_case(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g:
        return {load_case, no_load_g, g_heading_drop, "Permanent load  :", "Permanent last  :",
                load_factor_g_sls, load_factor_g_610a, load_factor_g_610b,
                user_factor_g_sls_a, user_factor_g_sls_b, user_factor_g_uls_a, user_factor_g_uls_b,
                "Design situation a :", "Design situation b :"};
    case Load_case::q1:
        return {load_case, no_load_q1, q1_heading_drop, "Variable load Q1:", "Variabel last Q1:",
                load_factor_q1_sls, load_factor_q1_610a, load_factor_q1_610b,
                user_factor_q1_sls_a, user_factor_q1_sls_b, user_factor_q1_uls_a, user_factor_q1_uls_b,
                "Design situation a:", "Design situation b:"};
    case Load_case::q2:
        return {load_case, no_load_q2, q2_heading_drop, "Variable load (Q2)  :", "Variabel last (Q2)  :",
                load_factor_q2_sls, load_factor_q2_610a, load_factor_q2_610b,
                user_factor_q2_sls_a, user_factor_q2_sls_b, user_factor_q2_uls_a, user_factor_q2_uls_b,
                "Design situation a:", "Design situation b:"};
    }
    return plot_case(Load_case::g);  // not reached: the switch names every case
}

constexpr Load_case cases_in_order[] = {Load_case::g, Load_case::q1, Load_case::q2};

// The rows of a case top down, one per kind of load, each drawn only when its kind has a load, each its step
// below the one before.
using Row = Load_kind;
constexpr Row rows_in_order[] = {Row::moment, Row::point, Row::trapezoid, Row::uniform};

bool has_loads(const Case_load_lists& loads, Row row)
{
    switch (row) {
    case Row::moment: return loads.moment.count >= 1;
    case Row::point: return loads.point.count >= 1;
    case Row::trapezoid: return loads.trapezoid.count >= 1;
    case Row::uniform: return loads.uniform.count >= 1;
    }
    return false;
}

float row_step(Row row)
{
    switch (row) {
    case Row::moment: return moment_row_step;
    case Row::point: return print_point_row_step;
    case Row::trapezoid: return print_trap_row_step - 2;
    case Row::uniform: return print_uniform_row_step + 1;
    }
    return 0;
}

void print_loads(Printer_page& page, float x, float y, const Case_load_lists& loads, Row row)
{
    switch (row) {
    case Row::moment: Print_moment_loads(page, x, y, loads.moment); return;
    case Row::point: Print_point_loads(page, x, y, loads.point); return;
    case Row::trapezoid: Print_trapezoid_loads(page, x, y, loads.trapezoid); return;
    case Row::uniform: Print_uniform_loads(page, x, y, loads.uniform); return;
    }
}

// A row's loads; the lines drawn after them belong to no load.
void print_row(Printer_page& page, float x, float y, const Case_load_lists& loads, Row row)
{
    print_loads(page, x, y, loads, row);
    End_symbol(page);
}

// From a case's heading to its last row.
float case_depth(const Case_load_lists& loads)
{
    float depth = heading_to_rows;
    for (Row row : rows_in_order)
        if (has_loads(loads, row))
            depth += row_step(row);
    return depth;
}

std::string factor_text(float factor)
{
    return Format_number(factor, factor_pattern);
}

void print_factor_caption(Printer_page& page, float x, float y, const Plot_case& c)
{
    const bool situation_a = design_situation == "610a";
    Fixed_text(page, x + sls_label_dx, y, "SLS =");
    if (annex_code == "Use") {
        Fixed_text(page, x + sls_factor_dx, y, factor_text(situation_a ? c.user_sls_a : c.user_sls_b));
        Fixed_text(page, x + uls_label_dx, y, "ULS =");
        Fixed_text(page, x + uls_expression_dx, y, situation_a ? c.situation_a : c.situation_b);
        Fixed_text(page, x + user_uls_factor_dx, y, factor_text(situation_a ? c.user_uls_a : c.user_uls_b));
    } else {
        Fixed_text(page, x + sls_factor_dx, y, factor_text(c.sls));
        Fixed_text(page, x + uls_label_dx, y, "ULS =");
        Fixed_text(page, x + uls_expression_dx, y, situation_a ? "Eq. 6.10a :" : "Eq. 6.10b :");
        Fixed_text(page, x + national_uls_factor_dx, y, factor_text(situation_a ? c.uls_610a : c.uls_610b));
    }
}

void print_case_plot(Printer_page& page, float x, float& y, int16_t size, const Plot_case& c)
{
    page.set_font(heading_font, size, true);
    Heading_text(page, x, y, In_language(c.heading_eng, c.heading_nor));
    page.set_font_bold(false);
    print_factor_caption(page, x, y, c);
    y -= heading_to_rows;
    const Case_load_lists& loads = Load_lists_of(c.load_case);
    for (Row row : rows_in_order) {
        if (!has_loads(loads, row))
            continue;
        y -= row_step(row);
        // Each row's labels keep the order of its loads, and those left out are listed under the case and
        // the kind of load ("G Point loads").
        if (Label_layout* labels = page.label_layout()) {
            labels->set_row(static_cast<int>(row));
            labels->set_group(case_name(c.load_case) + " " + Load_kind_name(row));
        }
        print_row(page, x, y, loads, row);
    }
}
}

void Print_load_plot_g(Printer_page& page, float x, float& y, int16_t size)
{
    print_case_plot(page, x, y, size, plot_case(Load_case::g));
}

void Print_load_plot_q1(Printer_page& page, float x, float& y, int16_t size)
{
    print_case_plot(page, x, y, size, plot_case(Load_case::q1));
}

void Print_load_plot_q2(Printer_page& page, float x, float& y, int16_t size)
{
    print_case_plot(page, x, y, size, plot_case(Load_case::q2));
}

void Print_factor_caption_g(Printer_page& page, float x, float y)
{
    print_factor_caption(page, x, y, plot_case(Load_case::g));
}

void Print_factor_caption_q1(Printer_page& page, float x, float y)
{
    print_factor_caption(page, x, y, plot_case(Load_case::q1));
}

void Print_factor_caption_q2(Printer_page& page, float x, float y)
{
    print_factor_caption(page, x, y, plot_case(Load_case::q2));
}

void Print_load_plots(Printer_page& page, float x, float y, int16_t size)
{
    const float heading_y = y;
    Label_layout labels(page);
    labels.set_frame(x, y - heading_line, x + beam_length, 0);
    for (Load_case load_case : cases_in_order) {
        const Plot_case c = plot_case(load_case);
        if (c.no_load)
            continue;
        y -= c.heading_drop;
        print_case_plot(page, x, y, size, c);
    }
    y -= axis_drop;
    Print_beam_drawing(page, x, y);
    page.set_font(heading_font, left_out_size, false);
    Place_labels_and_list_left_out_on_paper(page, labels, x + left_out_dx, heading_y - heading_line, x + beam_length);
}

bool Load_plots_fit(float y)
{
    for (Load_case load_case : cases_in_order) {
        const Plot_case c = plot_case(load_case);
        if (!c.no_load)
            y -= c.heading_drop + case_depth(Load_lists_of(load_case));
    }
    return y - axis_drop - axis_to_lowest_mark >= lowest_mark_y;
}
