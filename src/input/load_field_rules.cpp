// The field rules of the load grids.
#include "input/load_field_rules.h"

#include <cmath>
#include <cstdint>

#include "analysis/message_catalogue.h"
#include "model/loads.h"
#include "model/program_state.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {
// Error number passed to Show_type_mismatch when a rounded span falls outside the int16 range.
constexpr int error_overflow = 6;
// Message shown when a span rounds to less than 1.
constexpr int16_t message_span_not_positive = 102;
// The uniform grid's fourth row keeps its span field's colour when the row is cleared.
constexpr int uniform_row_keeping_colour = 3;

Form& form_of(Load_case load_case)
{
    return Window(Load_dialog_of(load_case).window_name);
}

// Mismatch path: the field stays green with the focus and its text as typed.
void mismatch(Form& form, const std::string& field, int error_number)
{
    form.set_back_color(field, color_bright_green);
    load_input_error = true;
    Show_type_mismatch(error_number);
    form.set_focus(field);
}
}

// Parses to float first, so the rounding works on the single-precision value. Text that is not a
// number gives nullopt.
std::optional<double> Rounded_span_number(std::string text)
{
    const std::optional<float> number = Text_to_number(text);
    if (!number)
        return std::nullopt;
    // nearbyint in the default rounding mode rounds a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
    return std::nearbyint(static_cast<double>(*number));
}

// Green while editing; the lost-focus rules turn an accepted field back to white, which the window
// reads as acceptance.
void Load_field_got_focus(Load_case load_case, const std::string& field)
{
    form_of(load_case).set_back_color(field, color_bright_green);
}

// Empty text is accepted as is and leaves the list alone. A non-number or an out-of-range span is
// refused before anything is stored.
void Load_span_field_lost_focus(Load_case load_case, Load_kind kind, int row)
{
    Form& form = form_of(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const std::string field = grid.span_field(row);
    const std::string text = form.text(field);
    if (text.empty()) {
        form.set_back_color(field, color_white);
        return;
    }
    const std::optional<double> number = Rounded_span_number(text);
    if (!number) {
        mismatch(form, field, error_type_mismatch);
        return;
    }
    // Checked before the cast, since converting a double outside int16 range to int16_t is
    // undefined.
    if (*number < INT16_MIN || *number > INT16_MAX) {
        mismatch(form, field, error_overflow);
        return;
    }
    // Stored before the check below, so a span of "0.4" is kept as 0 and shown "0" and is then
    // refused.
    grid.span_list[row + 1] = static_cast<int16_t>(*number);
    form.set_text(field, Format_number(*number, "0"));
    form.set_back_color(field, color_white);
    // The flag is shared by every field; accepting this one clears a refusal raised earlier by any
    // other.
    load_input_error = false;
    if (*number < 1) {
        load_input_error = true;
        form.set_focus(field);
        form.set_back_color(field, color_bright_green);
        Show_message_current(message_span_not_positive);
    }
}

void Load_value_field_lost_focus(Load_case load_case, Load_kind kind, int column, int row)
{
    Form& form = form_of(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const std::string field = grid.value_field(column, row);
    std::string text = form.text(field);
    if (text.empty()) {
        form.set_back_color(field, color_white);
        return;
    }
    // Same path as the span rule but with no range check. The value is shown with two decimals, so
    // "1.5" becomes "1.50".
    const std::optional<float> number = Text_to_number(text);
    if (!number) {
        mismatch(form, field, error_type_mismatch);
        return;
    }
    grid.value_lists.at(static_cast<size_t>(column))[row + 1] = *number;
    form.set_text(field, Format_number(*number, "0.00"));
    form.set_back_color(field, color_white);
    load_input_error = false;
}

void Load_span_field_changed(Load_case load_case, Load_kind kind, int row)
{
    if (busy)
        return;
    Form& form = form_of(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const std::string field = grid.span_field(row);
    // Returns unless the span text is empty or only spaces. The list entries are not changed.
    if (form.text(field).find_first_not_of(' ') != std::string::npos)
        return;
    for (size_t column = 0; column < grid.value_columns.size(); ++column)
        form.set_text(grid.value_field(static_cast<int>(column), row), "");
    if (!(kind == Load_kind::uniform && row == uniform_row_keeping_colour))
        form.set_back_color(field, color_white);
}
