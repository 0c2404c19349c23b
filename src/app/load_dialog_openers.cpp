// Opening the load dialogs from the main window.
#include "app/load_dialog_openers.h"

#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "model/model.h"

namespace {
void open(Load_case shown, Load_case hidden)
{
    if (span_input_error)
        return;
    Load_form(hidden).hide_window();
    // Every opening starts at the first field of the dialog, green and selected, whatever had the focus
    // when the dialog was last closed (its OK button, after a click on it).
    Load_form(shown).set_focus(Load_grid_of(shown, Load_kind::uniform).span_field(0));
    // Modal to the main window only: a dialog that a failing reading shows meanwhile takes the input beside
    // this one, so its marked field can be corrected.
    Load_form(shown).show_window_modal_to_main();
}
}

void Cmdegenlast_Click()
{
    open(Load_case::g, Load_case::q1);
}

void Picegenlast_Click()
{
    open(Load_case::g, Load_case::q1);
}

void Cmdnyttelast_Click()
{
    open(Load_case::q1, Load_case::g);
}

void Picnyttelast_Click()
{
    open(Load_case::q1, Load_case::g);
}

void Cmdnyttelast_2_Click()
{
    open(Load_case::q2, Load_case::g);
}

std::vector<Main_window_command> Load_dialog_opener_commands()
{
    return {{"Cmdegenlast", Cmdegenlast_Click},
            {"Picegenlast", Picegenlast_Click},
            {"Cmdnyttelast", Cmdnyttelast_Click},
            {"Picnyttelast", Picnyttelast_Click},
            {"Cmdnyttelast_2", Cmdnyttelast_2_Click}};
}
