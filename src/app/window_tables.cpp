// The windows and their tables.
#include "app/window_tables.h"

#include "annex/info_windows.h"
#include "annex/setup_dialog.h"
#include "app/about_box_controls.h"
#include "app/about_box_texts.h"
#include "app/beam_input_windows.h"
#include "app/main_window_controls.h"
#include "app/main_window_steel_commands.h"
#include "checks/detailed_results_window.h"
#include "diagrams/combination_windows.h"
#include "diagrams/results_grid_window.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/stiffener_dialog_controls.h"
#include "dialogs/buckling/stiffener_dialog_form.h"
#include "dialogs/buckling/valid_diagrams.h"
#include "dialogs/sections/dimension_entry_dialog_controls.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "input/load_dialog_controls.h"
#include "input/load_dialog_form.h"
#include "platform/control_table.h"
#include "platform/windows.h"
#include "report/print_options_controls.h"

// Registers control tables under window names, the main window's first. Load handlers are
// registered only for the about box, the load dialogs, the buckling dialog, the results grid and
// the stiffener dialog. The remaining windows are left to their own registration functions.
void Register_window_control_tables()
{
    Register_control_table(main_window_name, Main_window_controls());
    Register_control_table(about_window_name, About_box_controls());
    // About_box_load takes no form, so the lambda drops the Form it is handed.
    Register_window_load_handler(about_window_name, [](Form&) { About_box_load(); });
    // The G, Q1 and Q2 load dialogs each get their own table; their load handlers are registered
    // in a single call after all three.
    Register_control_table("frm_B_egenlast", G_load_dialog_controls());
    Register_control_table("frm_B_nyttelast", Q1_load_dialog_controls());
    Register_control_table("frm_B_nyttelast_2", Q2_load_dialog_controls());
    Register_load_dialog_load_handlers();
    Register_control_table(buckling_dialog_name, Buckling_dialog_controls());
    Register_buckling_dialog_load_handler();
    // A table-pick dialog sizes itself and fills its list when it is loaded, shown or written to.
    Register_table_pick_dialog_tables();
    Register_dimension_entry_dialog_tables();
    Register_annex_window_tables();
    Register_setup_dialog_tables();
    Register_control_table(print_options_window_name, Print_options_controls());
    Register_detailed_results_window_table();

    Register_control_table(results_grid_window_name, Results_grid_window_controls());
    // Results_grid_form_load is passed directly, so it must be callable with the window's Form.
    Register_window_load_handler(results_grid_window_name, Results_grid_form_load);
    Register_control_table(stiffener_dialog_name, Stiffener_dialog_controls());
    Register_stiffener_dialog_load_handler();
    Register_valid_diagrams_window_table();
    Register_beam_input_window_tables();
    // The beam-input and combination windows register their tables last.
    Register_combination_window_tables();
}
