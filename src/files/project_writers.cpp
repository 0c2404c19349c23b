// The two writers of the project record: the model copied into a Project_record, the model part and the
// steel part each by its own procedure.
#include "files/project_writers.h"

#include <cmath>
#include <limits>

#include "files/section_slots.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "platform/windows.h"

namespace {
constexpr size_t code_length = 3;
constexpr size_t design_situation_length = 4;

int16_t flag(bool on)
{
    return on ? -1 : 0;
}

// Spans 1..span_count.
int spans_written()
{
    Zolm_check(span_count >= 0 && span_count <= max_spans, "the span count fits the per-span arrays");
    return span_count;
}

// Rows 1..count of a load list that holds at most `capacity` loads.
int rows_written(int16_t count, int capacity)
{
    Zolm_check(count >= 0 && count <= capacity, "a load count fits its list");
    return count;
}

// G and Q1: load j in row j, its span number as a single in column 0, its values in the columns after.
template <size_t Rows, size_t Cols>
void g_q1_rows(Record_table<float, Rows, Cols>& table, int rows, const int16_t* spans,
               const std::array<const float*, Cols - 1>& values)
{
    for (int j = 1; j <= rows; ++j) {
        table(j, 0) = spans[j];
        for (size_t col = 1; col < Cols; ++col)
            table(j, col) = values[col - 1][j];
    }
}

// Q2: the span numbers as integers in an array of their own, the values from column 0.
template <size_t N, size_t Rows, size_t Cols>
void q2_rows(std::array<int16_t, N>& span_array, Record_table<float, Rows, Cols>& table, int rows,
             const int16_t* spans, const std::array<const float*, Cols>& values)
{
    for (int j = 1; j <= rows; ++j) {
        span_array[j] = spans[j];
        for (size_t col = 0; col < Cols; ++col)
            table(j, col) = values[col][j];
    }
}

// The four lists of G or of Q1 into their tables and counts of the record.
void g_q1_loads(const Case_load_lists& lists, G_q1_uniform_table& uniform, int16_t& n_uniform,
                G_q1_trap_table& trap, int16_t& n_trap, G_q1_concentrated_table& point, int16_t& n_point,
                G_q1_concentrated_table& moment, int16_t& n_moment)
{
    n_uniform = lists.uniform.count;
    g_q1_rows(uniform, rows_written(n_uniform, max_uniform_loads), lists.uniform.span, {lists.uniform.q});
    n_trap = lists.trapezoid.count;
    g_q1_rows(trap, rows_written(n_trap, max_trap_loads), lists.trapezoid.span,
              {lists.trapezoid.q1, lists.trapezoid.q2, lists.trapezoid.x1, lists.trapezoid.x2});
    n_point = lists.point.count;
    g_q1_rows(point, rows_written(n_point, max_point_loads), lists.point.span, {lists.point.p, lists.point.x});
    n_moment = lists.moment.count;
    g_q1_rows(moment, rows_written(n_moment, max_moment_loads), lists.moment.span,
              {lists.moment.m, lists.moment.x});
}

void q2_loads(Project_record& r)
{
    const Case_load_lists& q2 = load_state.q2;
    r.n_load_q2_uniform = q2.uniform.count;
    for (int j = 1; j <= rows_written(q2.uniform.count, max_uniform_loads); ++j) {
        r.load_q2_uniform_span[j] = q2.uniform.span[j];
        r.load_q2_uniform_q[j] = q2.uniform.q[j];
    }
    r.n_load_q2_trap = q2.trapezoid.count;
    q2_rows(r.load_q2_trap_span, r.load_q2_trap, rows_written(q2.trapezoid.count, max_trap_loads),
            q2.trapezoid.span, {q2.trapezoid.q1, q2.trapezoid.q2, q2.trapezoid.x1, q2.trapezoid.x2});
    r.n_load_q2_point = q2.point.count;
    q2_rows(r.load_q2_point_span, r.load_q2_point, rows_written(q2.point.count, max_point_loads), q2.point.span,
            {q2.point.p, q2.point.x});
    r.n_load_q2_moment = q2.moment.count;
    q2_rows(r.load_q2_moment_span, r.load_q2_moment, rows_written(q2.moment.count, max_moment_loads),
            q2.moment.span, {q2.moment.m, q2.moment.x});
}

void design_basis(Project_record& r)
{
    r.annex_code = Fixed_length_text(annex_code, code_length);
    r.load_combination_type = load_combination_type;
    r.design_situation = Fixed_length_text(design_situation, design_situation_length);
    r.psi0_index_q1 = psi0_index_q1;
    r.psi0_index_q2 = psi0_index_q2;
    // All four classes, whatever the annex: a file keeps the class of every annex.
    r.safety_class_swe = safety_class_swe;
    r.reliability_class_nor = reliability_class_nor;
    r.safety_class_fin = safety_class_fin;
    r.safety_class_den = safety_class_den;
    r.self_weight_on = flag(self_weight_on);
    r.load_factor_g_sls = load_factor_g_sls;
    r.load_factor_g_610a = load_factor_g_610a;
    r.load_factor_g_610b = load_factor_g_610b;
    r.load_factor_q1_sls = load_factor_q1_sls;
    r.load_factor_q1_610a = load_factor_q1_610a;
    r.load_factor_q1_610b = load_factor_q1_610b;
    r.load_factor_q2_sls = load_factor_q2_sls;
    r.load_factor_q2_610a = load_factor_q2_610a;
    r.load_factor_q2_610b = load_factor_q2_610b;
    r.user_factor_g_sls_a = user_factor_g_sls_a;
    r.user_factor_g_sls_b = user_factor_g_sls_b;
    r.user_factor_g_uls_a = user_factor_g_uls_a;
    r.user_factor_g_uls_b = user_factor_g_uls_b;
    r.user_factor_q1_sls_a = user_factor_q1_sls_a;
    r.user_factor_q1_sls_b = user_factor_q1_sls_b;
    r.user_factor_q1_uls_a = user_factor_q1_uls_a;
    r.user_factor_q1_uls_b = user_factor_q1_uls_b;
    r.user_factor_q2_sls_a = user_factor_q2_sls_a;
    r.user_factor_q2_sls_b = user_factor_q2_sls_b;
    r.user_factor_q2_uls_a = user_factor_q2_uls_a;
    r.user_factor_q2_uls_b = user_factor_q2_uls_b;
}

void steel_and_options(Project_record& r)
{
    r.steel_grade_index = steel_grade_index;
    r.steel_fy = steel_fy;
    r.option_elastic_design = option_elastic_design;
    r.ltb_check_off = flag(ltb_check_off);
    r.section_closed = flag(section_closed);
    r.load_level_option = load_level_option;
    r.load_level_z = load_level_z;
    r.option_no_flange_buckling = option_no_flange_buckling;
    r.option_no_web_buckling = option_no_web_buckling;
    // The model part holds the annex in the same field; the steel part writes it as well.
    r.annex_code = Fixed_length_text(annex_code, code_length);
    r.eta_user = eta_user;
    r.gamma_m0_user = gamma_m0_user;
    r.gamma_m1_user = gamma_m1_user;
}

void span_buckling_input(Project_record& r, int s)
{
    r.bot_flange_restrained[s] = bot_flange_restrained[s];
    r.top_flange_restrained[s] = top_flange_restrained[s];
    r.span_cantilever_mark[s] = span_cantilever_mark[s];
    r.ltb_k_option_bot[s] = ltb_k_option_bot[s];
    r.ltb_k_option_top[s] = ltb_k_option_top[s];
    r.ltb_k_top[s] = ltb_k_top[s];
    r.ltb_k_bot[s] = ltb_k_bot[s];
    r.ltb_restraints_bot[s] = ltb_restraints_bot[s];
    r.ltb_restraints_top[s] = ltb_restraints_top[s];
    r.c_manual_on[s] = flag(c_manual_on[s]);
    r.c_typed_bot[s] = flag(c_typed_bot[s]);
    r.c_typed_top[s] = flag(c_typed_top[s]);
    if (!c_manual_on[s])
        return;
    // C3 goes with the mono-symmetry term of Mcr, which only the singly symmetric I has.
    const bool with_c3 = section_type == section_mono_i;
    if (c_typed_bot[s]) {
        r.c1_manual_bot[s] = c1_manual_bot[s];
        r.c2_manual_bot[s] = c2_manual_bot[s];
        if (with_c3)
            r.c3_manual_bot[s] = c3_manual_bot[s];
    }
    if (c_typed_top[s]) {
        r.c1_manual_top[s] = c1_manual_top[s];
        r.c2_manual_top[s] = c2_manual_top[s];
        if (with_c3)
            r.c3_manual_top[s] = c3_manual_top[s];
    }
}

void section(Project_record& r)
{
    r.section_type = section_type;
    if (const Section_slots* slots = Section_slots_of(section_type)) {
        for (size_t k = 0; k < slots->selection.size(); ++k)
            if (slots->selection[k].value)
                r.selection_slot.at(slots->first_selection_slot - 1 + k) = *slots->selection[k].value;
        for (size_t k = 0; k < slots->dimensions.size(); ++k)
            if (slots->dimensions[k])
                r.dimension_slot.at(k) = *slots->dimensions[k];
    }
    if (section_type == section_tube)
        r.tube_hot_finished = tube_hot_finished;
    if (section_type == section_general) {
        // A name read from a file's zero bytes (never set) goes back as zero bytes.
        r.general_ident =
            general_ident.empty() ? general_ident : Fixed_length_text(general_ident, general_ident_length);
        r.general_class_option = general_class_option;
    }
    // Every section type: the options of the rectangular tubes and the hat-shaped boxes.
    r.rhs_upright = rhs_upright;
    r.hsq_flange_load_option = hsq_flange_load_option;
    r.hsq_load_share_pct = hsq_load_share_pct;
    // Save keeps the weld option as Save As does, so that a saved box opens with the user's choice.
    if (section_type == section_welded_box)
        r.box_weld_option = static_cast<float>(box_weld_option);
}

// E is kept as entered, a double; one beyond the range of a single cannot be stored.
bool e_storable()
{
    return std::isfinite(steel_e_input) && std::fabs(steel_e_input) <= std::numeric_limits<float>::max();
}
}

