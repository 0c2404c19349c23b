// The two writers of the project record: the model copied into a Project_record, the model part and the
// steel part each by its own procedure.
#include "files/project_writers.h"

#include <cmath>
#include <limits>
#include <variant>

#include "files/grid_load_rows.h"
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

// Every load row the grids hold, refused by the last reading or not; false, with the message that names
// the row, when a row holds a text the file cannot keep. Retrying cannot help there: the user must mend
// the row, so the writer's own "please retry" would only mislead.
bool loads(Project_record& r)
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const std::variant<Record_load_rows, Unkept_load_field> rows = Grid_load_rows(load_case, kind);
            if (const auto* unkept = std::get_if<Unkept_load_field>(&rows)) {
                Show_message(Unkept_load_field_text(*unkept), "", Msg_icon::warning);
                return false;
            }
            Put_record_load_rows(r, load_case, kind, std::get<Record_load_rows>(rows));
        }
    return true;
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
    if (!loads(r))
        return false;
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
