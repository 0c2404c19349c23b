// The windows that the beam part of the main window opens besides the load dialogs and the annex windows:
// the window of the dominant load.
#pragma once
#include "platform/control_table.h"

// A frame with a label and a button that does nothing; its close box closes it. The main window's button
// that opens it lies outside the visible part of its frame.
constexpr const char* dominant_load_window_name = "frm_B_dom_last";
// The window's outer size in twips.
constexpr double dominant_load_window_width = 3600;
constexpr double dominant_load_window_height = 2700;
const Control_table& Dominant_load_window_controls();

// Registers the table of frm_B_dom_last.
void Register_beam_input_window_tables();
