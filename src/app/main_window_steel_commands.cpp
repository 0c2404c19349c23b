// Steel, buckling and result commands of the main window.
#include "app/main_window_steel_commands.h"

#include <optional>
#include <string>

#include "analysis/recalculation.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "dialogs/buckling/stiffener_dialog_form.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/invariant.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "sections/steel_strength.h"

namespace {
constexpr int16_t centroid_level = 2;
// An option outside 1 to 4 names no picture, so none is shown for it.
constexpr int load_level_pictures = 4;  // Pic_loadlevel1 .. Pic_loadlevel4, one per load-level option

std::string Load_level_picture(int option)
{
    // Option 3 gives "Pic_loadlevel3".
    return "Pic_loadlevel" + std::to_string(option);
}

// A check box's value as the section-check options hold it.
int16_t Option_of_box(const char* box)
{
    // Value 1 maps to -1 and any other value maps to 0.
    return Main_form().value(box) == 1 ? -1 : 0;
}

void Show_lateral_buckling_on(Form& main)
{
    main.set_visible("lbl_ext_mom_na", false);
    main.set_enabled("Fra_external_moment", true);
    // Exactly one of the two moment labels shows, and ltb_max_abs_moment chooses which.
    main.set_visible("lbl_maks_moment_0", ltb_max_abs_moment);
    main.set_visible("lbl_maks_moment_1", !ltb_max_abs_moment);
    ltb_check_off = false;
    // The general section has no dimensions to place a load on: its load acts at the centroid.
    if (section_type == section_general)
        load_level_option = centroid_level;
    // The other pictures were all hidden while the check was off.
    if (load_level_option >= 1 && load_level_option <= load_level_pictures)
        main.set_visible(Load_level_picture(load_level_option), true);
    main.set_enabled("Fraloadlevel", true);
    main.set_visible("Lbl_zdist", true);
    for (const char* not_applicable : {"lbl_m_acc_na", "lbl_ext_mom_na", "Lbl_load_level_na"})
        main.set_visible(not_applicable, false);
    main.set_enabled("cmd_lat_buck", true);
    // z is shown with no decimals: 150.4 shows "150".
    main.set_text("Lbl_zdist_val", Format_number(load_level_z, "0"));
}

// Restraints belong to the buckling check: with it off they would act unseen once it is on again.
void Forget_lateral_restraints()
{
    // Every span index from 1 to max_spans is cleared, including spans the beam does not have now.
    for (int s = 1; s <= max_spans; ++s) {
        ltb_restraints_bot[s] = 0;
        ltb_restraints_top[s] = 0;
        top_flange_restrained[s] = 0;
        bot_flange_restrained[s] = 0;
    }
}
}

void cbofyk_Click()
{
    if (busy)
        return;
    Form& main = Main_form();
    // A negative row means no grade is selected in the list.
    const int row = main.list_index("cbofyk");
    // Nothing chosen: no grade to take.
    if (row < 0)
        return;
    Take_steel_grade(main, row);
    Recalculate_all();
}

void Take_steel_grade(Form& f, int row)
{
    // The index is stored before Enable_fyk_for_grade_in_force, which compares it with
    // steel_grade_last.
    steel_grade_index = static_cast<int16_t>(row);
    Enable_fyk_for_grade_in_force(f);
    // With steel_grade_last = 5, row 5 enables ifyk and skips the lookup; row 2 disables ifyk and
    // fills it with the table's fy.
    if (row != steel_grade_last) {
        // A plate over the table's thickness has no fy of this grade; the pass finds it and refuses to verify.
        static_cast<void>(Set_steel_strength(steel_grade_index));
        f.set_text("ifyk", Format_general(steel_fy));
    }
}

void Enable_fyk_for_grade_in_force(Form& f)
{
    // A negative steel_grade_last disables ifyk for every grade.
    f.set_enabled("ifyk", steel_grade_last >= 0 && steel_grade_index == steel_grade_last);
}

bool ifyk_LostFocus()
{
    Form& main = Main_form();
    std::string text = main.text("ifyk");
    // If the text is not a number, neither the field's text nor steel_fy changes.
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        Show_type_mismatch(error_type_mismatch);
        return false;
    }
    // The field is reformatted before the range test; on a refusal it is overwritten again with
    // steel_fy.
    main.set_text("ifyk", Format_number(*typed, "#00"));
    // The typed value is tested, not the rounded one shown: 2000.4 shows "2000" and is refused.
    if (!(*typed >= fyk_typed_min && *typed <= fyk_typed_max)) {
        // Any language_code other than "Nor" gets the English text.
        Show_message(language_code == "Nor" ? "fyk  < 50  eller  >  2000 " : "fyk  < 50  or  >  2000 ",
                     "Material data", Msg_icon::none);
        main.set_text("ifyk", Format_number(steel_fy, "#00"));
        return false;
    }
    // steel_fy is reached only for a number in range, and it is set before the pass reads it.
    steel_fy = *typed;
    Recalculate_all();
    return true;
}

