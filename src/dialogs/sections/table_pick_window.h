// A table-pick dialog on screen: a section dialog (section_dialog_window.h) that wires the core handlers of
// table_pick_dialog.h: Form_Activate when it is shown, Cbo_Click on a pick, Command1_Click on "OK", the turn
// button of a family that turns, and the pointer moves over `str` and the free area of `pic2` of a family
// with the corner-radius tip. A dialog with controls of its own derives from it and connects them in its
// constructor (the controls exist by then); its load handler is the core's, registered with its table.
#pragma once
#include "dialogs/sections/table_pick_dialog.h"
#include "dialogs/sections/section_dialog_window.h"

class Table_pick_window : public Section_dialog_window {
    Q_OBJECT
public:
    // `family` must outlive the window (a row of a static table).
    explicit Table_pick_window(const Table_pick_family& family);

protected:
    void activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const Table_pick_family& family() const { return family_; }

private:
    void fit_capacity_frame();

    const Table_pick_family& family_;
};

// Registers p01 to p09 with the window service on screen.
void Register_table_pick_dialogs();
// Registers INP p15, UNP p16 and the British p101 to p103, the same dialog with the sub-type options of the
// British families.
void Register_profile_dialogs();
