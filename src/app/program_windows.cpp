// Every drawing and every window of the program on screen, registered by name.
#include "app/program_windows.h"

#include "annex/annex_pictures.h"
#include "annex/info_window_on_screen.h"
#include "annex/setup_dialog_on_screen.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "checks/detailed_results_window_on_screen.h"
#include "diagrams/combination_windows_on_screen.h"
#include "diagrams/results_grid_screen.h"
#include "dialogs/buckling/buckling_dialog_window.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/buckling/stiffener_dialog_window.h"
#include "dialogs/buckling/valid_diagrams_window.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "input/load_dialog_window.h"
#include "report/print_options_dialog.h"
#include "report/report_section_drawings.h"

// Registers the six picture sets one after another and keeps no state of its own. Any effect of
// the order, or of calling it a second time, rests with the six functions it calls.
void Register_program_pictures()
{
    Register_buckling_pictures();
    Register_annex_pictures();
    Register_profile_pictures();
    Register_table_pick_drawings();
    Register_dimension_entry_drawings();
    Register_report_section_drawings();
}

// Makes fifteen registration calls in a fixed sequence, with the main window first. Like
// Register_program_pictures, it takes no arguments and returns nothing, so a failed registration
// cannot be seen from here.
void Register_program_windows()
{
    Register_main_window();
    Register_combination_windows();
    Register_about_box();
    Register_load_dialogs();
    Register_buckling_dialog();
    Register_stiffener_dialog();
    Register_valid_diagrams_window();
    Register_annex_info_windows();
    Register_setup_dialog();
    Register_print_options_dialog();
    Register_results_grid_window();
    Register_table_pick_dialogs();
    Register_detailed_results_window();
    // The profile dialogs and the dimension-entry dialogs are registered last, after the detailed
    // results window.
    Register_profile_dialogs();
    Register_dimension_entry_dialogs();
}
