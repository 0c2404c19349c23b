// The main window's steel, buckling and result commands: the steel grade and its typed yield strength, the
// three switches of the section check, the lateral-torsional buckling switch with its summary, and the
// buttons that open the buckling, valid-diagram, stiffener and results-grid windows. Each stores its input
// and ends in a pass, or opens the window that edits the input (that window then recalculates itself).
// Only cbofyk_Click and Check_vipping_Click return at once while `busy` is set: the section-check boxes are
// set from code on purpose (reading a project) and recalculate at once.
#pragma once
#include <vector>

#include "app/main_window_menus.h"
#include "files/design_basis_bounds.h"
#include "diagrams/results_grid_window.h"

class Form;

// The windows these commands open besides the buckling dialog and the results window.
constexpr const char* valid_diagrams_window_name = "Frm_Zolm_EC3_Mom_acc";
constexpr const char* stiffener_dialog_name = "frm_Zolm_EC3_endweb_stiff";

// The grade chosen in `cbofyk`. The user-defined grade (the last row) enables `ifyk` and keeps steel_fy
// until a value is typed; a grade of the table takes its fy for the current section's thickness, disables
// `ifyk` and shows the value there. Then one pass.
void cbofyk_Click();
// What choosing grade `row` does in a window with the grade list and `ifyk` (the main window and the Setup
// dialog), before the pass: steel_grade_index := row; the user-defined grade enables `ifyk` and keeps its
// text and steel_fy; a grade of the table takes its fy for the current section, disables `ifyk` and shows
// the value there.
void Take_steel_grade(Form& f, int row);
// `ifyk` of a window is open for typing exactly while the grade in force is the user-defined one (the last
// of the material table): after a start, an Open and every grade choice alike.
void Enable_fyk_for_grade_in_force(Form& f);

// The yield strength typed into `ifyk`, read when the user leaves the field. The field shows the typed
// value as "#00". A value from 50 to 2000 N/mm2 becomes steel_fy and a pass follows (true). A value outside
// is refused with the "Material data" message, a text that is not a number with the type-mismatch message
// (false): steel_fy keeps the value it had, so no pass, now or later, computes with the refused one. The
// field's colours and the focus given back after a refusal are the input field's (Input_field).
[[nodiscard]] bool ifyk_LostFocus();

// Each sets its option to -1 when its box is ticked (value 1), else 0, then runs a pass; busy or not.
void CheckElastic_Click();
void CheckFlangebuck_Click();
void CheckWebbuck_Click();

// Ticked: the buckling check on, its summary (design-moment label, load-level picture, z) shown and
// `cmd_lat_buck` enabled; the general section's load level becomes the centroid. Unticked: the check off,
// the "N/A" labels in place of the summary, and every span 1..5 without restraint points or continuous
// restraint (ticking again does not bring them back), the section of every span computed again. Both
// redraw the buckling sketch and end in a pass. Also runs when the section routine unticks the box during
// a pass (a closed section): its pass then follows the running one.
void Check_vipping_Click();

// The buckling dialog `frm_Zolm_EC3_vipping`, unloaded and loaded afresh, modal.
void cmd_lat_buck_Click();
// The window of the valid moment diagrams `Frm_Zolm_EC3_Mom_acc`, modal.
void Cmd_acc_moment_Click();
// The stiffener dialog `frm_Zolm_EC3_endweb_stiff`, modal, after its `iweba` has the stiffener spacing
// (mm, "0.0") and its capacities those of span buck_input_span.
void cbuttsupport_Click();
// The detailed-results window `frm_Zolm_EC3_detailedresult`, loaded afresh with the section's icon and shown
// modally on span 1.
void cmd_detres_Click();
// The results-along-the-beam window `frm_B_grid_mom_Shear_disp_comb`, modal.
void Cmd_grid_krefter_Click();

// The summary of the buckling check while it is off: ltb_check_off set, the "N/A" labels shown in place of
// the design-moment labels, the load-level pictures and z, and `cmd_lat_buck` disabled. Shared by the
// unticked box and the new project.
void Show_lateral_buckling_off(Form& main);

// The click commands of this file (`ifyk` is read by its input field instead).
std::vector<Main_window_command> Main_window_steel_commands();
