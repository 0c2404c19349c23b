// A load dialog on screen (`frm_B_egenlast`, `frm_B_nyttelast`, `frm_B_nyttelast_2`): its controls built
// from its control table, the field rules, keys and buttons wired to the core procedures. The fields are the
// master copy of the loads, so the window stays loaded until the program ends: a close request does what
// OK does, and the window has no close box.
#pragma once
#include "input/load_grids.h"
#include "platform/qt/qt_window.h"

class Load_dialog_window : public Qt_window {
    Q_OBJECT
public:
    explicit Load_dialog_window(Load_case load_case);

    void form_activate() override;
    // The first showing, by an opener or by a reading, centres the window on the main window; later
    // showings keep its place. Every showing writes the texts and draws the sketches of the activation at
    // once: a dialog that a reading shows under its own message box is activated only when the user comes to
    // it, and must not stand on the screen blank until then.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void wire_grid(const Load_grid& grid);

    Load_case load_case_;
    bool placed_ = false;
};

// Registers the three dialogs with the window service.
void Register_load_dialogs();
