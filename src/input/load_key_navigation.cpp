// Key navigation of the load grids.
#include "input/load_key_navigation.h"

#include "input/load_row_reading.h"

void Load_grid_key_navigation(Form& form, const std::string& span_field, const std::string& next_field,
                              const std::string& next_row_span, const std::string& next_frame_first,
                              const std::string& ok_button, int16_t& key, const std::string& mode)
{
    if (key != key_enter && key != key_tab)
        return;
    // Modes called without a span field pass an empty name, which makes span_empty false. A span
    // text of blanks is not empty, so such a field leads on through the row and not to the next
    // grid.
    const bool span_empty = !span_field.empty() && form.text(span_field).empty();
    if (mode == "fb_linje")
        form.set_focus(span_empty ? next_frame_first : next_field);
    else if (mode == "mb_linje")
        form.set_focus(next_field);
    else if (mode == "sb_linje")
        form.set_focus(next_row_span);
    else if (mode == "sb_frame")
        form.set_focus(next_frame_first);
    else if (mode == "fb_slast")
        form.set_focus(span_empty ? ok_button : next_field);
    else if (mode == "sb_slast")
        form.set_focus(ok_button);
    // The key is zeroed even for an unknown mode, so Enter and Tab never reach the field once they
    // get this far.
    key = 0;
}

void Key_to_next_control(Form& form, const std::string& control, int16_t& key)
{
    if (key != key_enter && key != key_tab)
        return;
    form.set_focus(control);
    key = 0;
}

void Load_field_key_press(Load_case load_case, Load_kind kind, int column, int row, int16_t& key)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const std::string& ok = Load_dialog_of(load_case).ok_button;
    Form& form = Load_form(load_case);
    const bool point = kind == Load_kind::point;
    const int last_column = static_cast<int>(grid.value_columns.size()) - 1;
    // Choices for a trapezoid grid (10 rows, last_column 3): column -1 goes on to value 0 or, when
    // the span field is empty, to the next grid. Column 1 goes to column 2. Column 3 in row 4 goes
    // to row 5's span field. Column 3 in row 9 goes to last_row_target. The point grid uses the
    // modes that lead to OK.
    if (column < 0) {
        Load_grid_key_navigation(form, grid.span_field(row), grid.value_field(0, row), "", grid.next_frame_field, ok,
                                 key, point ? "fb_slast" : "fb_linje");
    } else if (column < last_column) {
        Load_grid_key_navigation(form, "", grid.value_field(column + 1, row), "", "", ok, key, "mb_linje");
    } else if (row < grid.rows - 1) {
        Load_grid_key_navigation(form, "", "", grid.span_field(row + 1), "", ok, key, "sb_linje");
    } else {
        Load_grid_key_navigation(form, "", "", "", grid.last_row_target, ok, key, point ? "sb_slast" : "sb_frame");
    }
}
