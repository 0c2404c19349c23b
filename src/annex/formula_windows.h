// The combination-formula windows at work: their controls, their layout when they load (from the main
// window's width of that moment), their texts when they become active, and their opening from the main
// window's formula button.
#pragma once
#include <string>

#include "annex/formula_window_designs.h"
#include "platform/control_table.h"
#include "platform/form.h"

// An annex window: the outer frame `Fra_outer` holding the blue lines `Lbl_line1` and `Lbl_line2`, the frame
// `Fra_combinations` with the ULS frame `Fra_uls` (rows `Lbl_610a` / `Lbl_610a_expr` and `Lbl_610b` /
// `Lbl_610b_expr`) and the SLS frame `Fra_sls` (`Lbl_614b` / `Lbl_614b_expr`), and the button `Command1`.
const Control_table& Formula_window_controls(const Formula_window_design& design);
// The user-defined window: `Fra_outer` with three blue lines (`Lbl_line3` the third); `Fra_uls` holding the
// table: the row head `Lbl_combination`, the column group head `Lbl_loads`, the column heads `Lbl_head_g`,
// `Lbl_head_q1`, `Lbl_head_q2`, the rows `Lbl_row_a` and `Lbl_row_b` with their cells `Lbl_a_g` ...
// `Lbl_b_q2`; the blue legend `Lbl_legend` beside it; `Fra_sls` with `Lbl_sls_expr`; and `Command1`.
const Control_table& User_formula_window_controls();

// Load: the window's width is its factor of the main window's outer width; the outer frame 0.019 and 0.95
// of it, the first line at 0.05 of the outer frame's width and height, each further line below the one
// above (the user-defined window: 15 twips lower); the frames and expressions follow the width.
void Formula_window_load(Form& window, const Formula_window_design& design);
void User_formula_window_load(Form& window);
// Activation: the caption and the introductory lines (the user-defined window: also its legend and the
// heads of its table), Norwegian where the window has Norwegian and `language_code` is "Nor".
void Formula_window_activate(Form& window, const Formula_window_design& design);
void User_formula_window_activate(Form& window);

// The formula window of an annex code; empty for a code without one.
std::string Formula_window_of_annex(const std::string& annex);

// The main window's formula button: nothing while `busy` is set; otherwise the formula window of
// `annex_code`, modally (none for an unknown code).
void Cmd_610a_b_Click();
