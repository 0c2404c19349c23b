// The dimension-entry dialog on screen: its fields and OK wired to the core pattern.
#include "dialogs/sections/dimension_entry_window.h"

#include <QLineEdit>

#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_windows.h"

Dimension_entry_window::Dimension_entry_window(const Dimension_entry_dialog& dialog)
    : Section_dialog_window(dialog.dialog), dialog_(dialog)
{
    // The handlers capture pointers into the long-lived table row rather than the loop variables,
    // so they stay valid after the constructor returns.
    const Dimension_entry_dialog* d = &dialog_;
    for (const Dimension_field& field : dialog.fields) {
        auto* box = qobject_cast<QLineEdit*>(&control(field.field));
        // A table row naming a control that is not a line edit stops here instead of wiring a null
        // box.
        Zolm_check(box != nullptr, "a dimension field that is no text box");
        const Dimension_field* f = &field;
        // Leaving the box first runs the table's entry step, then the core's leaving step on the
        // same row and field.
        Input_field::Attach(
            *box, [d, f](QLineEdit&) { return Dimension_field_LostFocus(*d, *f); }, field.entry,
            Refused_text::shows_kept);
        Connect_key_press(*box, [d, f](int16_t& key) { Dimension_field_KeyPress(*d, *f, key); });
    }
    for (const Dimension_option& option : dialog.options)
        Connect_click(control(option.option), option.click);
    Connect_click(control("Command1"), [d] { Dimension_entry_Command1_Click(*d); });
    for (const Dimension_click& click : dialog.clicks)
        Connect_click(control(click.control), [d, handler = click.handler] { handler(d->dialog); });
}

void Dimension_entry_window::activate()
{
    Dimension_entry_Form_Activate(dialog_);
}

void Register_dimension_entry_dialogs()
{
    for (const Dimension_entry_dialog& dialog : Dimension_entry_dialogs_built())
        Register_qt_window(dialog.dialog, [&dialog] { return new Dimension_entry_window(dialog); });
}
