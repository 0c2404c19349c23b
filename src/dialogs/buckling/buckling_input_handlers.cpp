// The buckling dialog's input handlers. A refused entry never reaches the model: the factor, distance or
// moment factors in force stay, so no later pass, whatever starts it, computes with a refused value (the
// check divides by k L and by Mcr, which is proportional to C1); a number out of range is replaced in its
// box by the value kept.
#include "dialogs/buckling/buckling_input_handlers.h"

#include <optional>
#include <string>

#include "analysis/recalculation.h"
#include "checks/c_factor_frame.h"
#include "checks/load_level_input.h"
#include "checks/ltb_check.h"
#include "checks/ltb_loaded_span.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {
constexpr int typed_k_option = 5;
constexpr int highest_restraint_item = 6;
constexpr float k_of_option[] = {2.0f, 1.0f, 0.7f, 0.5f};
// The range of a typed buckling-length factor.
constexpr float k_min = 0.5f;
constexpr float k_max = 2.0f;
// The smallest moment factor taken: C1 scales Mcr, and 0 would leave no resistance at all.
constexpr float c_min = 0.001f;
constexpr int typed_level = 4;

constexpr const char* k_range_message = " 0.5 <= k  <= 2.0 ";
// A text that is not a number, in the k, z and C boxes: English in both languages.
constexpr const char* mismatch_message = "Input string mismatch ";

// The model behind one flange's controls.
struct Flange_input {
    const Buckling_flange_controls& controls;
    bool bottom;
    int16_t* restraint_points;
    int16_t* restrained;
    bool* c_typed;
    int16_t* k_option;
    float* k;
    bool& lock;
    float* c[3];
};

Flange_input bottom()
{
    return {bottom_flange_controls, true, ltb_restraints_bot, bot_flange_restrained, c_typed_bot, ltb_k_option_bot,
            ltb_k_bot, cbo_bot_locked, {c1_manual_bot, c2_manual_bot, c3_manual_bot}};
}

Flange_input top()
{
    return {top_flange_controls, false, ltb_restraints_top, top_flange_restrained, c_typed_top, ltb_k_option_top,
            ltb_k_top, cbo_top_locked, {c1_manual_top, c2_manual_top, c3_manual_top}};
}

void warn(const char* text)
{
    Show_message(text, "", Msg_icon::warning);
}

void check_span_again(int s)
{
    Recalculate_all();
    Show_c_factors(s);
}

void check_span_again_unless_busy(int s)
{
    if (!busy)
        check_span_again(s);
}

void restraint_list_click(const Flange_input& flange)
{
    if (flange.lock)
        return;
    Form& form = Buckling_form();
    const int item = form.list_index(flange.controls.restraint_list);
    // No item chosen: no count to take.
    if (item < 0 || item > highest_restraint_item)
        return;
    const int s = buck_input_span;
    flange.restrained[s] = 0;
    flange.restraint_points[s] = static_cast<int16_t>(item);
    flange.c_typed[s] = false;
    Show_flange_factor_rows(form, flange.controls, true);
    Show_c_factor_frame(s);
    Enable_load_level_input(s);
    Refresh_buckling_sketch(Sketch_scale::set_first);
    check_span_again_unless_busy(s);
}

void continuous_restraint_click(const Flange_input& flange)
{
    Form& form = Buckling_form();
    const int s = buck_input_span;
    flange.restrained[s] = -1;
    flange.c_typed[s] = false;
    flange.restraint_points[s] = 0;
    Show_c_factor_frame(s);
    Enable_load_level_input(s);
    flange.lock = true;
    form.set_list_index(flange.controls.restraint_list, 0);
    flange.lock = false;
    // A cantilever's flange held all along is checked all the same: its rows stay.
    Show_flange_factor_rows(form, flange.controls, !Flange_held_unchecked(s, flange.bottom));
    Refresh_buckling_sketch(Sketch_scale::set_first);
    check_span_again_unless_busy(s);
}

// The lists and buttons of the restraints stay usable whatever k is chosen.
void enable_restraint_input(Form& form)
{
    for (const char* control : {"Fra_lat_restraint", "Cbo_bot", "cbo_top", "Cmd_bot_novipp", "Cmd_top_novipp"})
        form.set_enabled(control, true);
}

