// Building a window's controls on screen from its control table; the layout routines then move them by name.
#pragma once
#include "platform/control_table.h"

class QAbstractButton;
class QString;
class QWidget;
class Qt_window;

// Creates the controls in table order (a container before what it holds): widgets in the client area,
// menus and menu items in the window's menu bar.
void Build_controls(Qt_window& window, const Control_table& controls);

// Chains the focus of every control given a tab index, in index order; the others keep their places.
void Chain_tab_order(QWidget& window);

// The option buttons or graphic options beside `option` (the same container) are one stop of the Tab key:
// the set one, or the first while none is set; the arrow keys move among them. An option the program took out of the Tab
// key's way (Form::set_tab_stop) stays out. Runs whenever an option is set.
void Keep_one_stop_per_option_group(QAbstractButton& option);

// Places a widget at a place in twips: kept exactly, applied in whole pixels. A text box, list or button
// is never made lower than the smallest height that shows its text; a plain label, check box or option
// button shows its whole caption.
void Place_widget_twips(QWidget& widget, double left, double top, double width, double height);
// Places a widget again at the place it was given (after its caption changed).
void Refit_widget(QWidget& widget);

// The caption of a check box or option button, and setting it with the control placed again to fit it.
QString Button_caption(const QAbstractButton& button);
void Set_button_caption(QAbstractButton& button, const QString& caption);
