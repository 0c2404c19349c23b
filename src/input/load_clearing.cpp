// Clearing the loads of one dialog.
#include "input/load_clearing.h"

#include "input/load_field_rules.h"
#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "input/opened_load_values.h"
#include "model/loads.h"
#include "platform/windows.h"

namespace {
// Zeroes the count of each of the four grids, then for each row empties the span field, lets the
// span rule react, and zeroes that row's list entries. The text fields and the lists are cleared
// together.
void clear_loads(Load_case load_case)
{
    Form& form = Load_form(load_case);
    for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
        const Load_grid& grid = Load_grid_of(load_case, kind);
        *grid.count = 0;
        for (int row = 0; row < grid.rows; ++row) {
            form.set_text(grid.span_field(row), "");
            // The span text is now empty, so this runs the blank-span path. Unless `busy` is set,
            // it empties the row's value fields and whitens the span field.
            Load_span_field_changed(load_case, kind, row);
            // Row r's entry sits at slot r + 1, so slot 0 of each list is not touched here.
            grid.span_list[row + 1] = 0;
            for (size_t column = 0; column < grid.value_columns.size(); ++column) {
                form.set_text(grid.value_field(static_cast<int>(column), row), "");
                grid.value_lists[column][row + 1] = 0;
            }
        }
    }
    Forget_opened_load_values(load_case);
    if (load_case == Load_case::g)
        load_input_error = true;
    Main_form().picture(Load_dialog_of(load_case).main_picture).clear();
}
}

void Clear_loads_g()
{
    clear_loads(Load_case::g);
}

void Clear_loads_q1()
{
    clear_loads(Load_case::q1);
}

void Clear_loads_q2()
{
    clear_loads(Load_case::q2);
}
