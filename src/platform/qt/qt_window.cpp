// The window base.
#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QEvent>

#include "platform/qt/qt_messages.h"
#include "platform/windows.h"

Qt_window::Qt_window(const std::string& name) : client_(new QWidget(this))
{
    setObjectName(QString::fromStdString(name));
    client_->setObjectName(QString::fromStdString(name) + "__client");
    setCentralWidget(client_);
}

bool Qt_window::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        message_boxes_at_deactivation_ = Message_boxes_shown();
    } else if (event->type() == QEvent::WindowActivate) {
        // Coming back from one of the program's message boxes is not an activation by the user.
        const bool from_message_box =
            message_boxes_at_deactivation_ >= 0 && message_boxes_at_deactivation_ != Message_boxes_shown();
        if (!from_message_box)
            form_activate();
    }
    return QMainWindow::event(event);
}

void Qt_window::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    emit hidden();
}

void Qt_window::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload_window(objectName().toStdString());
}
