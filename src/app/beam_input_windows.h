// The windows that the beam part of the main window opens besides the load dialogs and the annex windows:
// the window of the dominant load, and the combination windows still to be built.
#pragma once
#include "platform/control_table.h"

// A frame with a label and a button that does nothing; its close box closes it. The main window's button
// that opens it lies outside the visible part of its frame.
constexpr const char* dominant_load_window_name = "frm_B_dom_last";
// The window's outer size in twips.
constexpr double dominant_load_window_width = 3600;
constexpr double dominant_load_window_height = 2700;
const Control_table& Dominant_load_window_controls();

// Registers the table of frm_B_dom_last, and an empty table under the names of the two combination
// windows still to be built (frm_B_comb1, frm_B_comb2), so that opening one is no unknown name: a window's
// own table, registered before or after, is the one that stays.
void Register_beam_input_window_tables();