void k_option_click(const Flange_input& flange, int index)
{
    if (index < 0 || index > 3)
        return;
    Form& form = Buckling_form();
    const int s = buck_input_span;
    enable_restraint_input(form);
    flange.k_option[s] = static_cast<int16_t>(index + 1);
    flange.k[s] = k_of_option[index];
    Refresh_buckling_sketch(Sketch_scale::kept);
    form.set_visible(flange.controls.k_box, false);
    form.set_visible(flange.controls.k_label, false);
    check_span_again_unless_busy(s);
}

void typed_k_click(const Flange_input& flange)
{
    Form& form = Buckling_form();
    const int s = buck_input_span;
    enable_restraint_input(form);
    for (int i = 0; i <= 3; ++i)
        form.set_value(Control_name(flange.controls.k_options, i), 0);
    flange.k_option[s] = typed_k_option;
    form.set_visible(flange.controls.k_label, true);
    form.set_visible(flange.controls.k_box, true);
    form.set_text(flange.controls.k_box, Format_number(flange.k[s], "#0.00"));
    form.set_back_color(flange.controls.k_box, color_bright_green);
    form.set_focus(flange.controls.k_box);
    if (!busy)
        Recalculate_all();
}

bool typed_k_left(const Flange_input& flange)
{
    Form& form = Buckling_form();
    const int s = buck_input_span;
    std::string text = form.text(flange.controls.k_box);
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        warn(mismatch_message);
        return false;
    }
    // An empty box reads 0 and is refused here with the rest.
    if (!(*typed >= k_min && *typed <= k_max)) {
        warn(k_range_message);
        form.set_text(flange.controls.k_box, Format_number(flange.k[s], "#0.00"));
        return false;
    }
    flange.k[s] = *typed;
    form.set_text(flange.controls.k_box, Format_number(*typed, "#0.00"));
    Refresh_buckling_sketch(Sketch_scale::kept);
    check_span_again_unless_busy(s);
    form.set_back_color(flange.controls.k_box, color_white);
    return true;
}

// The distance as the main window's summary shows it: the height the check uses for the level chosen.
void show_distance(Form& dialog)
{
    dialog.set_text("Txt_zdist", Format_number(load_level_z, "#0"));
    Main_form().set_text("Lbl_zdist_val", Format_number(Load_level_z_in_effect(), "0"));
}

void load_level_click(int level)
{
    Form& dialog = Buckling_form();
    Form& main = Main_form();
    const int s = buck_input_span;
    load_level_option = static_cast<int16_t>(level);
    for (int i = 1; i <= 4; ++i)
        main.set_visible("Pic_loadlevel" + std::to_string(i), i == level);
    const bool typed = level == typed_level;
    dialog.set_visible("Txt_zdist", typed);
    dialog.set_visible("Lbl_zdist", typed);
    if (level != 1)
        dialog.set_enabled("Txt_zdist", typed);
    // The top-flange level has always been checked at once, also while the dialog is being filled.
    if (level == 1)
        check_span_again(s);
    else
        check_span_again_unless_busy(s);
    show_distance(dialog);
    if (typed)
        dialog.set_focus("Txt_zdist");
    else
        dialog.set_back_color("Txt_zdist", color_white);
}

struct C_box_place {
    Flange_input flange;
    int row;  // 0 C1, 1 C2, 2 C3
};

C_box_place place_of(C_box box)
{
    const int index = static_cast<int>(box);
    return {index < 3 ? bottom() : top(), index % 3};
}
}

void Cbo_bot_Click() { restraint_list_click(bottom()); }
void cbo_top_Click() { restraint_list_click(top()); }
void Cmd_bot_novipp_Click() { continuous_restraint_click(bottom()); }
void Cmd_top_novipp_Click() { continuous_restraint_click(top()); }
void latbuckl_bot_Click(int index) { k_option_click(bottom(), index); }
void latbuckl_top_Click(int index) { k_option_click(top(), index); }
void latbuckl5_bot_Click() { typed_k_click(bottom()); }
void latbuckl5_top_Click() { typed_k_click(top()); }
bool ik_bot_LostFocus() { return typed_k_left(bottom()); }
bool ik_top_LostFocus() { return typed_k_left(top()); }