void CheckElastic_Click()
{
    option_elastic_design = Option_of_box("CheckElastic");
    Recalculate_all();
}

void CheckFlangebuck_Click()
{
    option_no_flange_buckling = Option_of_box("CheckFlangebuck");
    Recalculate_all();
}

void CheckWebbuck_Click()
{
    option_no_web_buckling = Option_of_box("CheckWebbuck");
    Recalculate_all();
}

void Show_lateral_buckling_off(Form& main)
{
    main.set_visible("lbl_ext_mom_na", true);
    main.set_visible("lbl_maks_moment_0", false);
    main.set_visible("lbl_maks_moment_1", false);
    ltb_check_off = true;
    // The z text is emptied while the check is off; turning the check on writes it again from
    // load_level_z.
    main.set_text("Lbl_zdist_val", "");
    main.set_visible("Lbl_zdist", false);
    for (const char* not_applicable : {"lbl_m_acc_na", "lbl_ext_mom_na", "Lbl_load_level_na"})
        main.set_visible(not_applicable, true);
    // All four pictures are hidden whatever load_level_option is; turning the check on shows only
    // one of them again.
    for (int option = 1; option <= load_level_pictures; ++option)
        main.set_visible(Load_level_picture(option), false);
    main.set_enabled("cmd_lat_buck", false);
}

void Check_vipping_Click()
{
    if (busy)
        return;
    Form& main = Main_form();
    // Any value other than 1 takes the off path.
    if (main.value("Check_vipping") == 1) {
        Show_lateral_buckling_on(main);
    } else {
        Show_lateral_buckling_off(main);
        // The restraints are cleared before the sections are computed again, so that computation
        // runs with no restraint points.
        Forget_lateral_restraints();
        Calc_section_all_spans();
    }
    // Both paths redraw from buck_sketch_standard_y0, not from the current buck_sketch_y0 used by
    // the language buttons.
    Redraw_buckling_sketch(buck_sketch_standard_y0);
    Recalculate_all();
}

void cmd_lat_buck_Click()
{
    // The unload discards what the dialog held from an earlier showing; Window then loads it
    // again.
    Unload_window(buckling_dialog_name);
    Window(buckling_dialog_name).show_window_modal();
}

void Cmd_acc_moment_Click()
{
    Window(valid_diagrams_window_name).show_window_modal();
}

void cbuttsupport_Click()
{
    // The span is checked before it is used as an index into web_stiffener_spacing.
    Zolm_check(buck_input_span >= 1 && buck_input_span <= max_spans, "the buckling input's span is one of the beam");
    Form& dialog = Window(stiffener_dialog_name);
    // Everything is filled before the modal show, which returns only after the dialog closes.
    dialog.set_text("iweba", Format_number(web_stiffener_spacing[buck_input_span], "0.0"));
    Show_stiffener_capacities();
    dialog.show_window_modal();
}

void cmd_detres_Click()
{
    Unload_window(detailed_results_window_name);
    Set_detres_profile_picture();
    // Each opening starts on span 1, whatever span was shown last.
    detres_span = 1;
    Window(detailed_results_window_name).show_window_modal();
}

void Cmd_grid_krefter_Click()
{
    Window(results_grid_window_name).show_window_modal();
}

std::vector<Main_window_command> Main_window_steel_commands()
{
    // ifyk is not in this list; its input field reads it through ifyk_LostFocus.
    return {
        {"cbofyk", cbofyk_Click},
        {"CheckElastic", CheckElastic_Click},
        {"CheckFlangebuck", CheckFlangebuck_Click},
        {"CheckWebbuck", CheckWebbuck_Click},
        {"Check_vipping", Check_vipping_Click},
        {"cmd_lat_buck", cmd_lat_buck_Click},
        {"Cmd_acc_moment", Cmd_acc_moment_Click},
        {"cbuttsupport", cbuttsupport_Click},
        {"cmd_detres", cmd_detres_Click},
        {"Cmd_grid_krefter", Cmd_grid_krefter_Click},
    };
}
