// The detailed-results window on screen.
#include "checks/detailed_results_window_on_screen.h"

#include <QShowEvent>

#include "annex/info_window_on_screen.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window.h"
#include "platform/form.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window_modality.h"
#include "platform/qt/qt_windows.h"

namespace {
QObject& control(Qt_window& window, const std::string& name)
{
    auto* found = window.findChild<QObject*>(QString::fromStdString(name));
    Zolm_check(found != nullptr, "a control the detailed-results window's table does not have");
    return *found;
}
}

Detailed_results_window::Detailed_results_window() : Qt_window(detailed_results_window_name)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Detailed_results_controls());
    // A span button runs its handler when it becomes the chosen one, by the user or from the activation.
    for (int i = 0; i < detailed_results_span_buttons; ++i)
        Connect_click(control(*this, Control_name("Optspandet", i)),
                      [i] { frm_Zolm_EC3_detailedresult::Optspandet_Click(i); });
    Connect_click(control(*this, "cmd_pic1a"), frm_Zolm_EC3_detailedresult::cmd_pic1a_Click);
    Connect_click(control(*this, "cmd_ok"), frm_Zolm_EC3_detailedresult::cmd_OK_Click);
    Connect_click(control(*this, "Cmd_usagebeam"), frm_Zolm_EC3_detailedresult::Cmd_usagebeam_Click);
    // Placed when shown: the window service leaves it there rather than centring it on the screen.
    if (Main_window_on_screen())
        setProperty("zolm_placed", true);
}

void Detailed_results_window::form_activate()
{
    frm_Zolm_EC3_detailedresult::Form_Activate();
}

void Detailed_results_window::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QWidget* main = Main_window_on_screen())
        Centre_over(*this, *main);
}

void Register_detailed_results_window()
{
    Register_qt_window(detailed_results_window_name, [] { return new Detailed_results_window; });
}
