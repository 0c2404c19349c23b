// Small windows on screen for the tests of the window service (offscreen): each is a Qt_window built with
// Build_controls from a control table registered under its name, and what a user does to them goes through
// the window system, so that Qt's modality, focus and activation decide where it lands.
#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_window.h"


// Registers the table and a builder of a plain Qt_window (or of the window `make` returns, before its
// controls are built) under `name`, and installs the Qt windows. `table` must outlive the test (a static).
void Register_test_window(const std::string& name, const Control_table& table,
                          std::function<Qt_window*(const std::string& name)> make = nullptr);
// The same for a window of the program, whose table stays the program's: `controls` are a few of its rows,
// placed as the test wants them.
void Register_small_program_window(const std::string& name, const Control_table& controls);
// Removes the builder again: the name is then a recorded window, as without Qt.
void Forget_test_window(const std::string& name);

// The window on screen under `name`, loaded if it is not.
Qt_form& Screen_form(const std::string& name);

// The user activates the window (a click on its title bar, as the window manager passes it on).
void Activate_by_user(QWidget& window);
// Keys typed while `window` holds the keyboard: they go to its focused control, unless a modal window
// keeps it from input.
void Type_into_window(QWidget& window, const std::string& text);
void Key_into_window(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Alt held down while the keys of `letters` (ASCII letters and digits) are typed one by one, then let go,
// as a display delivers them: each press and release goes through the window system's key handling
// (shortcuts first) to the window that has the keyboard at that moment, an open menu's while one is open,
// else `window`. Nothing more is sent once `window` is gone (a key ended the program).
void Keys_with_alt_held(QWidget& window, const std::string& letters);
// Runs `open`, which waits for the modal window `window`; once that window is up and active, `inside` works
// in it, and the window is closed by its close box unless `inside` closed it (unloaded, should a refused
// field keep it open). False when the window did not come up modal and active.
bool While_modal_up(const std::string& window, const std::function<void()>& open,
                    const std::function<void(Qt_form&)>& inside);

// The user activates the window of `control`, clicks into it, selects its whole text and types `text` over
// it (an empty text: Delete); the control keeps the focus.
void Type_over(QWidget& control, const std::string& text);

// A left click at the centre of `control` (or at `at`, in the control's coordinates) through its window.
void Click_through_window(QWidget& control);
void Click_through_window(QWidget& control, QPoint at);

// The program's real message boxes while one is alive, each answered with OK (a question without OK: No), or
// with the key given, by the user once it is up and active (from the box's own event loop, so nothing waits
// on a clock). Keeps the text, title, icon and buttons of every box shown and whether each one had the
// keyboard while it was up.
class Answered_message_boxes : public Message_service {
public:
    explicit Answered_message_boxes(std::optional<Qt::Key> answer_key = std::nullopt);
    ~Answered_message_boxes() override;
    Answered_message_boxes(const Answered_message_boxes&) = delete;
    Answered_message_boxes& operator=(const Answered_message_boxes&) = delete;

    Msg_answer show(const std::string& text, const std::string& title, Msg_icon icon, Msg_buttons buttons) override;

    std::vector<std::string> texts;
    std::vector<std::string> titles;
    std::vector<Msg_icon> icons;
    std::vector<Msg_buttons> buttons;
    std::vector<bool> active_while_up;

private:
    std::optional<Qt::Key> answer_key_;
    Qt_messages screen_;
};
