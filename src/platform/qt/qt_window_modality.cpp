// Modality of the windows on screen.
#include "platform/qt/qt_window_modality.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/user_action.h"
#include "platform/windows.h"

QWidget* Main_window_on_screen()
{
    if (!Window_loaded(main_window_name))
        return nullptr;
    auto* form = dynamic_cast<Qt_form*>(&Window(main_window_name));
    Qt_window* main = form ? form->window() : nullptr;
    return main && main->isVisible() ? main : nullptr;
}

namespace {
// A window shown and activated whose activation the window system has not delivered yet; any change of the
// active window after the request ends the wait.
QPointer<QWidget>& activation_on_its_way()
{
    static QPointer<QWidget> window;
    return window;
}

void wait_for_activation(QWidget& window)
{
    static bool tracking = false;
    if (!tracking) {
        tracking = true;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                         [](QWindow*) { activation_on_its_way() = nullptr; });
    }
    activation_on_its_way() = QApplication::activeWindow() == &window ? nullptr : &window;
}

bool application_modal_open(const QWidget& besides)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != &besides && w->isVisible() && w->windowModality() == Qt::ApplicationModal)
            return true;
    return false;
}

// A window is modal to the window its handle names as transient parent (Qt blocks that window, its
// ancestors and every window that descends from them); a window modal to nothing names none, so that it is
// not blocked itself by a window modal to the main window.
void set_modality(Qt_window& window, Qt::WindowModality modality, QWidget* modal_to)
{
    window.winId();  // creates the handle
    QWindow* const handle = window.windowHandle();
    QWindow* const parent = modal_to ? modal_to->windowHandle() : nullptr;
    if (window.windowModality() == modality && handle->transientParent() == parent)
        return;
    // Qt takes a window's modality into account when the window is shown.
    if (window.isVisible())
        window.hide();
    window.setWindowModality(modality);
    handle->setTransientParent(parent);
}
}

void Show_on_screen(Qt_window& window, Show_kind kind)
{
    switch (kind) {
    case Show_kind::modeless:
        if (!window.awaited())
            set_modality(window, application_modal_open(window) ? Qt::ApplicationModal : Qt::NonModal, nullptr);
        break;
    case Show_kind::modal:
        set_modality(window, Qt::ApplicationModal, nullptr);
        break;
    case Show_kind::modal_to_main:
        if (QWidget* main = Main_window_on_screen(); main && main != &window)
            set_modality(window, Qt::WindowModal, main);
        else
            set_modality(window, Qt::ApplicationModal, nullptr);
        break;
    }
    window.show();
    window.raise();
    window.activateWindow();
    wait_for_activation(window);
}

QWidget* Window_taking_the_keys()
{
    QWidget* shown = activation_on_its_way();
    return shown && shown->isVisible() ? shown : QApplication::activeWindow();
}

void Wait_until_hidden(Qt_window& window)
{
    const QPointer<Qt_window> shown(&window);
    window.begin_modal_wait();
    const User_action_pause own_actions;
    // A hide ends the loop only once control is back here, that is when the command that hid the window
    // (with any message box it showed) has ended; a window shown again by then is waited for again.
    while (shown && shown->isVisible()) {
        QEventLoop loop;
        QObject::connect(shown, &Qt_window::hidden, &loop, &QEventLoop::quit);
        QObject::connect(shown, &QObject::destroyed, &loop, &QEventLoop::quit);
        // Once the application is quitting (a termination signal), every loop started returns at once
        // (-1): waiting on would spin at full load and never give main() the control that ends the program.
        if (loop.exec() < 0)
            break;
    }
    if (shown)
        shown->end_modal_wait();
}
