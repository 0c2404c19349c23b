// The steel half of opening a project, in the order the program has always taken it.
#include "files/project_steel_reader.h"

#include <string>

#include "app/main_window_captions.h"
#include "app/main_window_steel_commands.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "files/section_slots.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
constexpr int load_level_pictures = 4;  // Pic_loadlevel1 .. Pic_loadlevel4, one per load-level option
constexpr int16_t centroid_level = 2;

bool on(int16_t flag)
{
    return flag != 0;
}

// The stored index is a row of the material table of the program that wrote the file. Kept when this
// table's grade there has the stored fy in one of its two thickness columns, or is the user-defined grade;
// otherwise the user-defined grade with the stored fy. Without a table nothing can be compared.
int16_t grade_with_stored_fy(int16_t index, float fy)
{
    if (steel_grade_last < 0 || index == steel_grade_last)
        return index;
    const bool tabled = index >= 0 && index < steel_grade_last &&
                        (steel_fy_table[index][1] == fy || steel_fy_table[index][2] == fy);
    return tabled ? index : steel_grade_last;
}

void design_options(Form& main, const Project_record& r)
{
    steel_grade_index = grade_with_stored_fy(r.steel_grade_index, r.steel_fy);
    steel_fy = r.steel_fy;
    option_elastic_design = r.option_elastic_design;
    ltb_check_off = on(r.ltb_check_off);
    section_closed = on(r.section_closed);
    load_level_option = r.load_level_option;
    load_level_z = r.load_level_z;
    option_no_flange_buckling = r.option_no_flange_buckling;
    main.set_value("CheckFlangebuck", option_no_flange_buckling == -1 ? 1 : 0);
    option_no_web_buckling = r.option_no_web_buckling;
    main.set_value("CheckWebbuck", option_no_web_buckling == -1 ? 1 : 0);
    annex_code = r.annex_code;
    eta_user = r.eta_user;
    gamma_m0_user = r.gamma_m0_user;
    gamma_m1_user = r.gamma_m1_user;
    steel_e_input = r.steel_e_input;
}

std::string level_picture(int option)
{
    return "Pic_loadlevel" + std::to_string(option);
}

// The buckling frames, the design-moment label, the load-level picture and z, from the record's switch.
void buckling_summary(Form& main, const Project_record& r)
{
    if (ltb_check_off) {
        main.set_value("Check_vipping", 0);
        main.set_enabled("Fra_external_moment", true);
        // The "N/A" labels in place of the moment labels, pictures and z; cmd_lat_buck disabled.
        Show_lateral_buckling_off(main);
        if (section_closed) {
            main.set_enabled("Fra_lat_tor", false);
            main.set_enabled("Check_vipping", false);
        }
    } else {
        main.set_enabled("Fra_external_moment", true);
        main.set_enabled("Fra_lat_tor", true);
        ltb_max_abs_moment = on(r.ltb_max_abs_moment);
        main.set_visible("lbl_maks_moment_0", ltb_max_abs_moment);
        main.set_visible("lbl_maks_moment_1", !ltb_max_abs_moment);
        main.set_enabled("cmd_lat_buck", true);
        main.set_value("Check_vipping", 1);
        main.set_enabled("Check_vipping", true);
    }
    // The general section has no dimensions to place a load on: its load acts at the centroid.
    if (r.section_type == section_general)
        load_level_option = centroid_level;
    else
        main.set_enabled("cbuttsupport", true);
    if (!ltb_check_off) {
        if (load_level_option >= 1 && load_level_option <= load_level_pictures)
            for (int option = 1; option <= load_level_pictures; ++option)
                main.set_visible(level_picture(option), option == load_level_option);
        for (const char* not_applicable : {"lbl_m_acc_na", "lbl_ext_mom_na", "Lbl_load_level_na"})
            main.set_visible(not_applicable, false);
        main.set_visible("Lbl_zdist", true);
        main.set_text("Lbl_zdist_val", Format_number(load_level_z, "0"));
    }
}

void span_buckling_input(const Project_record& r, int s)
{
    bot_flange_restrained[s] = r.bot_flange_restrained[s];
    top_flange_restrained[s] = r.top_flange_restrained[s];
    span_cantilever_mark[s] = r.span_cantilever_mark[s];
    c_manual_on[s] = on(r.c_manual_on[s]);
    c_typed_bot[s] = on(r.c_typed_bot[s]);
    c_typed_top[s] = on(r.c_typed_top[s]);
    const auto take = [&r, s](bool top_flange, int factor, float (&model)[max_spans + 1], const Span_singles& stored) {
        if (Typed_c_factor_read(r, s, top_flange, factor))
            model[s] = stored[s];
    };
    take(false, 1, c1_manual_bot, r.c1_manual_bot);
    take(false, 2, c2_manual_bot, r.c2_manual_bot);
    take(false, 3, c3_manual_bot, r.c3_manual_bot);
    take(true, 1, c1_manual_top, r.c1_manual_top);
    take(true, 2, c2_manual_top, r.c2_manual_top);
    take(true, 3, c3_manual_top, r.c3_manual_top);
    ltb_k_option_top[s] = r.ltb_k_option_top[s];
    ltb_k_option_bot[s] = r.ltb_k_option_bot[s];
    ltb_k_top[s] = r.ltb_k_top[s];
    ltb_k_bot[s] = r.ltb_k_bot[s];
}

