// The OK command of the load dialogs.
#include "input/load_dialog_commands.h"

#include "analysis/recalculation.h"
#include "input/load_case_reading.h"
#include "input/load_row_compaction.h"
#include "input/load_row_reading.h"
#include "model/load_input.h"
#include "model/loads.h"
#include "model/program_state.h"
#include "platform/windows.h"

void Load_dialog_ok(Load_case load_case)
{
    Form& main = Main_form();
    switch (load_case) {
    case Load_case::g:
        Compact_load_rows_g();
        main.picture("Picresult").clear();
        break;
    case Load_case::q1: Compact_load_rows_q1(); break;
    case Load_case::q2: Compact_load_rows_q2(); break;
    }
    main.picture("Picegenlast").clear();
    main.picture("Picnyttelast").clear();
    // The pair searches only ever raise these flags while two loads stand; each OK judges the rows anew.
    trapezoid_overlap = false;
    uniform_duplicate = false;
    if (load_case != Load_case::g)
        load_input_error = false;

    Read_all_load_cases();

    Form& dialog = Load_form(load_case);
    if (load_input_error) {
        if (!dialog.window_visible())
            dialog.show_window();
    } else {
        dialog.hide_window();
    }
    if (!busy && !load_input_error)
        Recalculate_all();
}