void load1_level_Click() { load_level_click(1); }
void loadl2_Click() { load_level_click(2); }
void loadl3_Click() { load_level_click(3); }
// The level is checked at once, as the others are: leaving the distance box unchanged reads nothing, and
// the previous level's results would stay on screen.
void loadl4_Click() { load_level_click(typed_level); }

bool Txt_zdist_LostFocus()
{
    Form& dialog = Buckling_form();
    std::string text = dialog.text("Txt_zdist");
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        warn(mismatch_message);
        return false;
    }
    load_level_z = *typed;
    dialog.set_text("Txt_zdist", Format_number(load_level_z, "0"));
    Main_form().set_text("Lbl_zdist_val", Format_number(load_level_z, "0"));
    dialog.set_back_color("Txt_zdist", color_white);
    check_span_again_unless_busy(buck_input_span);
    return true;
}

void Opt_mom_Click(int index)
{
    if (busy || index < 0 || index > 1)
        return;
    ltb_max_abs_moment = index == 0;
    Form& main = Main_form();
    main.set_visible(Control_name("lbl_maks_moment", index), true);
    main.set_visible(Control_name("lbl_maks_moment", 1 - index), false);
    Recalculate_all();
}

void Cfactor_Click()
{
    const int s = buck_input_span;
    Show_c_factor_frame(s);
    if (Buckling_form().value("Cfactor") == 0) {
        c_typed_bot[s] = false;
        c_typed_top[s] = false;
        check_span_again(s);
    }
}

void Show_flange_factor_rows(Form& form, const Buckling_flange_controls& f, bool shown)
{
    for (const char* label : f.c_labels)
        form.set_visible(label, shown);
    for (const char* box : f.c_boxes)
        form.set_visible(box, shown);
    form.set_visible(f.no_buckling, !shown);
}

const char* C_box_name(C_box box)
{
    const C_box_place p = place_of(box);
    return p.flange.controls.c_boxes[p.row];
}

void C_box_KeyPress(C_box box, int16_t& key)
{
    constexpr int16_t enter = 13;
    if (key != enter)
        return;
    key = 0;
    Form& form = Buckling_form();
    const bool mono = section_type == section_mono_i;
    const char* next_top = form.enabled("Txt_c1_top") ? "Txt_c1_top" : "Pic_cap_top";
    const char* next = "Pic_cap_top";
    switch (box) {
    case C_box::c1_bot: next = "Txt_c2_bot"; break;
    case C_box::c2_bot: next = mono ? "Txt_c3_bot" : next_top; break;
    case C_box::c3_bot: next = next_top; break;
    case C_box::c1_top: next = "Txt_c2_top"; break;
    case C_box::c2_top: next = mono ? "Txt_c3_top" : "Pic_cap_top"; break;
    case C_box::c3_top: next = "Pic_cap_top"; break;
    }
    form.set_focus(next);
}

bool C_box_LostFocus(C_box box)
{
    Form& form = Buckling_form();
    const C_box_place p = place_of(box);
    const int s = buck_input_span;
    // C3 enters only through the mono-symmetry of the singly symmetric I: its box is read for that only.
    const int last_read = section_type == section_mono_i ? 2 : 1;
    float read[3] = {};
    for (int row = 0; row <= last_read; ++row) {
        std::string text = form.text(p.flange.controls.c_boxes[row]);
        const std::optional<float> value = Text_to_number(text);
        if (!value) {
            warn(mismatch_message);
            return false;
        }
        read[row] = *value;
    }
    if (!(read[p.row] >= c_min)) {
        Show_type_mismatch(error_type_mismatch);
        Show_c_factors(s);
        return false;
    }
    form.set_text(C_box_name(box), Format_number(read[p.row], "#0.000"));
    for (int row = 0; row <= last_read; ++row)
        p.flange.c[row][s] = read[row];
    p.flange.c_typed[s] = true;
    check_span_again(s);
    form.set_back_color(C_box_name(box), color_white);
    return true;
}