bool Write_project_model_part(Project_record& r, Save_command command)
{
    const auto failed = [command] {
        Show_message(command == Save_command::save ? "Error occurred trying to Use Save_bjelk  , please retry."
                                                   : "Error occurred trying to Use SaveAs_bjelk  , please retry.",
                     "", Msg_icon::warning);
        return false;
    };
    // Once the main window is unloaded the program is ending. Asking for it would load a fresh one whose boxes
    // hold their design texts, and the file would take those for the project's name and identification.
    if (!Window_loaded(main_window_name))
        return failed();
    Form& main = Main_form();
    project_name = Fixed_length_text_of_box(main.text("txtprosjekt"), project_name, project_text_length);
    identification = Fixed_length_text_of_box(main.text("txtid"), identification, project_text_length);
    r.project_name = project_name;
    r.identification = identification;
    r.language_code = Fixed_length_text(language_code, code_length);
    r.span_count = span_count;
    for (int s = 1; s <= spans_written(); ++s)
        r.span_length[s] = span_length[s];
    // Interior supports are always simple.
    const std::string simple_support = "R";
    Zolm_check(n_nodes <= max_nodes, "the node count fits the per-node arrays");
    if (span_count >= 2)
        for (int node = 2; node <= n_nodes - 1; ++node)
            node_support_code[node] = simple_support;
    r.start_support_code = start_support_code;
    r.end_support_code = end_support_code;
    design_basis(r);
    g_q1_loads(load_state.g, r.load_g_uniform, r.n_load_g_uniform, r.load_g_trap, r.n_load_g_trap, r.load_g_point,
               r.n_load_g_point, r.load_g_moment, r.n_load_g_moment);
    g_q1_loads(load_state.q1, r.load_q1_uniform, r.n_load_q1_uniform, r.load_q1_trap, r.n_load_q1_trap,
               r.load_q1_point, r.n_load_q1_point, r.load_q1_moment, r.n_load_q1_moment);
    q2_loads(r);
    if (Project_part_singles_finite(r, Project_part::model))
        return true;
    return failed();
}

bool Write_project_steel_part(Project_record& r, Save_command command)
{
    steel_and_options(r);
    if (e_storable())
        r.steel_e_input = static_cast<float>(steel_e_input);
    for (int s = 1; s <= spans_written(); ++s)
        span_buckling_input(r, s);
    r.ltb_max_abs_moment = flag(ltb_max_abs_moment);
    for (int s = 1; s <= spans_written(); ++s) {
        r.web_stiffener_spacing[s] = web_stiffener_spacing[s];
        r.end_stiffener_type[s] = end_stiffener_type[s];
        r.web_stiffener_flag[s] = web_stiffener_flag[s];
    }
    section(r);
    if (e_storable() && Project_part_singles_finite(r, Project_part::steel))
        return true;
    // Save As reports the failure of its steel part itself.
    if (command == Save_command::save)
        Show_message("Error occurred during save_EC3 , please retry.", "", Msg_icon::warning);
    return false;
}
