// Building a window's controls from a table: kind, name, container, design caption and design place in
// twips. The windows list their controls once in such a table; the layout routines then move them by name.
#pragma once
#include <string>
#include <vector>

class QAbstractButton;
class QString;
class QWidget;
class Qt_window;

enum class Control_kind { frame, picture, label, text, button, graphic_button, check, option, combo, list };

// Design details beyond kind and place.
enum Control_flags : unsigned {
    no_flags = 0,
    bordered = 1u << 0,     // label with a single border
    centred = 1u << 1,      // label text centred
    bold = 1u << 2,
    blue_caption = 1u << 3, // frame caption in blue
    hidden = 1u << 4,
    light_yellow = 1u << 5, // background red 255, green 255, blue 192
    drawing = 1u << 6,      // picture box drawn on (white); other picture boxes only hold controls
    large_caption = 1u << 7, // frame caption in MS Sans Serif 9.75 (the controls it holds keep theirs)
};

struct Control_spec {
    std::string name;
    Control_kind kind;
    std::string container;  // empty: the window's client area
    std::string caption;
    double left, top, width, height;  // twips
    unsigned flags = no_flags;
    std::string tooltip = {};
};

// Creates the controls in table order (a container before what it holds).
void Build_controls(Qt_window& window, const std::vector<Control_spec>& controls);

// Places a widget at a place in twips: kept exactly, applied in whole pixels. A text box, list or button
// is never made lower than the smallest height that shows its text; a plain label, check box or option
// button shows its whole caption.
void Place_widget_twips(QWidget& widget, double left, double top, double width, double height);
// Places a widget again at the place it was given (after its caption changed).
void Refit_widget(QWidget& widget);

// The caption of a check box or option button, and setting it with the control placed again to fit it.
QString Button_caption(const QAbstractButton& button);
void Set_button_caption(QAbstractButton& button, const QString& caption);
