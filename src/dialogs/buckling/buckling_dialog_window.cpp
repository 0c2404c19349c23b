// The buckling dialog on screen.
#include "dialogs/buckling/buckling_dialog_window.h"

#include <QCloseEvent>
#include <QString>
#include <algorithm>

#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/buckling_span_selector.h"
#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace {
// Room left below the lowest control of the client area, twips.
constexpr double margin_below_controls = 120;
}

Buckling_dialog_window::Buckling_dialog_window() : Qt_window(buckling_dialog_name)
{
    // A fixed single border and a title bar without system menu or buttons: OK is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Build_controls(*this, Buckling_dialog_controls());

    const struct {
        const char* control;
        void (*handler)();
    } clicks[] = {
        {"Cmd_picvipping", Cmd_picvipping_Click},
        {"Cmd_restraint", Cmd_restraint_Click},
        {"Cmd_pic_cvalues", Cmd_pic_cvalues_Click},
        {"picvipping", picvipping_Click},
        {"piclateralrestraint", piclateralrestraint_Click},
        {"piccfactor", piccfactor_Click},
        {"Cmdok", Buckling_dialog_ok},
    };
    for (const auto& c : clicks)
        connect_click(c.control, c.handler);
    for (int i = 0; i < 5; ++i) {
        QObject* span = findChild<QObject*>(QString::fromStdString(Control_name("Optspanbuck", i)));
        Zolm_check(span != nullptr, "the buckling dialog without its span button");
        Connect_click(*span, [i] { Optspanbuck_Click(i); });
    }
}

void Buckling_dialog_window::connect_click(const std::string& control, void (*handler)())
{
    QObject* c = findChild<QObject*>(QString::fromStdString(control));
    Zolm_check(c != nullptr, "the buckling dialog without a control it wires");
    Connect_click(*c, handler);
}

void Buckling_dialog_window::form_activate()
{
    Buckling_dialog_form_activate();
}

void Buckling_dialog_window::setVisible(bool visible)
{
    if (visible && !isVisible())
        Centre_on_main_window(*this);
    Qt_window::setVisible(visible);
}

void Buckling_dialog_window::showEvent(QShowEvent* event)
{
    keep_lowest_control_in_view();
    Qt_window::showEvent(event);
}

// The outer height of the layout leaves less than the frames need once a title bar takes its share: the
// client area reaches at least the margin below the lowest control.
void Buckling_dialog_window::keep_lowest_control_in_view()
{
    int lowest = 0;
    for (QWidget* control : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            lowest = std::max(lowest, control->geometry().bottom() + 1);
    set_minimum_client_height(lowest + Twips_to_pixels(margin_below_controls, Screen_twips_per_pixel_x()));
}

void Buckling_dialog_window::closeEvent(QCloseEvent* event)
{
    // Once the main window is unloaded the program is ending and closes the windows still on screen.
    if (!Window_loaded(main_window_name)) {
        event->accept();
        return;
    }
    event->ignore();
    Buckling_dialog_ok();
}

void Register_buckling_dialog()
{
    Register_qt_window(buckling_dialog_name, [] { return new Buckling_dialog_window; });
}
