// Click handlers and key routines of the controls.
// Click handlers are connected to the signals that fire on a user's click and also on a change made from
// code (setting a value from code runs the handler as a click would; setting the value a control already
// has runs nothing). Where the program fills a control without wanting its handler, it opens a handler block
// of the window (Handler_block in platform/form.h): no click handler of the window runs meanwhile, while the
// control changes and its signals reach everything else. Each handler run and each key routine is one user
// action (platform/user_action.h), with the handlers its selections from code run inside it.
// A key routine is the control's own say over a key, before the control's handling: it gets the key code
// and swallows the key by setting the code to 0.
#pragma once
#include <cstdint>
#include <functional>

class QObject;
class QWidget;

// `control` is a QCheckBox (value changed), QRadioButton or other checkable button (became set), QComboBox
// (chosen index changed to a row), Qt_list (a row chosen: clicked, Enter or Space on the marked row, or
// another row set from code; moving the mark chooses nothing), another button (clicked, also when pressed
// from code), a QAction (triggered; the field being edited is left first, and a refusal there keeps the
// handler from running) or a picture box (Qt_picture: pressed and released over it with the left mouse
// button).
void Connect_click(QObject& control, std::function<void()> handler);

// The key code a routine gets: 13 Enter, 9 Tab, 8 Backspace, 27 Escape, else the code of the character
// typed. Keys that type nothing (arrows, function keys) and Shift+Tab reach no routine, so Shift+Tab always
// follows the focus order.
using Key_routine = std::function<void(int16_t& key)>;

// Gives `control` (a text box, option button, check box, list or button) its key routine, which runs before
// the control's own handling of the key, the Enter of an input field and Qt's Tab to the next control
// included. A routine that sets the code to 0 swallows the key; any other code lets the key through as it
// was typed. One routine per control: a second replaces the first.
void Connect_key_press(QWidget& control, Key_routine routine);

// `handler` runs each time `control` loses the focus, whatever takes it (Tab or Shift+Tab, a click elsewhere, a
// menu, another window, the program), once the focus has moved: a menu or another window leaves the window's
// focus on the control.
void Connect_lost_focus(QWidget& control, std::function<void()> handler);

// `handler` runs when a mouse button is pressed anywhere outside `control` while it is shown, in any window
// of the program, before what was pressed takes the press: also on a place that takes no focus (a
// picture, a frame, a label), where no focus leaves the control.
void Connect_press_outside(QWidget& control, std::function<void()> handler);

// Enter in `control` moves the focus on as Tab does, after the control's key routine has let it through
// (the input fields' Enter; see Input_field).
void Enter_acts_as_tab(QWidget& control);
