// Storage of the model groups and their reset.
#include "model/model.h"
#include "model/saved_project.h"

// The one definition of each group declared extern in its header; the inline references there,
// such as sec_area, are bound to members of these objects.
Program_state program_state;
Beam_state beam_state;
Load_state load_state;
Load_input_state load_input_state;
Annex_state annex_state;
Section_input_state section_input_state;
Current_section_state current_section_state;
Tube_section_state tube_section_state;
Section_family_state section_family_state;
Start_up_state start_up_state;
Profile_table_state profile_table_state;
Calc_point_state calc_point_state;
Analysis_state analysis_state;
Recalculation_state recalculation_state;
Check_results_state check_results_state;
Buckling_input_state buckling_input_state;
Ltb_state ltb_state;
Detailed_results_state detailed_results_state;
Report_state report_state;
Saved_project_state saved_project_state;

// Assigns each group a value-initialised copy, so every field returns to its default member
// initialiser (detres_span to 1, sec_valid to true, arrays and counts to 0); the objects stay in
// place, so the header references keep pointing at them.
void model_reset()
{
    program_state = {};
    beam_state = {};
    load_state = {};
    load_input_state = {};
    annex_state = {};
    section_input_state = {};
    current_section_state = {};
    tube_section_state = {};
    section_family_state = {};
    start_up_state = {};
    profile_table_state = {};
    calc_point_state = {};
    analysis_state = {};
    recalculation_state = {};
    check_results_state = {};
    buckling_input_state = {};
    ltb_state = {};
    detailed_results_state = {};
    report_state = {};
    saved_project_state = {};
}
