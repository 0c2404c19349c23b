// The program: the Qt application with the message service on screen.
#include <QApplication>
#include <QMainWindow>

#include "platform/qt_messages.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Qt_messages messages;
    Set_message_service(&messages);
    QMainWindow window;
    window.setWindowTitle("Zolm EC3");
    window.resize(1024, 741);
    window.show();
    const int rc = app.exec();
    Set_message_service(nullptr);
    return rc;
}
