// The beam input handlers of the main window.
#include "app/beam_input_handlers.h"

#include <string>
#include <vector>

#include "analysis/beam_supports.h"
#include "analysis/recalculation.h"
#include "app/beam_input_windows.h"
#include "app/span_length_reading.h"
#include "diagrams/combination_windows.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "dialogs/buckling/span_settings_reset.h"
#include "input/beam_changes.h"
#include "input/beam_field_keys.h"
#include "input/load_case_reading.h"
#include "input/load_row_compaction.h"
#include "input/load_row_removal.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/windows.h"

namespace {
// A pass after the handler's own reading of the loads, unless that reading was refused: the pass would
// read them again and show the same message a second time.
void recalculate_unless_loads_refused()
{
    if (!load_input_error)
        Recalculate_all();
}

constexpr int16_t key_tab_code = 9;
constexpr int16_t key_escape_code = 27;

// The support list of one end of the beam and the button that opens it.
struct Support_controls {
    const char* button;
    const char* list;
    bool start;  // else the end of the beam
};
constexpr Support_controls start_support{"Cmd_start", "lst_opplegg_start", true};
constexpr Support_controls end_support{"Cmd_end", "lst_opplegg_end", false};

// The type in force marked, for the keys to start from and for the list to show: no choice.
void mark_support_in_force(Form& main, const Support_controls& support)
{
    const Handler_block marking(main);
    main.set_list_index(support.list, Support_list_index(support.start ? start_support_code : end_support_code));
}

void show_support_list(const Support_controls& shown, const Support_controls& hidden)
{
    if (busy)
        return;
    Form& main = Main_form();
    main.set_visible(shown.list, true);
    main.set_visible(hidden.list, false);
    mark_support_in_force(main, shown);
    main.set_focus(shown.list);
}

// The list hides with the type in force marked, whatever the keys marked last. A focus still in the list goes
// back to the button before the list hides, so that it never passes to the next control; one the user put
// elsewhere (Shift+Tab, a click) stays there.
void close_support_list(Form& main, const Support_controls& support)
{
    mark_support_in_force(main, support);
    if (main.focused_control() == support.list)
        main.set_focus(support.button);
    main.set_visible(support.list, false);
}

void support_list_key(const Support_controls& support, int16_t& key)
{
    if (key != key_escape_code && key != key_tab_code)
        return;
    close_support_list(Main_form(), support);
    key = 0;
}

// The list left while shown closes unchanged. Within the window the focus has already moved on; a menu or
// another window takes the keyboard and leaves the focus in the list, which goes back to the button. The
// window being unloaded takes the focus too: there is nothing left to close, and no window to load afresh.
void support_list_left(const Support_controls& support)
{
    if (!Window_loaded(main_window_name))
        return;
    Form& main = Main_form();
    if (main.visible(support.list))
        close_support_list(main, support);
}

void support_chosen(const Support_controls& support, void (*set_support)(int16_t&))
{
    if (busy)
        return;
    Form& main = Main_form();
    auto row = static_cast<int16_t>(main.list_index(support.list));
    set_support(row);
    close_support_list(main, support);
    // Q2 rows stay: its reader refuses them at the next reading.
    const std::vector<Removed_load> removed = Clear_loads_at_new_end_support();
    Compact_load_rows_g();
    Compact_load_rows_q1();
    // Told before the loads are read and the pass runs, so that what the removal leads to (a case without
    // loads, a Q2 load the reader refuses) comes after its cause.
    Show_loads_removed_by_end_support(removed);
    Read_all_load_cases();
    Redraw_buckling_sketch(buck_sketch_standard_y0);
    if (!support_error)
        recalculate_unless_loads_refused();
}

void choose_design_situation(const char* situation)
{
    if (busy)
        return;
    design_situation = situation;
    Recalculate_all();
}
}

void txtprosjekt_KeyPress(int16_t& key)
{
    Project_name_key_press(key);
}

void txtprosjekt_LostFocus()
{
    if (!busy)
        Project_name_lost_focus();
}

void txtid_KeyPress(int16_t& key)
{
    Identification_key_press(key);
}

void txtid_LostFocus()
{
    if (!busy)
        Identification_lost_focus();
}

void Optfelt_Click(int16_t index)
{
    if (busy)
        return;
    Zolm_check(index >= 0 && index < max_spans, "a span-count option that does not exist");
    span_count = static_cast<int16_t>(index + 1);
    Change_span_count();
    Read_span_lengths();
    Reset_span_buckling_settings();
    Read_all_load_cases();
    recalculate_unless_loads_refused();
}

void Optfelt_KeyPress(int16_t index, int16_t& key)
{
    Span_count_key_press(index, key);
}

void Txtfelt_KeyPress(int16_t index, int16_t& key)
{
    Span_length_key_press(index, key);
}

void Txtfelt_LostFocus(int16_t index)
{
    if (!busy)
        Span_length_lost_focus(index);
}

void Cmd_start_Click()
{
    show_support_list(start_support, end_support);
}

void Cmd_end_Click()
{
    show_support_list(end_support, start_support);
}

void lst_opplegg_start_Click()
{
    support_chosen(start_support, Set_start_support);
}

void lst_opplegg_end_Click()
{
    support_chosen(end_support, Set_end_support);
}

void lst_opplegg_start_KeyPress(int16_t& key)
{
    support_list_key(start_support, key);
}

void lst_opplegg_end_KeyPress(int16_t& key)
{
    support_list_key(end_support, key);
}

void lst_opplegg_start_LostFocus()
{
    support_list_left(start_support);
}

void lst_opplegg_end_LostFocus()
{
    support_list_left(end_support);
}

void Check_profilvekt_Click()
{
    if (busy)
        return;
    // The reader of G sets no_load_g again from its rows and the self-weight.
    self_weight_on = Main_form().value("Check_profilvekt") != 0;
    no_load_g = !self_weight_on;
    Read_all_load_cases();
    recalculate_unless_loads_refused();
}

void Opt_610a_Click()
{
    choose_design_situation("610a");
}

void Opt_610b_Click()
{
    choose_design_situation("610b");
}

void Opt_loadcomb1_Click()
{
    if (busy)
        return;
    load_combination_type = 1;
    Recalculate_all();
}

void Opt_loadcomb2_Click()
{
    if (busy)
        return;
    load_combination_type = 2;
    Main_form().set_enabled("Cmd_loadcomb2", true);
    Recalculate_all();
}

void Cmd_loadcomb2_Click()
{
    Window(load_combination_type == 1 ? single_combination_window_name : pattern_window_name).show_window_modal();
}

void cmd_dom_last_Click()
{
    Window(dominant_load_window_name).show_window_modal();
}

std::vector<Main_window_command> Beam_input_commands()
{
    std::vector<Main_window_command> commands = {
        {start_support.button, Cmd_start_Click},
        {end_support.button, Cmd_end_Click},
        {start_support.list, lst_opplegg_start_Click},
        {end_support.list, lst_opplegg_end_Click},
        {"Check_profilvekt", Check_profilvekt_Click},
        {"Opt_610a", Opt_610a_Click},
        {"Opt_610b", Opt_610b_Click},
        {"Opt_loadcomb1", Opt_loadcomb1_Click},
        {"Opt_loadcomb2", Opt_loadcomb2_Click},
        {"Cmd_loadcomb2", Cmd_loadcomb2_Click},
        {"cmd_dom_last", cmd_dom_last_Click},
    };
    for (int16_t i = 0; i < max_spans; ++i)
        commands.push_back({Control_name("Optfelt", i), [i] { Optfelt_Click(i); }});
    return commands;
}
