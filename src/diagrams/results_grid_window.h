// The results window `frm_B_grid_mom_Shear_disp_comb`: the envelopes of the last analysis along the beam
// and the support reactions in a grid on a frame, laid out from the main window's size when it loads, filled
// at every activation in the language of the moment. The main window opens it modally; its close box closes
// it. It changes nothing in the model.
#pragma once
#include "platform/control_table.h"
#include "platform/form.h"

constexpr const char* results_grid_window_name = "frm_B_grid_mom_Shear_disp_comb";

const Control_table& Results_grid_window_controls();

// The layout, all in twips, from the main window's Width, Height and Left: the window 0.56 of the main
// window's width and 1 / 2.2 of its height, 0.07 of its height from the top, centred over it; the frame and
// the grid on it as fractions of the window and the frame. Connects the grid's scrolling to Grid_Scroll.
void Results_grid_form_load(Form& f);
// The captions, then the table, rebuilt from the envelopes.
void Results_grid_form_activate();
// The span label at the top of the rows in view.
void Grid_Scroll();
