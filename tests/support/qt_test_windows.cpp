// Test windows on screen and a user's keys and clicks on them.
#include "support/qt_test_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"

namespace {
void register_builder(const std::string& name, const Control_table& table,
                      std::function<Qt_window*(const std::string& name)> make)
{
    // The builder holds `table` by reference and the name and `make` by value; each window it
    // makes gets the table's controls and a size of 320 x 240.
    Register_qt_window(name, [name, &table, make] {
        Qt_window* window = make ? make(name) : new Qt_window(name);
        Build_controls(*window, table);
        window->resize(320, 240);
        return window;
    });
    Install_qt_windows();
}
}

void Register_test_window(const std::string& name, const Control_table& table,
                          std::function<Qt_window*(const std::string& name)> make)
{
    // Unlike the program-window variant below, the table itself is registered under the name as
    // well.
    Register_control_table(name, table);
    register_builder(name, table, std::move(make));
}

void Register_small_program_window(const std::string& name, const Control_table& controls)
{
    // No table is registered here: `controls` only feed the builder.
    register_builder(name, controls, nullptr);
}

void Forget_test_window(const std::string& name)
{
    Register_qt_window(name, nullptr);
}

Qt_form& Screen_form(const std::string& name)
{
    // A window under the name that is not a Qt_form throws std::bad_cast.
    return dynamic_cast<Qt_form&>(Window(name));
}

void Activate_by_user(QWidget& window)
{
    window.activateWindow();
    // Events are processed so that the activation has landed before the caller goes on.
    QCoreApplication::processEvents();
}

void Type_into_window(QWidget& window, const std::string& text)
{
    for (const char c : text)
        QTest::keyClick(window.windowHandle(), c);
    QCoreApplication::processEvents();
}

void Key_into_window(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

void Keys_with_alt_held(QWidget& window, const std::string& letters)
{
    // The guard turns null once the window is destroyed, so a key that closed the program ends the
    // sequence.
    const QPointer<QWidget> alive = &window;
    const auto send = [&alive](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        if (!alive)
            return;
        QWidget* popup = QApplication::activePopupWidget();
        qt_handleKeyEvent((popup ? popup : alive.data())->windowHandle(), type, key, modifiers, text);
        QCoreApplication::processEvents();
    };
    // The display reports the modifiers held before the key: none for Alt's own press, Alt for its release.
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
    for (const char c : letters) {
        const QChar letter = QChar::fromLatin1(c);
        // Example: 'f' gives Qt::Key_F with the text "f", and '7' gives Qt::Key_7.
        const int key = letter.toUpper().unicode();  // the key codes of letters and digits are their capitals
        send(QEvent::KeyPress, key, Qt::AltModifier, letter);
        send(QEvent::KeyRelease, key, Qt::AltModifier, letter);
    }
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
}

void Click_through_window(QWidget& control)
{
    Click_through_window(control, control.rect().center());
}

void Click_through_window(QWidget& control, QPoint at)
{
    QWidget* window = control.window();
    // The click goes to the top-level window at the control's point mapped into it, so Qt itself
    // picks the receiving widget, as a modal window or an overlapping control would decide for a
    // user.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control.mapTo(window, at));
    QCoreApplication::processEvents();
}

void Type_over(QWidget& control, const std::string& text)
{
    QWidget& window = *control.window();
    Activate_by_user(window);
    Click_through_window(control);
    // Ctrl+A after the click selects the whole text, which the Delete or the typed text then
    // replaces.
    Key_into_window(window, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        Key_into_window(window, Qt::Key_Delete);
    else
        Type_into_window(window, text);
}

Answered_message_boxes::Answered_message_boxes(std::optional<Qt::Key> answer_key) : answer_key_(answer_key)
{
    // Installs itself as the message service for its lifetime; the destructor sets no service
    // back, not any earlier one.
    Set_message_service(this);
}

Answered_message_boxes::~Answered_message_boxes()
{
    Set_message_service(nullptr);
}

Msg_answer Answered_message_boxes::show(const std::string& text, const std::string& title, Msg_icon icon,
                                        Msg_buttons box_buttons)
{
    // Each call adds one entry to each of these four lists; active_while_up gains one only when a
    // box was found.
    texts.push_back(text);
    titles.push_back(title);
    icons.push_back(icon);
    buttons.push_back(box_buttons);
    // The zero timer is queued before the box is shown, so it runs from the event loop that is
    // processing events while the box is up.
    QTimer::singleShot(0, qApp, [this] {
        QCoreApplication::processEvents();  // the box takes the activation
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        active_while_up.push_back(QApplication::activeWindow() == box);
        if (answer_key_) {
            QTest::keyClick(box->windowHandle(), *answer_key_);
            return;
        }
        // A question that has no OK (Save changes?) is answered No.
        QAbstractButton* answer = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::No);
        if (!answer) {
            ADD_FAILURE() << "a message box without OK or No";
            return;
        }
        answer->click();
    });
    // The real box is shown, and its answer, given by the timer's key or click, is returned.
    return screen_.show(text, title, icon, box_buttons);
}

bool While_modal_up(const std::string& window, const std::function<void()>& open,
                    const std::function<void(Qt_form&)>& inside)
{
    bool came_up = false;
    // The timer runs from the event loop that `open` enters for the modal window, or at the latest
    // from the processEvents below.
    QTimer::singleShot(0, qApp, [&] {
        // At most 20 rounds of events for the window to load and take activation.
        for (int i = 0; i < 20 && !(Window_loaded(window) && Screen_form(window).window()->isActiveWindow()); ++i)
            QCoreApplication::processEvents();
        if (!Window_loaded(window) || !Screen_form(window).window_visible())
            return;
        Qt_form& f = Screen_form(window);
        // `inside` runs even when the window is neither modal nor active; only came_up records
        // that.
        came_up = f.window()->isActiveWindow() && f.window()->isModal();
        inside(f);
        if (Window_loaded(window) && Screen_form(window).window_visible())
            Screen_form(window).window()->close();
        // A field that refuses its text keeps the window open, as it should a user; the test is done with it.
        if (Window_loaded(window) && Screen_form(window).window_visible())
            Unload_window(window);
    });
    open();
    QCoreApplication::processEvents();
    return came_up;
}
