// The new-project defaults of the beam and of the steel part.
#include "app/new_project_defaults.h"

#include "analysis/calc_points.h"
#include "app/beam_layout.h"
#include "app/main_window_captions.h"
#include "app/main_window_steel_commands.h"
#include "diagrams/beam_sketch.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "dialogs/sections/rolled_family_display.h"
#include "input/load_clearing.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/config_folder.h"
#include "platform/data_folder.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"

namespace {
constexpr int16_t new_span_count = 2;
constexpr float new_span_length = 5.0f;  // m
constexpr float new_load_g = 2.0f;       // kN/m on every span
constexpr float new_load_q1 = 4.0f;      // kN/m on every span

std::string padded(std::string text, size_t length)
{
    text.resize(length, ' ');
    return text;
}

void project_texts(Form& main)
{
    struct Texts {
        const char *language, *file, *project, *identification;
    };
    static const Texts texts[] = {{"Eng", "New File", "Project 1", "Beam 1"},
                                  {"Nor", "New file", "Prosjekt 1", "Bjelk 1"}};
    for (const Texts& t : texts)
        if (language_code == t.language) {
            file_name = t.file;
            main.set_text("txtprosjekt", t.project);
            project_name = padded(t.project, project_text_length);
            main.set_text("txtid", t.identification);
            identification = padded(t.identification, project_text_length);
        }
}

void span_fields(Form& main)
{
    for (int i = 0; i < max_spans; ++i) {
        const std::string field = Control_name("Txtfelt", i);
        main.set_enabled(field, true);
        main.set_text(field, "");
        main.set_visible(field, i < span_count);
    }
    for (int s = 1; s <= span_count; ++s)
        main.set_text(Control_name("Txtfelt", s - 1), Format_number(span_length[s], "0.000"));
}

void supports_and_points(Form& main)
{
    n_nodes = static_cast<int16_t>(span_count + 1);
    n_supported_nodes = n_nodes;
    Set_equal_span_widths(3.0f);
    Init_support_buttons(3.0f, 30.0f);
    Init_support_lists(static_cast<float>(main.width("Frafelt")));
    for (int i = 1; i <= n_supported_nodes; ++i)
        node_support_code[i] = "R";
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_points_aux, 50, points_aux_x);
    Make_calc_points(n_table_points, 10, table_point_x);
    start_support_code = "R";
    end_support_code = "R";
    node_support_code[1] = start_support_code;
    node_support_code[n_nodes] = end_support_code;
    support_error = false;
}

// One uniform load of `q` kN/m on every span, in the dialog's rows (the master copy) and in its lists.
void uniform_load_on_every_span(Load_case load_case, float q)
{
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::uniform);
    Form& dialog = Window(Load_dialog_of(load_case).window_name);
    for (int16_t s = 1; s <= span_count; ++s) {
        grid.span_list[s] = s;
        grid.value_lists[0][s] = q;
        dialog.set_text(grid.span_field(s - 1), Format_number(s, "0"));
        dialog.set_text(grid.value_field(0, s - 1), Format_number(q, "0.00"));
    }
}

void loads(Form& main)
{
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    uniform_load_on_every_span(Load_case::g, new_load_g);
    uniform_load_on_every_span(Load_case::q1, new_load_q1);
    load_input_error = false;
    main.picture("Picegenlast").clear();
    main.picture("Picnyttelast").clear();
    trapezoid_overlap = false;
    uniform_duplicate = false;
    main.set_enabled("Cmdegenlast", true);
    main.set_enabled("Cmdnyttelast", true);
}

void lateral_buckling_off(Form& main)
{
    main.set_value("Check_vipping", 0);
    section_closed = false;
    ltb_max_abs_moment = false;
    Show_lateral_buckling_off(main);
}

// Spans the new project does not have get no settings: a new span takes its defaults when the span count
// grows.
void span_settings()
{
    for (int s = 1; s <= max_spans; ++s) {
        const bool exists = s <= span_count;
        end_stiffener_type[s] = 0;
        web_stiffener_flag[s] = 0;
        web_stiffener_spacing[s] = exists ? span_length[s] * 1000.0f : 0.0f;  // m to mm
        // Option 2 is k = 1.0.
        ltb_k_option_top[s] = exists ? 2 : 0;
        ltb_k_option_bot[s] = exists ? 2 : 0;
        ltb_k_top[s] = exists ? 1.0f : 0.0f;
        ltb_k_bot[s] = exists ? 1.0f : 0.0f;
        ltb_restraints_top[s] = 0;
        ltb_restraints_bot[s] = 0;
        top_flange_restrained[s] = 0;
        bot_flange_restrained[s] = 0;
        span_cantilever_mark[s] = "";
    }
}

void valid_diagram_row(Form& main)
{
    // Element k stands for span k + 1; element 0 keeps its state.
    for (int k = 1; k <= 4; ++k) {
        main.set_visible(Control_name("Lbl_span_no", k), k < span_count);
        main.set_visible(Control_name("Lbl_ok", k), k < span_count);
    }
}

