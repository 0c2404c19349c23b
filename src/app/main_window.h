// The program's main window `frm_Zolm_EC3_Main` on screen: its controls and menu, registered with the
// window service under its name. Loading it is what the start-up sequence does first; closing it ends the
// program.
#pragma once
#include "platform/qt/qt_window.h"

class Main_window : public Qt_window {
    Q_OBJECT
public:
    Main_window();
    // Ends the program: unloads the windows that close with it, hides every other window still on screen
    // (they close with the program, without an unload of their own) and quits the event loop. Nothing is
    // left on screen for the quitting to close, so nothing asks again.
    void form_unload() override;
    bool closes_on_escape() const override { return false; }

protected:
    // The close box, once the field being edited has been left: the question about unsaved changes
    // (Ask_to_save_changes); the user's Cancel, or a save that failed, keeps the program open.
    void closeEvent(QCloseEvent* event) override;
};

void Register_main_window();
