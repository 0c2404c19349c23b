// Reading the span lengths of the main window.
#include "app/span_length_reading.h"

#include <optional>
#include <string>

#include "analysis/calc_points.h"
#include "analysis/recalculation.h"
#include "dialogs/buckling/span_settings_reset.h"
#include "input/beam_changes.h"
#include "input/load_case_reading.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {
constexpr int16_t aux_divisions = 50;
constexpr int16_t analysis_divisions = 50;
constexpr int16_t table_divisions = 10;

std::string span_box(int index)
{
    return Control_name("Txtfelt", index);
}

void show_length_missing()
{
    if (language_code == "Eng")
        Show_message("Length of span is missing", "Lenght of span", Msg_icon::warning);
    else
        Show_message("Feltlengde mangler", "Feltlengde", Msg_icon::warning);
}

// A refused box keeps the user in it: the focus first, so that the message box gives it back there.
void refuse_box(Form& main, const std::string& box, bool no_number)
{
    span_input_error = true;
    main.set_focus(box);
    if (no_number)
        Show_type_mismatch(error_type_mismatch);
    else
        show_length_missing();
    main.set_back_color(box, color_bright_green);
}
}

void Read_span_lengths()
{
    Zolm_check(span_count >= 1 && span_count <= max_spans, "a span count of 1 to 5");
    Form& main = Main_form();
    for (int s = 1; s <= span_count; ++s) {
        const std::string box = span_box(s - 1);
        std::string text = main.text(box);
        const bool empty = text.empty();
        const std::optional<float> length = Text_to_number(text);
        if (!length || empty || !Span_length_within_bounds(*length)) {
            refuse_box(main, box, !length);
            return;
        }
        span_length[s] = *length;
        main.set_back_color(box, color_white);
        span_input_error = false;
    }
    Make_calc_points(n_points_aux, aux_divisions, points_aux_x);
    Make_calc_points(n_calc_points, analysis_divisions, calc_point_x);
    Make_calc_points(n_table_points, table_divisions, table_point_x);
}

void Accept_span_lengths()
{
    Read_span_lengths();
    if (span_input_error)
        return;
    Span_lengths_changed();
    Read_all_load_cases();
    // A refused load row has shown its message; the pass would read the loads again and show it twice.
    if (busy || load_input_error)
        return;
    Recalculate_all();
}

void Span_length_lost_focus(int16_t index)
{
    Zolm_check(index >= 0 && index < max_spans, "a span-length box that does not exist");
    Form& main = Main_form();
    const std::string box = span_box(index);
    std::string text = main.text(box);
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        refuse_box(main, box, true);
        return;
    }
    const std::string shown = Format_number(*typed, "0.000");
    main.set_text(box, shown);
    // The boxes are read as they show their lengths: a length that shows as "0.000" is refused, and the one
    // stored is the shown one.
    std::string shown_text = shown;
    const std::optional<float> length = Text_to_number(shown_text);
    const int span = index + 1;
    if (length && Span_length_within_bounds(*length) && *length != span_length[span]) {
        span_length[span] = *length;
        // Before the pass, so that it checks the span with the stiffeners it will show.
        Span_length_changed_stiffener(index);
    }
    span_input_error = false;
    Accept_span_lengths();
}
