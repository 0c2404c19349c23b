// The control tables of the three load dialogs `frm_B_egenlast` (G), `frm_B_nyttelast` (Q1) and
// `frm_B_nyttelast_2` (Q2): four frames of input grids with their headings, three sketches and two buttons,
// 130 controls each. Lefts, widths and the fields' design height are the dialogs' fixed design; the layout
// of a dialog (load_dialog_form.h) sets the places of the frames, the sketches and the buttons, the tops of
// the headings and fields, and the tab order.
#pragma once
#include <string>
#include <vector>

#include "input/load_grids.h"
#include "platform/control_table.h"

// The frame that holds a grid, and the headings of its columns: the span heading first, then those of the
// value columns in the grid table's order. The same in the three dialogs.
std::string Load_grid_frame(Load_kind kind);
std::vector<std::string> Load_grid_headings(Load_kind kind);

const Control_table& G_load_dialog_controls();
const Control_table& Q1_load_dialog_controls();
const Control_table& Q2_load_dialog_controls();
