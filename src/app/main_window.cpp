// The main window on screen.
#include "app/main_window.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "app/load_dialog_openers.h"
#include "annex/info_window_on_screen.h"
#include "app/main_window_controls.h"
#include "app/main_window_menus.h"
#include "app/start_up.h"
#include "dialogs/sections/section_form.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"

Main_window::Main_window() : Qt_window(main_window_name)
{
    // A fixed single border without a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Main_window_controls());
    std::vector<Main_window_command> commands = Main_window_menu_commands();
    for (Main_window_command& command : Load_dialog_opener_commands())
        commands.push_back(std::move(command));
    for (const Main_window_command& command : commands) {
        QObject* control = findChild<QObject*>(QString::fromStdString(command.control));
        Zolm_check(control != nullptr, "a command for a control the window does not have");
        Connect_click(*control, command.handler);
    }
    Connect_formula_window_button(*this);
    // The section-picture button shows the current family's dialog again.
    Connect_click(*findChild<QObject*>("cmd_pic1a"), Show_section_form);
}

void Main_window::form_unload()
{
    Main_form_unload();
    QCoreApplication::quit();
}

void Register_main_window()
{
    Register_qt_window(main_window_name, [] { return new Main_window; });
}