void family_rows()
{
    row_hea = 5;  // HEA 200
    row_heb = 0;
    row_hem = 0;
    row_ipe = 10;
    row_upe = 10;
    row_unp = 10;
    row_inp = 11;
    row_shs = 50;
    row_rhs = 50;
    row_cfshs = 50;
    row_cfrhs = 50;
    row_ub = 10;
    row_uc = 10;
    row_ubp = 10;
    row_j = 10;
    row_pfc = 10;
    row_ch = 10;
}

// mm, mm2, mm3, mm4, mm6.
void welded_tube_and_general_dimensions()
{
    welded_i_h = 600; welded_i_b = 300; welded_i_tw = 12; welded_i_tf = 20;
    mono_i_h = 600; mono_i_b1 = 200; mono_i_b2 = 400; mono_i_tw = 12; mono_i_tf1 = 20; mono_i_tf2 = 20;
    box_h = 600; box_b = 600; box_a = 50; box_tw = 10; box_tf = 20;
    hsq_h = 300; hsq_b1 = 300; hsq_b2 = 540; hsq_c = 5; hsq_tw = 6; hsq_tf1 = 25; hsq_tf2 = 15;
    hsq_load_share_pct = 50;
    hsq2_h = 285; hsq2_b1 = 300; hsq2_b2 = 430; hsq2_c = 5; hsq2_tw = 6; hsq2_tf1 = 25; hsq2_tf2 = 15;
    box2_h = 600; box2_b1 = 600; box2_b2 = 600; box2_c = 25; box2_tw = 10; box2_tf1 = 20; box2_tf2 = 20;
    tube_d = 300; tube_t = 10;
    general_ident = "General";
    general_t = 25;
    general_a = 11000; general_az = 3000; general_ay = 8000;
    general_it = 8.0e6f; general_iy = 1.826e8f; general_iz = 6.3e7f; general_iw = 1.2e12f;
    general_wely = 1.3e6f; general_wply = 1.65e6f;
    general_class_option = 1;
}

void steel_grade_list(Form& main)
{
    // A grade index beyond the table read (a defaults file of a longer table) selects no grade; the yield
    // strength saved with the defaults stays in use and shows in the fy field.
    const bool listed = steel_grade_index >= 0 && steel_grade_index <= steel_grade_last;
    main.set_list_index("cbofyk", listed ? steel_grade_index : -1);
}
}

void New_project_beam_defaults()
{
    Form& main = Main_form();
    project_texts(main);
    if (language_code == "Eng")
        Set_captions_main_beam_eng();
    else if (language_code == "Nor")
        Set_captions_main_beam_nor();
    main.set_caption(caption_title + "  :  " + file_name);

    span_count = new_span_count;
    main.set_value(Control_name("Optfelt", span_count - 1), -1);
    for (int s = 1; s <= span_count; ++s)
        span_length[s] = new_span_length;
    span_fields(main);
    supports_and_points(main);
    Redraw_beam_sketch();

    main.set_value("Opt_610a", -1);
    design_situation = "610a";
    loads(main);
    load_combination_type = 1;
    main.set_value("Opt_loadcomb1", -1);
}

std::vector<std::string> New_project_steel_defaults()
{
    Form& main = Main_form();
    if (language_code == "Eng")
        Set_captions_main_steel_eng();
    else if (language_code == "Nor")
        Set_captions_main_steel_nor();
    main.picture("Picbuck").clear();

    section_type = section_hea;
    section_series_name = "HEA";
    rhs_upright = 1;
    tube_hot_finished = 1;
    // HEA 200 until the first recalculation computes the section.
    sec_iy = static_cast<float>(1.0e7 * 3.692);
    option_elastic_design = 0;
    hsq_flange_load_option = 0;

    lateral_buckling_off(main);
    span_settings();
    valid_diagram_row(main);
    family_rows();
    load_level_option = 1;  // top flange
    steel_density = 7850;   // kg/m3
    welded_tube_and_general_dimensions();
    british_u_subtype = british_ub;
    british_c_subtype = british_pfc;

    Set_program_folder();
    // Project files are the user's: the file dialogs start in the home folder, not among the program data.
    const std::string home = User_home_folder();
    last_folder = home.empty() ? program_folder : home;

    std::vector<std::string> missing_files;
    if (!Read_material_table())
        missing_files.push_back(material_table_file);
    steel_grade_list(main);
    for (const std::string& table : Read_profile_tables())
        missing_files.push_back(table);
    Fill_combo_hea();

    for (int i = 0; i < max_spans; ++i) {
        main.set_visible(Control_name("lblaw", i), false);
        main.set_visible(Control_name("Txtaw", i), false);
    }
    // The grade saved with the defaults may be the user-defined one, whose fy is typed.
    Enable_fyk_for_grade_in_force(main);
    Display_section();

    // The sketch's first drawing: the picture has had no user scale before.
    Set_picture_scale(main.picture("Picbuck"), 0, 100, 100, 0);
    Redraw_buckling_sketch(buck_sketch_standard_y0);
    return missing_files;
}
