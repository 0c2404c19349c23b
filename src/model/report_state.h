// Values of the printed report that the screen diagrams and the report chapters share: the kind of report,
// the printed beam scale, the layout of the printed load drawings and the widths of the load tables. The
// report sets them as it prints; they are page units (mm on the page) unless said otherwise. Per-span
// arrays are indexed by span 1..5; element 0 is not used.
#pragma once
#include <string>

#include "model/beam.h"

struct Report_state {
    std::string print_option;  // "" the code check alone, "max2" with the page of values along the beam

    // The whole beam is printed 170 wide.
    float print_length_scale = 0;                 // page units per metre of beam
    float print_span_width[max_spans + 1] = {};   // printed width of each span

    // Layout of the printed load drawings.
    float print_point_row_step = 0;      // drop to the point-load row
    float print_trap_row_step = 0;       // drop to the trapezoidal-load row
    float print_uniform_row_step = 0;    // drop to the uniform-load row
    float print_load_height = 0;         // drawn height of the largest distributed load
    float print_point_arrow_length = 0;  // length of a point-load arrow
    float print_moment_radius = 0;       // radius of the moment arc
    float print_line_load_head = 0;      // arrowhead size of distributed-load arrows
    float print_point_head = 0;          // arrowhead size of point-load arrows
    float print_moment_head = 0;         // arrowhead size of the moment arc

    // Widths of the load tables of chapter 3.1 a case has drawn so far; the next table of the case stands
    // beside them. Each table sets its own as it begins; the point table, always the last, keeps none.
    float load_table_width_uniform = 0;
    float load_table_width_trap = 0;
    float load_table_width_moment = 0;
};
extern Report_state report_state;

inline auto& print_option = report_state.print_option;
inline auto& print_length_scale = report_state.print_length_scale;
inline auto& print_span_width = report_state.print_span_width;
inline auto& print_point_row_step = report_state.print_point_row_step;
inline auto& print_trap_row_step = report_state.print_trap_row_step;
inline auto& print_uniform_row_step = report_state.print_uniform_row_step;
inline auto& print_load_height = report_state.print_load_height;
inline auto& print_point_arrow_length = report_state.print_point_arrow_length;
inline auto& print_moment_radius = report_state.print_moment_radius;
inline auto& print_line_load_head = report_state.print_line_load_head;
inline auto& print_point_head = report_state.print_point_head;
inline auto& print_moment_head = report_state.print_moment_head;
inline auto& load_table_width_uniform = report_state.load_table_width_uniform;
inline auto& load_table_width_trap = report_state.load_table_width_trap;
inline auto& load_table_width_moment = report_state.load_table_width_moment;
