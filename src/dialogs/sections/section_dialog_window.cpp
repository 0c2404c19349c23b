// The frame every section dialog on screen shares.
#include "dialogs/sections/section_dialog_window.h"

#include <QApplication>
#include <QScreen>

#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_controls.h"
#include "platform/windows.h"

namespace {
// Returns the first visible top-level widget named main_window_name. A hidden or missing main
// window gives nullptr, and form_activate then has no owner to centre on.
QWidget* shown_main_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == main_window_name && window->isVisible())
            return window;
    return nullptr;
}
}

Section_dialog_window::Section_dialog_window(const std::string& name) : Qt_window(name)
{
    // CustomizeWindowHint together with only the title and close hints gives a dialog frame with a
    // title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Control_table* table = Control_table_of(name);
    // A window is built only when a control table is registered under its own name.
    Zolm_check(table != nullptr, "a section dialog without its control table");
    Build_controls(*this, *table);
}

QObject& Section_dialog_window::control(const char* name)
{
    auto* control = findChild<QObject*>(name);
    // Controls are looked up by object name among the window's children, so a name absent from the
    // table stops here.
    Zolm_check(control != nullptr, "a section dialog control its table does not have");
    return *control;
}

// Centred once it has its outer size, which the window service gives it as it shows it.
void Section_dialog_window::form_activate()
{
    if (!centred_) {
        // The flag is set before moving, so only the first activation centres the window; later
        // ones leave it where it is.
        centred_ = true;
        const QScreen* on = screen();
        const QWidget* owner = shown_main_window();
        QRect frame = frameGeometry();
        // Centring on the screen takes precedence when asked for. Otherwise the window centres on
        // the shown main window, and with neither it stays put.
        if (centred_on_screen() && on) {
            frame.moveCenter(on->geometry().center());
            move(frame.topLeft());
        } else if (owner) {
            frame.moveCenter(owner->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    // activate runs on every activation, after any centring.
    activate();
}
