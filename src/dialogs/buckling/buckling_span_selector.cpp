// The buckling dialog's span selector. Setting a control from code runs its click handler as the user's
// action would (an option that becomes set, a check box that changes, a list item chosen, a button
// pressed); a list item shown for display only is chosen under the list's lock, whose handler then returns
// at once. The controls are set without the focus: a span chosen by the arrow keys keeps the focus on the
// span selector, so the next arrow reaches the next span.
#include "dialogs/buckling/buckling_span_selector.h"

#include <string>

#include "analysis/recalculation.h"
#include "checks/c_factor_frame.h"
#include "checks/load_level_input.h"
#include "checks/ltb_check.h"
#include "dialogs/buckling/buckling_dialog_captions.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/buckling_input_handlers.h"
#include "model/model.h"
#include "platform/number_format.h"

namespace {
using Flange = Buckling_flange_controls;

constexpr int typed_k_option = 5;
constexpr int highest_restraint_item = 6;
// k 0.7 and 0.5, the options a cantilever cannot take.
constexpr int first_short_length_button = 2;

std::string k_button(const Flange& f, int index)
{
    return Control_name(f.k_options, index);
}

void enable_k_buttons(Form& form, const Flange& f, bool cantilever)
{
    for (int i = 0; i <= 3; ++i)
        form.set_enabled(k_button(f, i), i < first_short_length_button || !cantilever);
    form.set_enabled(f.k_typed, true);
}

void show_k_option(Form& form, const Flange& f, int option, float k)
{
    if (option >= 1 && option <= 4) {
        const std::string button = k_button(f, option - 1);
        form.set_enabled(button, true);
        form.set_value(button, -1);
    } else if (option == typed_k_option) {
        for (int i = 0; i <= 3; ++i)
            form.set_value(k_button(f, i), 0);
        form.set_visible(f.k_label, true);
        form.set_visible(f.k_box, true);
        form.set_text(f.k_box, Format_number(k, "#0.00"));
    }
}

// The list item of a restraint count; none for a count no item stands for.
int restraint_item(int count)
{
    return count >= 0 && count <= highest_restraint_item ? count : -1;
}

void show_locked(Form& form, const char* list, int item, bool& lock)
{
    lock = true;
    form.set_list_index(list, item);
    lock = false;
}

// A flange's restraints as stored for the span. The continuous-restraint button shows the list's "0" by
// itself; for the top flange the list shows the stored count before it is pressed, as it always has.
struct Flange_restraints {
    bool typed;
    bool continuous;
    int count;
    bool& lock;
    bool list_before_button;
    bool checked;  // its factor rows shown: a cantilever's flange held all along is checked all the same
};

void show_restraints(Form& form, const Flange& f, const Flange_restraints& r)
{
    if (r.typed) {
        show_locked(form, f.restraint_list, 0, r.lock);
    } else if (r.continuous) {
        if (r.list_before_button)
            show_locked(form, f.restraint_list, restraint_item(r.count), r.lock);
        form.set_value(f.restrained_button, -1);
    } else {
        show_locked(form, f.restraint_list, restraint_item(r.count), r.lock);
    }
    // The list or the button may already show the span's value from the span shown before, and a control set
    // to the value it has runs no handler: the rows follow this span's own settings here.
    Show_flange_factor_rows(form, f, r.checked);
}
}

bool Buckling_span_is_cantilever(int span)
{
    if (span < 1 || span > max_spans)
        return false;
    const bool free_start = span == 1 && node_support_code[1] == "F";
    const bool free_end = span == span_count && span_count >= 1 && node_support_code[span_count + 1] == "F";
    return span_cantilever_mark[span] == "cantilever" || free_start || free_end;
}

void Optspanbuck_Click(int index)
{
    const int s = index + 1;
    if (s < 1 || s > span_count || s > max_spans)
        return;
    Form& form = Buckling_form();
    buck_input_span = static_cast<int16_t>(s);
    const std::string caption = Buckling_dialog_caption(s);
    if (!caption.empty())
        form.set_caption(caption);

    const bool cantilever = Buckling_span_is_cantilever(s);
    enable_k_buttons(form, bottom_flange_controls, cantilever);
    enable_k_buttons(form, top_flange_controls, cantilever);
    show_k_option(form, bottom_flange_controls, ltb_k_option_bot[s], ltb_k_bot[s]);
    show_k_option(form, top_flange_controls, ltb_k_option_top[s], ltb_k_top[s]);

    form.set_value("Cfactor", c_manual_on[s] ? 1 : 0);
    show_restraints(form, top_flange_controls,
                    {c_typed_top[s], top_flange_restrained[s] != 0, ltb_restraints_top[s], cbo_top_locked, true,
                     !Flange_held_unchecked(s, false)});
    show_restraints(form, bottom_flange_controls,
                    {c_typed_bot[s], bot_flange_restrained[s] != 0, ltb_restraints_bot[s], cbo_bot_locked, false,
                     !Flange_held_unchecked(s, true)});

    // The frame's notes and boxes from this span's settings, whichever handlers the controls above ran.
    Show_c_factor_frame(s);
    Enable_load_level_input(s);
    Recalculate_all();
    Show_c_factors(s);
}
