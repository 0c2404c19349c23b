// The print-options dialog on screen: a fixed window with a close box only, centred on the main window,
// shown modally by the main window's Print menu. Its activation runs when it is shown and at no other time:
// coming back from the system's print dialog must not select the code-check-only report again before the
// report reads the choice.
#pragma once
#include "platform/qt/qt_window.h"

class Print_options_dialog : public Qt_window {
    Q_OBJECT
public:
    Print_options_dialog();

protected:
    void showEvent(QShowEvent* event) override;
};

// Registers the dialog with the window service under `frm_Zolm_EC3_printout`.
void Register_print_options_dialog();
// The title block prints the date in the system's short date form.
void Use_system_short_date_in_report();
