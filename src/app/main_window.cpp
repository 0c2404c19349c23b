// The main window on screen.
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "app/beam_input_wiring.h"
#include "app/dominant_load_window.h"
#include "app/load_dialog_openers.h"
#include "annex/info_window_on_screen.h"
#include "app/main_window_controls.h"
#include "app/main_window_menus.h"
#include "app/main_window_steel_commands.h"
#include "app/start_up.h"
#include "dialogs/sections/section_form.h"
#include "files/file_commands.h"
#include "files/unsaved_changes.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_windows.h"
#include "platform/user_action.h"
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
    // Steel, buckling and result commands; the typed yield strength is read when the user leaves its box.
    for (Main_window_command& command : Main_window_steel_commands())
        commands.push_back(std::move(command));
    auto* fyk = findChild<QLineEdit*>("ifyk");
    Zolm_check(fyk != nullptr, "the main window has its yield-strength box");
    Input_field::Attach(*fyk, [](QLineEdit&) { return ifyk_LostFocus(); }, Entry_step::green_selected,
                        Refused_text::shows_kept);
    for (const Main_window_command& command : commands) {
        QObject* control = findChild<QObject*>(QString::fromStdString(command.control));
        Zolm_check(control != nullptr, "a command for a control the window does not have");
        Connect_click(*control, command.handler);
    }
    Connect_formula_window_button(*this);
    // The section-picture button shows the current family's dialog again.
    Connect_click(*findChild<QObject*>("cmd_pic1a"), Show_section_form);
    Wire_beam_input(*this);
}

void Main_window::closeEvent(QCloseEvent* event)
{
    const User_action action;
    if (!Ask_to_save_changes(Save_current_project)) {
        event->ignore();
        return;
    }
    Qt_window::closeEvent(event);
}

void Main_window::form_unload()
{
    Main_form_unload();
    // The windows still on screen go with the program, without an unload of their own, and this one with
    // them: Qt's quitting would close each, and this one's close box would ask again.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
    QCoreApplication::quit();
}

void Register_main_window()
{
    Register_qt_window(main_window_name, [] { return new Main_window; });
    Register_dominant_load_window();
}
