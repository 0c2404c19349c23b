// The platform on screen.
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "platform/mouse_pointer.h"
#include "platform/number_input.h"
#include "platform/print_jobs.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_print_jobs.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_windows.h"
#include "platform/settings_store.h"
#include "platform/twips.h"

void Set_up_qt_appearance()
{
    // With no primary screen the twips factor is left as it was; otherwise it comes from the
    // screen's logical dots per inch.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Set_screen_twips_per_pixel_x(Twips_per_pixel(screen->logicalDotsPerInchX()));
    // The substitutions are registered before the program's font is looked up by name below.
    Register_font_substitutions();
    // The windows are designed in MS Sans Serif 8.25 pt.
    QApplication::setFont(Font_named("MS Sans Serif", 8.25, false));
    const QString point = QLocale().decimalPoint();
    // Any mark other than a comma is taken as a point.
    Set_system_decimal_mark(point == "," ? ',' : '.');
}

// One override cursor at most: another pointer replaces the one shown, and the normal pointer takes it away.
void Show_qt_mouse_pointer(Mouse_pointer pointer)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (pointer) {
    case Mouse_pointer::normal:
        // Qt's override cursors form a stack, and each restore pops one, so this loop empties it,
        // including any pushed elsewhere.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    case Mouse_pointer::hourglass:
        shape = Qt::WaitCursor;
        break;
    case Mouse_pointer::up_arrow:
        shape = Qt::UpArrowCursor;
        break;
    }
    // Changing the top of the stack instead of pushing again keeps at most one override cursor, so
    // one restore loop always clears it.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
}

void Start_qt_platform()
{
    // The appearance is set before any service or window exists.
    Set_up_qt_appearance();
    // Function-local statics live until the program exits, so the pointers handed to each Set_
    // call stay valid throughout.
    static Qt_messages messages;
    Set_message_service(&messages);
    static Qt_settings settings;
    Set_settings_store(&settings);
    static Qt_file_dialogs file_dialogs;
    Set_file_dialog_service(&file_dialogs);
    static Qt_print_jobs print_jobs;
    Set_print_job_service(&print_jobs);
    static Qt_help_viewer help;
    Set_help_viewer(&help);
    // The windows come after the message, settings, dialog, print and help services are in place.
    Install_qt_windows();
    Set_mouse_pointer_handler(Show_qt_mouse_pointer);
}
