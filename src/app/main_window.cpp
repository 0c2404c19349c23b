// The main window on screen.
#include "app/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window_controls.h"
#include "app/start_up.h"
#include "platform/form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"

namespace {
QAction* menu_item(QMenu& menu, const std::string& name, const char* caption, bool visible)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromStdString(name));
    item->setSeparator(std::string(caption) == "-");
    item->setVisible(visible);
    return item;
}
}

Main_window::Main_window() : Qt_window(main_window_name)
{
    // A fixed single border without a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnufile");
    menu_item(*file, Control_name("mnurecentfile", 0), "-", true);
    for (int i = 1; i <= 3; ++i)
        menu_item(*file, Control_name("mnurecentfile", i), ("&oldfile" + std::to_string(i)).c_str(), false);
    menu_item(*file, Control_name("mnurecentfile", 4), "-", true);
    Build_controls(*this, Main_window_controls());
}

void Main_window::form_unload()
{
    Main_form_unload();
    QCoreApplication::quit();
}

void Register_main_window()
{
    Register_qt_window(main_window_name, [] { return new Main_window; });
}
