// A dimension-entry dialog on screen: a section dialog (section_dialog_window.h) whose fields get the shared
// input-field behaviour with the field table's entry step and the core's leaving step as their reader, and
// the core's Enter chain as their key routine; the option buttons run their click handlers (a user's click:
// the displays tick them inside a handler block); "OK" runs Command1_Click. Its load handler is the core's,
// registered with its table.
#pragma once
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/section_dialog_window.h"

class Dimension_entry_window : public Section_dialog_window {
    Q_OBJECT
public:
    // `dialog` must outlive the window (a row of a static table).
    explicit Dimension_entry_window(const Dimension_entry_dialog& dialog);

protected:
    void activate() override;
    bool centred_on_screen() const override { return dialog_.centred_on_screen; }

private:
    const Dimension_entry_dialog& dialog_;
};

// Registers the built dimension-entry dialogs with the window service on screen.
void Register_dimension_entry_dialogs();
