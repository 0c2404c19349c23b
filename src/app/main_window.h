// The program's main window `frm_Zolm_EC3_Main` on screen: its controls and menu, registered with the
// window service under its name. Loading it is what the start-up sequence does first; closing it ends the
// program.
#pragma once
#include "platform/qt/qt_window.h"

class Main_window : public Qt_window {
    Q_OBJECT
public:
    Main_window();
    // Unloads the windows that close with it, then ends the program.
    void form_unload() override;

protected:
    // The close box: the field being edited is left first and the question about unsaved changes asked
    // (Ask_to_save_changes); a refusal there, or the user's Cancel, keeps the program open.
    void closeEvent(QCloseEvent* event) override;
};

void Register_main_window();
