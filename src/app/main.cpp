// The program: the Qt application, the platform on screen, and the main window, whose loading starts the
// program and whose closing ends it.
#include <QApplication>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/window_tables.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "report/print_options_dialog.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Register_window_control_tables();
    Register_buckling_pictures();
    Start_qt_platform();
    Register_main_window();
    Register_about_box();
    Register_print_options_dialog();
    Use_system_short_date_in_report();
    Main_form_load();
    const int rc = app.exec();
    Unload_all_windows();
    return rc;
}
