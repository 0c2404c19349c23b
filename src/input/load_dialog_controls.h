// The control tables of the three load dialogs `frm_B_egenlast` (G), `frm_B_nyttelast` (Q1) and
// `frm_B_nyttelast_2` (Q2): four frames of input grids with their headings, three sketches and two buttons.
// Lefts, widths, heights and the tab order are the dialogs' fixed design; the layout of a dialog sets the
// places of the frames, the sketches, the tops of the headings and fields, and the buttons.
#pragma once
#include "platform/control_table.h"

const Control_table& G_load_dialog_controls();
const Control_table& Q1_load_dialog_controls();
const Control_table& Q2_load_dialog_controls();
