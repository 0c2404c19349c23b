// The program: the Qt application, the platform on screen, and the main window, whose loading starts the
// program and whose closing ends it.
#include <QApplication>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/window_tables.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Register_window_control_tables();
    Register_buckling_pictures();
    Register_table_pick_drawings();
    Start_qt_platform();
    Register_main_window();
    Register_about_box();
    Register_table_pick_dialogs();
    Main_form_load();
    const int rc = app.exec();
    Unload_all_windows();
    return rc;
}