void span_stiffeners(const Project_record& r, int s)
{
    web_stiffener_spacing[s] = r.web_stiffener_spacing[s];
    ltb_restraints_bot[s] = r.ltb_restraints_bot[s];
    ltb_restraints_top[s] = r.ltb_restraints_top[s];
    end_stiffener_type[s] = r.end_stiffener_type[s];
    web_stiffener_flag[s] = r.web_stiffener_flag[s];
}

// The moduli and class option of a general section stand in files of its present layout only.
bool general_moduli_stored(const Project_record& r)
{
    const size_t wely = general_moduli_first_slot_index;
    return (r.general_class_option == 1 || r.general_class_option == 3) && r.dimension_slot[wely] > 0 &&
           r.dimension_slot[wely + 1] > 0;
}

void family_input(const Project_record& r)
{
    const Section_slots* slots = Section_slots_of(section_type);
    Zolm_check(slots != nullptr, "a checked record's section type is a family");
    for (size_t k = 0; k < slots->selection.size(); ++k)
        if (int16_t* value = slots->selection[k].value)
            *value = r.selection_slot.at(slots->first_selection_slot - 1 + k);
    for (size_t k = 0; k < r.dimension_slot.size(); ++k)
        if (float* value = Dimension_slot_read(r, k))
            *value = r.dimension_slot[k];
    const bool general = section_type == section_general;
    const bool moduli = general && general_moduli_stored(r);
    if (moduli)
        general_class_option = r.general_class_option;
    if (general)
        general_ident = r.general_ident;
    if (section_type == section_tube)
        tube_hot_finished = r.tube_hot_finished;
    if (section_type == section_welded_box)
        box_weld_option = r.box_weld_option == 1.0f ? 1 : 0;
}

void section(Form& main, const Project_record& r)
{
    section_type = r.section_type;
    family_input(r);
    if (section_type == section_british_j || section_type == section_british_c) {
        // section_closed keeps the record's value.
        main.set_enabled("Check_vipping", true);
        main.set_enabled("Fra_lat_tor", true);
    } else if (Is_closed_section(section_type)) {
        section_closed = true;
        main.set_enabled("Check_vipping", false);
        main.set_value("Check_vipping", 0);
        main.set_enabled("cmd_lat_buck", false);
    } else {
        section_closed = false;
        main.set_enabled("Check_vipping", true);
        main.set_enabled("Fra_lat_tor", true);
    }
    rhs_upright = r.rhs_upright;
    hsq_flange_load_option = r.hsq_flange_load_option;
    hsq_load_share_pct = r.hsq_load_share_pct;
}

// The grade list shows the grade (none when it is past the list); fy is typed only for the user-defined
// grade.
void grade_and_fy(Form& main)
{
    const bool listed = steel_grade_index >= 0 && steel_grade_index <= steel_grade_last;
    main.set_list_index("cbofyk", listed ? steel_grade_index : -1);
    main.set_text("ifyk", Format_number(steel_fy, "#00"));
    Enable_fyk_for_grade_in_force(main);
    if (option_elastic_design == -1)
        main.set_value("CheckElastic", 1);
    else if (option_elastic_design == 0)
        main.set_value("CheckElastic", 0);
}
}

bool Typed_c_factor_read(const Project_record& r, int s, bool top_flange, int factor)
{
    // The factors stand in the file only where they were typed, C3 for the singly symmetric I alone.
    const int16_t typed = top_flange ? r.c_typed_top[s] : r.c_typed_bot[s];
    return r.c_manual_on[s] == -1 && typed == -1 && (factor < 3 || r.section_type == section_mono_i);
}

float* Dimension_slot_read(const Project_record& r, size_t k)
{
    const Section_slots* slots = Section_slots_of(r.section_type);
    if (!slots || k >= slots->dimensions.size())
        return nullptr;
    const bool moduli = k >= general_moduli_first_slot_index;
    if (r.section_type == section_general && moduli && !general_moduli_stored(r))
        return nullptr;
    return slots->dimensions[k];
}

void Read_project_steel_part(const Project_record& r)
{
    Zolm_check(span_count >= 1 && span_count <= max_spans, "the model part has set 1 to 5 spans");
    Form& main = Main_form();
    const Handler_block block(main);
    if (language_code == "Eng")
        Set_captions_main_steel_eng();
    else if (language_code == "Nor")
        Set_captions_main_steel_nor();
    design_options(main, r);
    buckling_summary(main, r);
    for (int s = 1; s <= span_count; ++s)
        span_buckling_input(r, s);
    for (int s = 1; s <= span_count; ++s)
        span_stiffeners(r, s);
    section(main, r);
    grade_and_fy(main);
    Redraw_buckling_sketch(buck_sketch_standard_y0);
}
