// The information window class.
#include "annex/info_window_on_screen.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

#include "annex/formula_windows.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace {
// Fixed and sizable_without_min_max both give a dialog with only a title and a close box; sizable
// also gets the system menu and the minimise and maximise boxes. The return after the switch
// covers a value outside the three named ones.
Qt::WindowFlags flags_of(Info_window_border border)
{
    const Qt::WindowFlags closable = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Info_window_border::fixed:
    case Info_window_border::sizable_without_min_max: return Qt::Dialog | closable;
    case Info_window_border::sizable:
        return Qt::Window | closable | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    }
    return Qt::Dialog | closable;
}
}

// Keeps a reference to the design, so the design must outlive the window. The controls come from
// the design's table, and construction stops at the check if the OK button the design names is not
// among them.
Info_window::Info_window(const Annex_info_window& design) : Qt_window(design.name), design_(design)
{
    setWindowFlags(flags_of(design.border));
    Build_controls(*this, *design.controls);
    QObject* ok = findChild<QObject*>(QString::fromStdString(design.ok_button));
    Zolm_check(ok != nullptr, "an information window without its OK button");
    const std::string name = design.name;
    Connect_click(*ok, [name] { Info_window_ok_Click(name); });
}

void Info_window::form_activate()
{
    // Passes the window service's form of this name to the design's activate handler, so the texts
    // follow the language of the moment at each activation.
    design_.activate(Window(design_.name));
}

void Info_window::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    // Shows that come from the window system, such as a restore after minimising, leave the
    // position and the size as they are.
    if (event->spontaneous())
        return;
    Centre_over_opener(*this);
    if (design_.border != Info_window_border::fixed)
        Let_user_resize(*this);
}

void Centre_over(QWidget& window, const QWidget& over)
{
    const double tpp = Screen_twips_per_pixel_x();
    QRect frame(QPoint(0, 0), QSize(Twips_to_pixels(Widget_twips_width(window), tpp),
                                    Twips_to_pixels(Widget_twips_height(window), tpp)));
    frame.moveCenter(over.frameGeometry().center());
    window.move(frame.topLeft());
}

void Centre_over_opener(QWidget& window)
{
    // With no active window, or with this window already the active one, the window stays where it
    // was placed.
    if (const QWidget* opener = QApplication::activeWindow(); opener && opener != &window)
        Centre_over(window, *opener);
}

void Let_user_resize(QWidget& window)
{
    // The limits are lifted through the event loop, after the window service has applied the fixed
    // size. Because the call is tied to the window, it is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, &window, [&window] {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    });
}

void Register_annex_info_windows()
{
    for (const Annex_info_window& design : Annex_info_windows())
        Register_qt_window(design.name, [&design] { return new Info_window(design); });
}

void Connect_formula_window_button(Qt_window& main_window)
{
    QObject* button = main_window.findChild<QObject*>("Cmd_610a_b");
    Zolm_check(button != nullptr, "the main window without its formula button");
    Connect_click(*button, Cmd_610a_b_Click);
}
