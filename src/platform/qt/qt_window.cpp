// The window base.
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "platform/qt/qt_access_keys.h"
#include "platform/qt/qt_input_field.h"
#include "platform/user_action.h"
#include "platform/windows.h"

namespace {
// The window the user was in before the active window last changed. Qt sends a window its activation
// before it reports the change of the focus window, so at an activation this still names the window the
// user came from.
struct Previous_active_window {
    QPointer<QWidget> window;
    bool program_window = false;  // one of the program's windows (a Qt_window), perhaps unloaded since
};

Previous_active_window& previous_active()
{
    static Previous_active_window previous;
    return previous;
}

void track_active_window()
{
    Previous_active_window& previous = previous_active();
    if (QWidget* now = QApplication::activeWindow()) {
        previous.window = now;
        previous.program_window = qobject_cast<Qt_window*>(now) != nullptr;
        return;
    }
    // No window of the program is active. With the window still on the screen, the user went to another
    // application; a window that was hidden stays the one the user came from.
    if (previous.window && previous.window->isVisible()) {
        previous.window = nullptr;
        previous.program_window = false;
    }
}
}

Qt_window::Qt_window(const std::string& name) : client_(new QWidget(this))
{
    setObjectName(QString::fromStdString(name));
    client_->setObjectName(QString::fromStdString(name) + "__client");
    setCentralWidget(client_);
    static bool tracking = false;
    if (!tracking) {
        tracking = true;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow*) { track_active_window(); });
    }
    Swallow_unused_access_keys();
}

bool Qt_window::event(QEvent* event)
{
    if (event->type() == QEvent::Close && Window_loaded(main_window_name)) {
        // The close box acts as the window's closing button: the field the user is in is left first, and a
        // value it refuses keeps the window open with its message.
        const User_action action;
        if (!Input_field::Finish_editing(*this)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::WindowActivate) {
        const Previous_active_window& previous = previous_active();
        const bool from_another_program_window = previous.program_window && previous.window != this;
        if (shown_not_activated_ || from_another_program_window) {
            // Shown by a command, the window's activation belongs to the command's action.
            const User_action action(shown_not_activated_);
            shown_not_activated_ = false;
            form_activate();
        }
    }
    return QMainWindow::event(event);
}

void Qt_window::setVisible(bool visible)
{
    const bool hiding_active = !visible && isVisible() && isActiveWindow();
    const QPointer<QWidget> shown_from = shown_from_;
    QMainWindow::setVisible(visible);
    if (!hiding_active)
        return;
    // Judged when the command that hid the window has ended: a hide and a show inside one handler give
    // nothing back. Without a window manager nothing else would activate a window.
    const QPointer<Qt_window> self(this);
    QTimer::singleShot(0, qApp, [self, shown_from] {
        if (self && self->isVisible())
            return;
        QWidget* back = QApplication::activeModalWidget();
        if (!back || !back->isVisible())
            back = shown_from;
        if (back && back->isVisible() && QApplication::activeWindow() != back)
            back->activateWindow();
    });
}

void Qt_window::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    shown_not_activated_ = true;
    // Shown again with no window active (hidden and shown inside one command): it came from where it came.
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        shown_from_ = active;
}

void Qt_window::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous())
        return;
    shown_not_activated_ = false;
    emit hidden();
}

void Qt_window::keyPressEvent(QKeyEvent* event)
{
    // A key no control took comes here.
    if (closes_on_escape() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Qt_window::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload_window(objectName().toStdString());
}
