// The model half of opening a project, in the order the program has always taken it.
#include "files/project_model_reader.h"

#include <string>

#include "analysis/calc_points.h"
#include "app/main_window_captions.h"
#include "diagrams/beam_sketch.h"
#include "files/record_loads.h"
#include "input/beam_changes.h"
#include "input/load_case_reading.h"
#include "input/load_clearing.h"
#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "input/opened_load_values.h"
#include "input/support_placement.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/record_codec.h"
#include "platform/windows.h"

namespace {
constexpr int16_t analysis_divisions = 50;
constexpr int16_t table_divisions = 10;

constexpr Load_kind load_kinds[] = {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment};
constexpr Load_case load_cases[] = {Load_case::g, Load_case::q1, Load_case::q2};

// The lengths of spans 1..span_count; a length not above 0 stops every pass until it is typed again.
void spans(Form& main, const Project_record& r)
{
    span_count = r.span_count;
    main.set_value(Control_name("Optfelt", span_count - 1), -1);
    n_nodes = static_cast<int16_t>(span_count + 1);
    n_supported_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= span_count; ++s)
        span_length[s] = r.span_length[s];
    Reset_span_length_boxes(span_count);
    for (int s = 1; s <= span_count; ++s)
        if (!(span_length[s] > 0))
            span_input_error = true;
    Make_calc_points(n_calc_points, analysis_divisions, calc_point_x);
    Make_calc_points(n_points_aux, analysis_divisions, points_aux_x);
    Make_calc_points(n_table_points, table_divisions, table_point_x);
}

// Restrained freedoms: none at a free end, the deflection at a simple support, deflection and rotation at
// a fixed end; every interior node is a simple support.
int restrained_freedoms(const std::string& code)
{
    return code == "I" ? 2 : code == "R" ? 1 : 0;
}

void supports(const Project_record& r)
{
    start_support_code = r.start_support_code;
    node_support_code[1] = start_support_code;
    end_support_code = r.end_support_code;
    node_support_code[n_nodes] = end_support_code;
    const std::string simple_support = "R";
    for (int node = 2; node <= n_nodes - 1; ++node)
        node_support_code[node] = simple_support;
    const int freedoms =
        restrained_freedoms(start_support_code) + restrained_freedoms(end_support_code) + (n_nodes - 2);
    // Two restrained freedoms hold the beam.
    support_error = freedoms < 2;
}

void beam_sketch(Form& main)
{
    Set_equal_span_widths(sketch_span_margin);
    Place_support_buttons(sketch_span_margin, support_button_top);
    Place_support_type_lists(static_cast<float>(main.width("Frafelt")));
    Redraw_beam_sketch();
}

void design_basis(Form& main, const Project_record& r)
{
    annex_code = r.annex_code;
    design_situation = r.design_situation;
    main.set_value(design_situation == "610a" ? "Opt_610a" : "Opt_610b", -1);
    load_combination_type = r.load_combination_type;
    main.set_value(load_combination_type == 1 ? "Opt_loadcomb1" : "Opt_loadcomb2", -1);
    psi0_index_q1 = r.psi0_index_q1;
    psi0_index_q2 = r.psi0_index_q2;
    // Only the record's own annex brings its class; the others come from the defaults or the setup dialog.
    if (annex_code == "Swe")
        safety_class_swe = r.safety_class_swe;
    else if (annex_code == "Nor")
        reliability_class_nor = r.reliability_class_nor;
    else if (annex_code == "Den")
        safety_class_den = r.safety_class_den;
    else if (annex_code == "Fin")
        safety_class_fin = r.safety_class_fin;
}

void load_factors(const Project_record& r)
{
    load_factor_g_sls = r.load_factor_g_sls;
    load_factor_g_610a = r.load_factor_g_610a;
    load_factor_g_610b = r.load_factor_g_610b;
    load_factor_q1_sls = r.load_factor_q1_sls;
    load_factor_q1_610a = r.load_factor_q1_610a;
    load_factor_q1_610b = r.load_factor_q1_610b;
    load_factor_q2_sls = r.load_factor_q2_sls;
    load_factor_q2_610a = r.load_factor_q2_610a;
    load_factor_q2_610b = r.load_factor_q2_610b;
    user_factor_g_sls_a = r.user_factor_g_sls_a;
    user_factor_g_sls_b = r.user_factor_g_sls_b;
    user_factor_g_uls_a = r.user_factor_g_uls_a;
    user_factor_g_uls_b = r.user_factor_g_uls_b;
    user_factor_q1_sls_a = r.user_factor_q1_sls_a;
    user_factor_q1_sls_b = r.user_factor_q1_sls_b;
    user_factor_q1_uls_a = r.user_factor_q1_uls_a;
    user_factor_q1_uls_b = r.user_factor_q1_uls_b;
    user_factor_q2_sls_a = r.user_factor_q2_sls_a;
    user_factor_q2_sls_b = r.user_factor_q2_sls_b;
    user_factor_q2_uls_a = r.user_factor_q2_uls_a;
    user_factor_q2_uls_b = r.user_factor_q2_uls_b;
}

