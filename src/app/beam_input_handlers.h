// The handlers of the beam part of the main window: project name and identification, number of spans, span
// lengths, end supports, self-weight, design situation and type of load combinations with the window that
// explains the combinations (the formula button of the design situation opens its annex window itself).
// Each stores the input, follows it through (load rows that no longer fit, point sets, sketches) and ends
// in one pass. Those marked "unless busy" return at once while the program
// fills the controls itself; the key handlers and the window openers of the combinations do not look.
#pragma once
#include <cstdint>
#include <vector>

#include "app/main_window_menus.h"

// Project name and identification: Enter moves on (Project_name_key_press, Identification_key_press);
// leaving stores the text, unless busy.
void txtprosjekt_KeyPress(int16_t& key);
void txtprosjekt_LostFocus();
void txtid_KeyPress(int16_t& key);
void txtid_LostFocus();

// Unless busy: span_count := index + 1, the beam changed to it (boxes, supports, loads of vanished spans),
// the lengths read, every span's buckling settings reset, the loads read and one pass.
void Optfelt_Click(int16_t index);
void Optfelt_KeyPress(int16_t index, int16_t& key);

void Txtfelt_KeyPress(int16_t index, int16_t& key);
// Unless busy: Span_length_lost_focus.
void Txtfelt_LostFocus(int16_t index);

// Unless busy: the support button shows its own type list, with the focus in it and the end's present type
// marked (a mark, no choice), and hides the other one.
void Cmd_start_Click();
void Cmd_end_Click();
// Unless busy: the chosen row (0 free, 1 simple, 2 fixed) becomes the end's support, the list hides and
// its button has the focus again, the G and Q1 rows that the end now carries go (moments at a fixed end,
// point loads on a supported end) and their grids close up, the loads are read, the buckling sketch
// redrawn, and one pass runs unless the supports leave the beam unstable or the loads were refused (each
// has shown its message).
void lst_opplegg_start_Click();
void lst_opplegg_end_Click();
// Escape or Tab in a support list closes it unchanged: the focus back on its button, the list hidden with the
// type in force marked, and the key swallowed. Other keys are left to the list (the arrows move its mark,
// Enter or Space choose).
void lst_opplegg_start_KeyPress(int16_t& key);
void lst_opplegg_end_KeyPress(int16_t& key);
// A support list that loses the focus while shown (Shift+Tab, a click elsewhere, a menu, another window),
// or outside which a mouse button is pressed (also on a place that takes no focus, such as a picture),
// closes unchanged as Escape closes it, except that a focus the user put on another control of the window
// stays there.
void lst_opplegg_start_LostFocus();
void lst_opplegg_end_LostFocus();

// Unless busy: self_weight_on from the box, the loads read and one pass (none when they were refused).
void Check_profilvekt_Click();

// Unless busy: design_situation "610a" / "610b", one pass.
void Opt_610a_Click();
void Opt_610b_Click();
// Unless busy: load_combination_type 1 / 2 and one pass; type 2 enables Cmd_loadcomb2 (nothing here
// disables it).
void Opt_loadcomb1_Click();
void Opt_loadcomb2_Click();
// The explanation of the current type's combinations, modal: `frm_B_comb1` for type 1, else `frm_B_comb2`.
void Cmd_loadcomb2_Click();
// `frm_B_dom_last`, modal.
void cmd_dom_last_Click();

// The click handlers above with their controls (the span-count options one by one), for the window on
// screen to connect.
std::vector<Main_window_command> Beam_input_commands();
