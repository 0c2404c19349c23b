// The program: the Qt application, the platform on screen, and the main window, whose loading starts the
// program and whose closing ends it. A termination signal (SIGTERM, SIGINT, SIGHUP) ends it the same way.
#include <QApplication>

#include "app/program_windows.h"
#include "app/start_up.h"
#include "app/window_tables.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_termination.h"
#include "platform/termination_signals.h"
#include "platform/windows.h"
#include "report/print_options_dialog.h"

int main(int argc, char** argv)
{
    // Before anything else: a signal that arrives during the start-up waits in the pipe until the event
    // loop runs.
    const int termination_signals = Install_termination_signals();
    QApplication app(argc, argv);
    Watch_termination_signals(termination_signals);
    Register_window_control_tables();
    Register_program_pictures();
    Start_qt_platform();
    Register_program_windows();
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