// The loads of one grid into its dialog's rows (load j in row j - 1) and its lists (row j).
void load_rows(const Project_record& r, Load_case load_case, Load_kind kind)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const Record_load_rows rows = Record_load_rows_of(r, load_case, kind);
    Zolm_check(rows.count == rows.rows, "a checked record's load count fits its grid");
    Form& dialog = Load_form(load_case);
    *grid.count = rows.count;
    // Each field is remembered with the file's value, which Save writes back while the field shows it.
    const auto show = [&](const std::string& field, const std::string& shown, float value) {
        dialog.set_text(field, shown);
        Remember_opened_load_value(load_case, field, shown, value);
    };
    for (int j = 1; j <= rows.rows; ++j) {
        const auto span = static_cast<int16_t>(Record_span_number(rows.span[j]));
        grid.span_list[j] = span;
        show(grid.span_field(j - 1), Format_number(span, "0"), rows.span[j]);
        for (size_t column = 0; column < grid.value_columns.size(); ++column) {
            const float value = rows.value[j][column];
            grid.value_lists[column][j] = value;
            show(grid.value_field(static_cast<int>(column), j - 1), Format_number(value, "0.00"), value);
        }
    }
}

bool any_load_counted()
{
    for (Load_case load_case : load_cases)
        for (Load_kind kind : load_kinds)
            if (*Load_grid_of(load_case, kind).count > 0)
                return true;
    return false;
}

bool q1_loaded()
{
    for (Load_kind kind : load_kinds)
        if (*Load_grid_of(Load_case::q1, kind).count > 0)
            return true;
    return false;
}

void loads(Form& main, const Project_record& r)
{
    // Each dialog forgets the values the previous Open read into it.
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    self_weight_on = r.self_weight_on != 0;
    main.set_value("Check_profilvekt", r.self_weight_on == -1 ? 1 : 0);
    load_factors(r);
    for (Load_case load_case : load_cases)
        for (Load_kind kind : load_kinds)
            load_rows(r, load_case, kind);
    // Nothing to analyse: the pass that follows stops at its input check (message 500) instead of running
    // on no load at all.
    if (!any_load_counted() && !self_weight_on) {
        load_input_error = true;
        no_loads = true;
    } else {
        load_input_error = false;
        no_loads = false;
        Read_all_load_cases();
    }
    main.set_enabled("Cmdegenlast", true);
    main.set_enabled("Cmdnyttelast", true);
}

// Judged on the Q1 loads as the reading left them; the record's combination type stands again where the
// reading forced type 1.
void combination_options(Form& main, const Project_record& r)
{
    if (!q1_loaded()) {
        main.set_enabled("Opt_loadcomb1", false);
        main.set_enabled("Opt_loadcomb2", false);
        main.set_enabled("Cmd_loadcomb2", false);
        return;
    }
    load_combination_type = r.load_combination_type;
    main.set_value(load_combination_type == 1 ? "Opt_loadcomb1" : "Opt_loadcomb2", -1);
    Enable_combination_options();
}
}

void Read_project_model_part(const Project_record& r)
{
    Zolm_check(r.span_count >= 1 && r.span_count <= max_spans, "a checked record has 1 to 5 spans");
    Form& main = Main_form();
    const Handler_block main_block(main);
    const Handler_block g_block(Load_form(Load_case::g));
    const Handler_block q1_block(Load_form(Load_case::q1));
    const Handler_block q2_block(Load_form(Load_case::q2));
    busy = true;

    project_name = r.project_name;
    identification = r.identification;
    // The boxes show the texts without the blanks that pad them in the file, so that a key typed at either
    // end enters; saved unchanged, they go back to the file as they came.
    main.set_text("txtprosjekt", Without_padding(project_name));
    main.set_text("txtid", Without_padding(identification));
    language_code = r.language_code;
    if (language_code == "Eng")
        Set_captions_main_beam_eng();
    else if (language_code == "Nor")
        Set_captions_main_beam_nor();

    spans(main, r);
    supports(r);
    beam_sketch(main);
    design_basis(main, r);
    loads(main, r);
    combination_options(main, r);
}
