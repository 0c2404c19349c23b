// Row storing and the failed-read rule of the load readers.
#include "input/load_row_reading.h"

#include <algorithm>
#include <optional>

#include "analysis/message_catalogue.h"
#include "input/load_field_rules.h"
#include "model/loads.h"
#include "platform/number_input.h"
#include "platform/user_action.h"
#include "platform/windows.h"

namespace {
// Catalogue message for a span text that is no number or gives a span below 1.
constexpr int16_t message_span_not_positive = 102;

void show_dialog(Load_case load_case)
{
    Form& form = Load_form(load_case);
    // The window is shown only when it is hidden, so a visible dialog is left where it is.
    if (!form.window_visible())
        form.show_window();
}

// A refused row is a state of the dialogs, not something the action did: an action that reads the loads
// twice (Open and the pass that follows it) meets the same row twice, and the user hears of it once.
void show_refusal(int16_t message)
{
    if (First_time_in_user_action(message))
        Show_message_current(message);
}
}

Form& Load_form(Load_case load_case)
{
    return Window(Load_dialog_of(load_case).window_name);
}

bool Load_row_filled(Form& form, const Load_grid& grid, int row)
{
    return !form.text(grid.span_field(row)).empty();
}

void Empty_load_row_values(Form& form, const Load_grid& grid, int row, bool whiten)
{
    for (size_t column = 0; column < grid.value_columns.size(); ++column) {
        const std::string field = grid.value_field(static_cast<int>(column), row);
        form.set_text(field, "");
        if (whiten)
            form.set_back_color(field, color_white);
    }
}

// Stores what it can before judging: a numeric span and every numeric value are written to element
// n even when the row is then refused. The span check comes first, so a row with both faults
// reports only message 102. Example: span "2.5" rounds half to even and stores 2; span "0" stores
// 0 and is then refused.
bool Store_load_row(Load_case load_case, const Load_grid& grid, int row, int n)
{
    Form& form = Load_form(load_case);
    const std::string span_field = grid.span_field(row);
    const std::optional<double> span = Rounded_span_number(form.text(span_field));
    if (span)
        grid.span_list[n] = static_cast<int16_t>(std::clamp(*span, double{INT16_MIN}, double{INT16_MAX}));
    std::optional<size_t> bad_value;
    for (size_t column = 0; column < grid.value_columns.size(); ++column) {
        std::string text = form.text(grid.value_field(static_cast<int>(column), row));
        // Only the first column whose text is no number is remembered; later bad columns are still
        // left unwritten but are not reported.
        const std::optional<float> value = Text_to_number(text);
        if (value)
            grid.value_lists[column][n] = *value;
        else if (!bad_value)
            bad_value = column;
    }
    if (!span || *span < 1) {
        Refuse_load_field(load_case, span_field, message_span_not_positive);
        return false;
    }
    // A value failure follows the failed-read rule inline but shows the type-mismatch warning,
    // once per action, instead of a catalogue message.
    if (bad_value) {
        const std::string field = grid.value_field(static_cast<int>(*bad_value), row);
        load_input_error = true;
        show_dialog(load_case);
        form.set_back_color(field, color_bright_green);
        form.set_focus(field);
        if (First_time_in_user_action(error_type_mismatch))
            Show_type_mismatch(error_type_mismatch);
        return false;
    }
    return true;
}

void Refuse_load_field(Load_case load_case, const std::string& field, int16_t message)
{
    load_input_error = true;
    show_dialog(load_case);
    Form& form = Load_form(load_case);
    form.set_back_color(field, color_bright_green);
    form.set_focus(field);
    show_refusal(message);
}

// Unlike Refuse_load_field, this rule marks two fields and leaves the focus where it is.
void Refuse_load_pair(Load_case load_case, const std::string& field_a, const std::string& field_b,
                      int16_t message)
{
    load_input_error = true;
    show_dialog(load_case);
    Form& form = Load_form(load_case);
    form.set_back_color(field_a, color_bright_green);
    form.set_back_color(field_b, color_bright_green);
    show_refusal(message);
}

void Pass_load_field(Form& form, const std::string& field)
{
    form.set_back_color(field, color_white);
    // The flag is cleared unconditionally, so a pass after a refusal clears the flag that refusal
    // set.
    load_input_error = false;
}
