// The worst-case project of the benchmark and the tests.
#include "support/worst_case_project.h"

#include <initializer_list>
#include <string>

#include "analysis/calc_points.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "sections/material_table.h"

namespace {
// Spans are numbered 1 to 5 in the model arrays. Each grid row is the span number minus one.
constexpr int spans = 5;
constexpr float span_m = 6.0f;

// Types one grid row as a user would: the span number goes into the row's span field, then the
// values go into value columns 0, 1, … in the order given. Each value is formatted with the
// pattern "0.000".
void type_row(Load_case load_case, Load_kind kind, int row, int span, std::initializer_list<double> values)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Form& dialog = Window(Load_dialog_of(load_case).window_name);
    dialog.set_text(grid.span_field(row), std::to_string(span));
    int column = 0;
    for (double value : values)
        dialog.set_text(grid.value_field(column++, row), Format_number(value, "0.000"));
}

// Loads of one case; `shift` keeps the concentrated loads of the three cases apart, so that every load
// adds its own calculation points.
void type_load_case(Load_case load_case, double q, double shift)
{
    // Uniform and moment loads use rows 0 to 4, one per span. Trapezoid and point loads use rows 0
    // to 9, two per span; span 3, for example, fills rows 4 and 5.
    for (int s = 1; s <= spans; ++s) {
        const int row = s - 1;
        type_row(load_case, Load_kind::uniform, row, s, {q});
        type_row(load_case, Load_kind::trapezoid, 2 * row, s, {q, 2 * q, 0.2, 2.8});
        type_row(load_case, Load_kind::trapezoid, 2 * row + 1, s, {2 * q, q, 3.2, 5.8});
        // Across the three cases the shifts are 0, 0.3 and 0.6. On each span the first point load
        // therefore lies at 1.1, 1.4 and 1.7, and the second at 4.1, 4.4 and 4.7.
        type_row(load_case, Load_kind::point, 2 * row, s, {5 * q, 1.1 + shift});
        type_row(load_case, Load_kind::point, 2 * row + 1, s, {5 * q, 4.1 + shift});
        type_row(load_case, Load_kind::moment, row, s, {q, 2.6 + shift});
    }
    // Row 5 is a sixth moment load on span 1, so each case has six moment rows.
    type_row(load_case, Load_kind::moment, spans, 1, {q, 0.5 + shift});
}
}

// The model and the windows are reset before the decimal mark is set. Detect_decimal_comma runs
// after Set_system_decimal_mark, so it reads the mark just set, before any load is typed.
bool Enter_worst_case_project(char decimal_mark)
{
    model_reset();
    Unload_all_windows();
    Set_system_decimal_mark(decimal_mark);
    Detect_decimal_comma();
    program_folder = ZOLM_BUILD_DATA_DIR;
    // On failure the model stays as reset, and nothing of the project has been entered yet.
    if (!Read_material_table())
        return false;
    steel_grade_index = 2;
    steel_density = 7850;
    annex_code = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;
    steel_e_input = 210000;
    design_situation = "610a";

    span_count = spans;
    // Five spans need six nodes, and each node gets the support code "R".
    n_nodes = spans + 1;
    for (int s = 1; s <= spans; ++s)
        span_length[s] = span_m;
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = "R";
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);

    // Welded singly symmetric I of the new project: h 600, b1 200, b2 400, tw 12, tf1 = tf2 = 20 mm.
    section_type = 22;
    mono_i_h = 600;
    mono_i_b1 = 200;
    mono_i_b2 = 400;
    mono_i_tw = 12;
    mono_i_tf1 = 20;
    mono_i_tf2 = 20;
    // The check is switched on through the main form's control, and the restraint counts per span
    // are then set for spans 1 to 5.
    Main_form().set_value("Check_vipping", 1);
    for (int s = 1; s <= spans; ++s) {
        ltb_restraints_top[s] = 2;
        ltb_restraints_bot[s] = 1;
    }

    // The cases G, Q1 and Q2 get base intensities 2.0, 4.0 and 1.5. The trapezoids and point loads
    // of each case scale from that base; for G the point loads are 10.0.
    type_load_case(Load_case::g, 2.0, 0.0);
    type_load_case(Load_case::q1, 4.0, 0.3);
    type_load_case(Load_case::q2, 1.5, 0.6);
    load_combination_type = 2;
    return true;
}
