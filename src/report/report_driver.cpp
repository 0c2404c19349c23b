// The page plan of the report. Every fixed y is the page top 290 less an offset; a chapter that follows
// directly below another starts at the position the other left.
#include "report/report_driver.h"

#include <algorithm>

#include "analysis/calc_points.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "diagrams/printed_result_diagrams.h"
#include "report/buckling_tables.h"
#include "report/chapter_headings.h"
#include "report/load_chapter.h"
#include "report/member_checks.h"
#include "report/printed_beam.h"
#include "report/profile_chapter.h"
#include "report/report_pages.h"
#include "report/restraint_plot.h"
#include "report/values_along_beam.h"

namespace {
constexpr float page_top = 290;
constexpr int16_t print_point_divisions = 10;
// Members 1 to 3 on page 2; the rest on page 3.
constexpr int16_t members_on_page_2 = 3;
constexpr int16_t size = report_body_size;
constexpr float x0 = report_left;

// Page 1: general data, profile, loads.
constexpr float general_heading_y = page_top - 26;
constexpr float general_data_y = general_heading_y - 3;
constexpr float profile_y = page_top - 36;
constexpr float designation_x = 31;
constexpr float section_data_x = 70;
constexpr float section_data_pitch = 3.5f;
constexpr float section_picture_y = page_top - 36 - 3 - 4;
constexpr float section_picture_size = 31;
constexpr float loads_heading_y = page_top - 78;
constexpr float load_tables_y = page_top - 78 - 3;
constexpr float load_heading_drop = 3;
// Chapter 3.2 on a page of its own, where chapter 1.0 stands on page 1.
constexpr float load_plots_page_y = page_top - 26;

// Page 2: stiffeners, buckling parameters, results, members.
constexpr float stiffener_heading_y = page_top - 28;
constexpr float stiffener_table_y = page_top - 28 - 4;
constexpr float ltb_x = 69;
constexpr float load_level_x = 167;
// The buckling tables end at their top; the plot stands 36 below it, for every load level (the symbol of
// the typed load level would otherwise move it onto the 6.0 heading): the statements under the fullest
// buckling table, two lines of at least the smallest printed size, end above the top flange's restraint
// points, with 0.4 to spare (at 35 below, fitted to the beam's top, their last line ran through the points).
constexpr float restraint_plot_y = stiffener_table_y - 36;
static_assert(stiffener_table_y - ltb_statements_depth >= restraint_plot_y + restraint_plot_ink_top,
              "the statements under the buckling table end above the restraint plot's ink");
constexpr float restraint_title_x = 80;
constexpr float restraint_title_y = page_top - 72;
constexpr float results_heading_y = page_top - 78;
constexpr float checks_heading_y = page_top - 155;

// Page 3 and the optional page.
constexpr float member_continuation_y = page_top - 26;
constexpr float max_forces_heading_y = page_top - 28;
constexpr float forces_table_y = page_top - 28 - 4;
// The reaction table stands apart from the forces above it, as every table stands below its heading.
constexpr float reactions_table_gap = 4;

float current_y(const Printer_page& page)
{
    return static_cast<float>(page.current_y());
}

Print_result print_page_1(Printer_page& page)
{
    Print_page_title_block(page);
    Print_heading_general(page, x0, general_heading_y, size);
    Print_general_data(page, x0, general_data_y, size);
    Print_heading_profile(page, x0, profile_y, size);
    Print_profile_designation(page, designation_x, profile_y, size);
    Print_section_picture(page, x0, section_picture_y, section_picture_size, section_picture_size);
    Print_section_data(page, section_data_x, profile_y, section_data_pitch);
    Print_heading_loads(page, x0, loads_heading_y, size);
    Print_heading_load_input(page, x0, load_tables_y, size);
    float load_tables_end_y = load_tables_y;
    Print_load_tables(page, x0, load_tables_y, size, load_tables_end_y, load_heading_drop);
    // Chapter 3.2 goes on a page of its own when it would run off this one; the pages after it move on.
    float load_plots_y = load_tables_end_y;
    if (!Load_plots_fit(load_plots_y)) {
        if (Print_result begun = Begin_report_page(page); !begun.ok)
            return begun;
        load_plots_y = load_plots_page_y;
    }
    Print_heading_load_plots(page, x0, load_plots_y, size);
    Print_load_plots(page, x0, load_plots_y, size);
    return Print_result::done();
}

// Begun under its title block.
void print_page_2(Printer_page& page)
{
    Print_heading_stiffeners(page, x0, stiffener_heading_y, size);
    Print_stiffener_table(page, x0, stiffener_table_y, size);
    Print_heading_ltb(page, ltb_x, stiffener_heading_y, size);
    if (ltb_check_off || section_closed) {
        Print_ltb_table_none(page, ltb_x, stiffener_table_y, size);
    } else {
        Print_ltb_table(page, ltb_x, stiffener_table_y, size);
        Print_load_level(page, load_level_x, stiffener_table_y);
    }
    Print_restraint_plot(page, x0, restraint_plot_y);
    Print_restraint_plot_title(page, restraint_title_x, restraint_title_y);
    Print_heading_results(page, x0, results_heading_y, size);
    Print_heading_diagrams(page, x0, current_y(page) - 1, size);
    float diagrams_x = x0;
    float diagrams_y = current_y(page) - 3;
    int16_t diagrams_size = size;
    Print_result_diagrams(page, diagrams_x, diagrams_y, diagrams_size);
    Print_heading_checks(page, x0, checks_heading_y, size);
    Print_member_checks(page, x0, current_y(page), 1, std::min(readback_span_count, members_on_page_2));
}

// Members 4 and 5 go on without a heading, in the font the 7.0 heading leaves for the members on page 2.
Print_result print_member_continuation(Printer_page& page)
{
    if (Print_result begun = Begin_report_page(page); !begun.ok)
        return begun;
    page.set_font("Times New Roman", size, false);
    page.set_font_italic(false);
    Print_member_checks(page, x0, member_continuation_y, members_on_page_2 + 1, readback_span_count);
    return Print_result::done();
}

Print_result print_values_along_beam(Printer_page& page)
{
    if (Print_result begun = Begin_report_page(page); !begun.ok)
        return begun;
    Print_heading_max_forces(page, x0, max_forces_heading_y, size);
    if (Print_result forces = Print_forces_table(page, x0, forces_table_y, size, 1, span_count); !forces.ok)
        return forces;
    return Print_reactions_table(page, x0, current_y(page) - reactions_table_gap, size);
}
}

void Set_load_drawing_layout()
{
    print_point_row_step = 4;
    print_trap_row_step = 10;
    print_uniform_row_step = 7;
    print_load_height = 3;
    print_point_arrow_length = 4;
    print_moment_radius = 4;
    print_line_load_head = 1;
    print_point_head = 2;
    print_moment_head = 2;
}

void Make_print_points()
{
    Make_calc_points(n_print_points, print_point_divisions, print_point_x);
    Append_load_points(n_print_points, print_point_x);
    Tidy_calc_points(n_print_points, print_point_divisions, print_point_x);
}

Print_result Print_report(Printer_page& page)
{
    Set_load_drawing_layout();
    Make_print_points();
    Set_picture_scale(page, 0, page_top, 200, 0);
    Set_print_span_widths();

    if (Print_result page_1 = print_page_1(page); !page_1.ok)
        return page_1;
    if (Print_result begun = Begin_report_page(page); !begun.ok)
        return begun;
    print_page_2(page);
    if (readback_span_count > members_on_page_2) {
        if (Print_result continued = print_member_continuation(page); !continued.ok)
            return continued;
    }
    if (print_option == "max2")
        return print_values_along_beam(page);
    return Print_result::done();
}
