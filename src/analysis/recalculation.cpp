// Central recalculation. The steps run in a fixed order: the factors must be in place before the section
// and the analysis use them, and the stiffness data must follow the section of this pass.
#include "analysis/recalculation.h"

#include "analysis/annex_layout.h"
#include "analysis/load_combinations.h"
#include "analysis/load_factors.h"
#include "analysis/message_catalogue.h"
#include "analysis/resistance_factors.h"
#include "analysis/scratch_failure_message.h"
#include "analysis/stiffness_solver.h"
#include "app/main_window_captions.h"
#include "app/title_and_caption.h"
#include "checks/check_labels.h"
#include "checks/code_check.h"
#include "diagrams/result_diagrams.h"
#include "input/load_case_reading.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/mouse_pointer.h"
#include "platform/number_format.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "sections/flange_loading.h"
#include "sections/section_dispatcher.h"

namespace {
// Any language but English takes the Norwegian captions. The beam part first: the steel part's text stands
// where both write a control.
void set_captions()
{
    if (language_code == "Eng") {
        Set_captions_main_beam_eng();
        Set_captions_main_steel_eng();
    } else {
        Set_captions_main_beam_nor();
        Set_captions_main_steel_nor();
    }
}

// A pass that cannot complete keeps the previous results on screen; the input handlers work again.
void stop_pass()
{
    results_current = false;
    busy = false;
    Set_mouse_pointer(Mouse_pointer::normal);
}

void show_web_stiffener_input(Form& form)
{
    // A tube has no web to stiffen.
    const bool tube = section_type == section_tube;
    form.set_visible("cbuttsupport", !tube);
    form.set_enabled("Fra_web", !tube);
}

void apply_annex_layout()
{
    if (annex_code == "Nor")
        Layout_annex_nor();
    else if (annex_code == "Swe")
        Layout_annex_swe();
    else if (annex_code == "Euc")
        Layout_annex_euc();
    else if (annex_code == "Fin")
        Layout_annex_fin();
    else if (annex_code == "Den")
        Layout_annex_den();
    else if (annex_code == "Uk ")
        Layout_annex_uk();
    else if (annex_code == "Use")
        Layout_annex_use();
}

void apply_annex_factors(Form& form)
{
    // The user-defined annex keeps the national load factors; the combinations take the user's own.
    if (annex_code != "Use")
        Set_load_factors();
    Apply_partial_factors();
    form.set_text("lbl_gammam0_2", Format_number(gamma_m0, "0.00"));
    form.set_text("lbl_gammam1_2", Format_number(gamma_m1, "0.00"));
}

// eta depends on the yield strength (1.2 up to 460 N/mm2, 1.0 above), and the factors were set from the
// yield strength the previous section left. Where this pass's section takes another eta, the section is
// computed again with it, so that no resistance of the pass uses the previous grade's eta (a grade moved
// from 500 to 460 N/mm2 once gave an HEB 900 the shear resistance of eta 1.0, 7.6 % too high).
void settle_eta_on_this_sections_fy()
{
    if (annex_code == "Use")
        return;
    const float eta_in_force = eta;
    Set_resistance_factors();
    if (eta != eta_in_force)
        Calc_section_all_spans();
}

void set_moduli()
{
    beam_e_modulus = 1000 * steel_e_input;  // N/mm2 to kN/m2
    steel_e_modulus = static_cast<float>(steel_e_input);
}

void set_span_inertia()
{
    // One section for the whole beam: mm4 to m4, the Single divided in double precision.
    for (int s = 1; s <= span_count; ++s)
        span_inertia[s] = static_cast<double>(sec_iy) / 1.0e12;
}

// The section has no stiffness of its own (plates or a table row that form no section), the spans cannot
// form a stiffness matrix, the analysis overflowed, or the scratch files could not be used: no force of
// this input exists. The diagrams of the previous pass go,
// and every span of this input shows as not verifiable, so no utilisation of an earlier input stands
// beside this one. A scratch-file failure is named once.
void end_pass_unanalysed(Form& form)
{
    form.picture("Picresult").clear();
    form.picture("Picdisp").clear();
    Show_spans_not_verifiable();
    Report_scratch_failure_once();
    stop_pass();
}

void run_pass()
{
    ++recalculation_pass_count;
    if (Check_input_errors(any_input_error)) {
        Show_message_current(500);
        stop_pass();
        return;
    }

    Form& form = Main_form();
    // A pass that ends early from here on leaves no results of the current input.
    results_current = false;
    form.set_text("Fra_language", language_code == "Eng" ? "Language" : "Språk");
    set_captions();
    show_web_stiffener_input(form);
    Set_title_and_caption();
    apply_annex_layout();
    apply_annex_factors(form);

    Read_all_load_cases();
    // A refused load row has shown its dialog again; the analysis would run on a half-read load input.
    if (load_input_error) {
        stop_pass();
        return;
    }

    set_moduli();
    // Types 24 and 25 only; an overload leaves the spans not verifiable for this pass, the pass goes on.
    static_cast<void>(Check_flange_overload());
    Calc_section_all_spans();
    settle_eta_on_this_sections_fy();
    set_span_inertia();

    // A section that cannot be verified but whose stiffness is known (a plate too thick for the material
    // table, a class 4 tube) still gives the beam its forces, deflections and diagrams; the check then shows
    // every span not verifiable.
    if (!sec_stiffness_known || !Prepare_scratch_folder() || !Prepare_stiffness()) {
        end_pass_unanalysed(form);
        return;
    }
    Clear_case_results();
    Clear_combination();
    Clear_envelopes();
    // A scratch file that cannot be written, or a result that overflowed: the member checks would read
    // records of an earlier input.
    const bool analysed = load_combination_type == 2 ? Run_pattern_combinations() : Run_single_combination();
    if (!analysed) {
        end_pass_unanalysed(form);
        return;
    }

    Picture& moment_picture = form.picture("Picresult");
    Picture& deflection_picture = form.picture("Picdisp");
    moment_picture.clear();
    deflection_picture.clear();
    Draw_result_diagrams(moment_picture, deflection_picture);
    Show_diagram_label_columns();
    // Forces that cannot be read back, or utilisations that overflowed, leave every span not verifiable;
    // the pass still ends as a complete one for the controls, but its results are not current.
    const Code_check_outcome checked = Code_check_all();
    // The section dialog shows the shear resistance the check has just found; shown with the section
    // before the check, it would still be the previous pick's.
    Display_section();

    span_count_last = span_count;
    busy = false;
    form.set_enabled("cbuttsupport", section_type != section_general);
    Set_mouse_pointer(Mouse_pointer::normal);
    results_current = checked == Code_check_outcome::checked;
    if (checked == Code_check_outcome::not_read)
        Report_scratch_failure_once();
    else
        Scratch_files_worked();
}
}

void Recalculate_all()
{
    // A click handler fired from inside a pass (a control set from code) asks for another pass; it runs
    // once the current one has ended, at most once per outer call.
    if (recalculation_running) {
        recalculation_pending = true;
        return;
    }
    recalculation_running = true;
    recalculation_pending = false;
    run_pass();
    if (recalculation_pending) {
        recalculation_pending = false;
        run_pass();
        recalculation_pending = false;
    }
    recalculation_running = false;
}
