// The program: the Qt application, the platform on screen, and the main window, whose loading starts the
// program and whose closing ends it. A termination signal (SIGTERM, SIGINT, SIGHUP) ends it the same way.
#include <QApplication>

#include "annex/annex_pictures.h"
#include "annex/info_window_on_screen.h"
#include "annex/setup_dialog_on_screen.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/window_tables.h"
#include "checks/detailed_results_window_on_screen.h"
#include "diagrams/combination_windows_on_screen.h"
#include "dialogs/buckling/buckling_dialog_window.h"
#include "diagrams/results_grid_screen.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/buckling/stiffener_dialog_window.h"
#include "dialogs/buckling/valid_diagrams_window.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "input/load_dialog_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_termination.h"
#include "platform/termination_signals.h"
#include "platform/windows.h"
#include "report/print_options_dialog.h"
#include "report/report_section_drawings.h"

int main(int argc, char** argv)
{
    // Before anything else: a signal that arrives during the start-up waits in the pipe until the event
    // loop runs.
    const int termination_signals = Install_termination_signals();
    QApplication app(argc, argv);
    Watch_termination_signals(termination_signals);
    Register_window_control_tables();
    Register_buckling_pictures();
    Register_annex_pictures();
    Register_profile_pictures();
    Register_table_pick_drawings();
    Register_dimension_entry_drawings();
    Register_report_section_drawings();
    Start_qt_platform();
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
    Register_profile_dialogs();
    Register_dimension_entry_dialogs();
    Use_system_short_date_in_report();
    Main_form_load();
    const int rc = Termination_requested() ? 0 : app.exec();
    // Closed by the user, the main window is unloaded already; ended by a signal, it is unloaded here, as its
    // close box would: the windows that close with it, then the rest. The scratch folder goes at exit.
    if (Window_loaded(main_window_name))
        Unload_window(main_window_name);
    Unload_all_windows();
    return rc;
}
