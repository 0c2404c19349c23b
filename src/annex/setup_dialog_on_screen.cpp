// The Setup dialog's windows on screen.
#include "annex/setup_dialog_on_screen.h"

#include <QShowEvent>

#include "annex/info_window_on_screen.h"
#include "annex/setup_dialog.h"
#include "annex/setup_dialog_controls.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window_modality.h"
#include "platform/qt/qt_windows.h"

namespace {
struct Wired_control {
    const char* name;
    void (*handler)();
};

// The lists run their handler when an item is chosen, by the user or from code.
const Wired_control setup_handlers[] = {
    {"Comb_country_annex", frm_Zolm_EC3_default::Comb_country_annex_Click},
    {"Comb_psi0_1", frm_Zolm_EC3_default::Comb_psi0_1_Click},
    {"Comb_psi0_2", frm_Zolm_EC3_default::Comb_psi0_2_Click},
    {"cbofyk", frm_Zolm_EC3_default::cbofyk_Click},
    {"Cmd_psi0", frm_Zolm_EC3_default::Cmd_psi0_Click},
    {"Cmd_user", frm_Zolm_EC3_default::Cmd_user_Click},
    {"Cmd_save", frm_Zolm_EC3_default::Cmd_save_Click},
    {"Cmd_ok", frm_Zolm_EC3_default::cmd_OK_Click},
};
}

Setup_dialog::Setup_dialog() : Qt_window(setup_window_name)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Setup_dialog_controls());
    for (const Wired_control& wired : setup_handlers) {
        QObject* control = findChild<QObject*>(wired.name);
        Zolm_check(control != nullptr, "the Setup dialog without a control it wires");
        Connect_click(*control, wired.handler);
    }
    // Placed when shown: the window service leaves it there rather than centring it on the screen.
    if (Main_window_on_screen())
        setProperty("zolm_placed", true);
}

void Setup_dialog::form_activate()
{
    frm_Zolm_EC3_default::Form_Activate();
}

void Setup_dialog::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QWidget* main = Main_window_on_screen())
        Centre_over(*this, *main);
}

Setup_example_window::Setup_example_window() : Qt_window(example_window_name)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Example_window_controls());
}

void Setup_example_window::form_activate()
{
    frm_B_info_ULS::Form_Activate();
}

void Setup_example_window::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    if (event->spontaneous())
        return;
    Centre_over_opener(*this);
    Let_user_resize(*this);
}

void Register_setup_dialog()
{
    Register_qt_window(setup_window_name, [] { return new Setup_dialog; });
    Register_qt_window(example_window_name, [] { return new Setup_example_window; });
}
