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

// Why a box's length is not taken. A length is judged as typed, before the box rounds it to the millimetre:
// 0.0005 m would otherwise become 0.001 m and 1000.0004 m become 1000 m without a word.
enum class Span_refusal { none, not_a_number, missing, negative, too_short, too_long };

Span_refusal refusal_of(const std::optional<float>& length, bool empty)
{
    if (!length)
        return Span_refusal::not_a_number;
    if (empty || *length == 0)
        return Span_refusal::missing;
    // A length below 0 is there, only the wrong way round: "missing" would send the user looking for it.
    if (*length < 0)
        return Span_refusal::negative;
    if (*length > max_span_length)
        return Span_refusal::too_long;
    if (*length < min_span_length)
        return Span_refusal::too_short;
    return Span_refusal::none;
}

// The Norwegian title is the same for every refusal; the English one of the missing length is spelt as the
// program has always shown it.
void warn(const std::string& english, const char* english_title, const std::string& norwegian)
{
    if (language_code == "Eng")
        Show_message(english, english_title, Msg_icon::warning);
    else
        Show_message(norwegian, "Feltlengde", Msg_icon::warning);
}

void show_refusal(Span_refusal refusal)
{
    switch (refusal) {
    case Span_refusal::none: return;
    case Span_refusal::not_a_number: Show_type_mismatch(error_type_mismatch); return;
    case Span_refusal::missing: warn("Length of span is missing", "Lenght of span", "Feltlengde mangler"); return;
    case Span_refusal::negative:
        warn("Length of span must be positive", "Length of span", "Feltlengden må være positiv");
        return;
    case Span_refusal::too_long: {
        const std::string most = Format_number(max_span_length, "0");
        warn("Length of span is too long: at most " + most + " m", "Length of span",
             "Feltlengden er for lang: høyst " + most + " m");
        return;
    }
    case Span_refusal::too_short: {
        const std::string least = Format_number(min_span_length, "0.000");
        warn("Length of span is too short: at least " + least + " m", "Length of span",
             "Feltlengden er for kort: minst " + least + " m");
        return;
    }
    }
}

// A refused box keeps the user in it: the focus first, so that the message box gives it back there.
void refuse_box(Form& main, const std::string& box, Span_refusal refusal)
{
    span_input_error = true;
    main.set_focus(box);
    show_refusal(refusal);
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
        if (const Span_refusal refusal = refusal_of(length, empty); refusal != Span_refusal::none) {
            refuse_box(main, box, refusal);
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
    const bool empty = text.empty();
    const std::optional<float> typed = Text_to_number(text);
    // Empty and zero go on to the reading of the boxes, which says that the length is missing.
    const Span_refusal refusal = refusal_of(typed, empty);
    if (refusal != Span_refusal::none && refusal != Span_refusal::missing) {
        refuse_box(main, box, refusal);
        return;
    }
    const std::string shown = Format_number(*typed, "0.000");
    main.set_text(box, shown);
    // The boxes are read as they show their lengths: the one stored is the shown one.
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
