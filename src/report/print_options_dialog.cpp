// The print-options dialog: built from its control table, its handlers connected to the core.
#include "report/print_options_dialog.h"

#include <QDate>
#include <QLocale>
#include <QShowEvent>

#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window_modality.h"
#include "platform/qt/qt_windows.h"
#include "report/print_command.h"
#include "report/print_options_controls.h"
#include "report/report_clock.h"

Print_options_dialog::Print_options_dialog() : Qt_window(print_options_window_name)
{
    // A title bar with a close box only: with CustomizeWindowHint no minimise or maximise button
    // is added.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Print_options_controls());
    // Sized in twips at the origin; the real place is set each time it is shown.
    Place_widget_twips(*this, 0, 0, print_options_width, print_options_height);
    // Placed when shown, the window service leaves it there rather than centring it on the screen.
    if (Main_window_on_screen())
        setProperty("zolm_placed", true);
    Connect_click(*findChild<QObject*>("Opt_max"), Opt_max_Click);
    Connect_click(*findChild<QObject*>("Opt_max2"), Opt_max2_Click);
    Connect_click(*findChild<QObject*>("Cmd_ok"), cmd_OK_Click);
}

void Print_options_dialog::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    // Spontaneous show events come from the window system, such as a return from another window,
    // so neither the recentring nor the reset of the choice runs then.
    if (event->spontaneous())
        return;
    if (const QWidget* main = Main_window_on_screen())
        move(main->frameGeometry().center() - QRect(QPoint(0, 0), frameGeometry().size()).center());
    Print_options_activate();
}

void Register_print_options_dialog()
{
    // A fresh dialog each time the window service loads the name.
    Register_qt_window(print_options_window_name, [] { return new Print_options_dialog; });
}

void Use_system_short_date_in_report()
{
    Set_short_date_form([](int year, int month, int day) {
        // QLocale() is the default locale, so the date follows the system's short form.
        return QLocale().toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
    });
}
