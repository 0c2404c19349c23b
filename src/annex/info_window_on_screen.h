// The information windows of the annexes on screen: one window class for the psi0 tables and the formula
// windows alike, built from the window's control table, with the border of its design, its OK button and
// its texts at every activation. Each opens centred over the window that opens it.
#pragma once
#include "annex/info_windows.h"
#include "platform/qt/qt_window.h"

class Info_window : public Qt_window {
    Q_OBJECT
public:
    explicit Info_window(const Annex_info_window& design);
    void form_activate() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Annex_info_window& design_;
};

// Moves a window that is being shown so that the outer size its layout gave it (which the window service
// applies once the window is on the screen) is centred over `over`.
void Centre_over(QWidget& window, const QWidget& over);
// The same over the window it is opened from, which is still the active one meanwhile.
void Centre_over_opener(QWidget& window);
// A sizable window gets its border back once it is shown: the window service gives every window the fixed
// size of its layout when it shows it. Resizing it moves nothing inside.
void Let_user_resize(QWidget& window);

// Registers the thirteen windows with the windows on screen.
void Register_annex_info_windows();

// Connects the main window's formula button `Cmd_610a_b` to `Cmd_610a_b_Click`; the main window calls it
// once its controls are built.
void Connect_formula_window_button(Qt_window& main_window);
