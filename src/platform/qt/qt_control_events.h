// Click handlers of check boxes, option buttons, lists and buttons, connected to the signals that fire on a
// user's click and also on a change made from code (setting a value from code runs the handler as a click
// would; setting the value a control already has runs nothing). Where the program fills a control without
// wanting its handler, it blocks the control's signals (QSignalBlocker) for that fill.
#pragma once
#include <functional>

class QObject;

// `control` is a QCheckBox (value changed), QRadioButton (became set), QComboBox or QListWidget (chosen
// index changed to a row), another button (clicked) or a QAction (triggered).
void Connect_click(QObject& control, std::function<void()> handler);
