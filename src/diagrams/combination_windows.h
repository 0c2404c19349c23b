// The two windows that explain the load combinations, as the core sees them: `frm_B_comb1` (type 1, one
// combination of G, Q1 and Q2 on every span) and `frm_B_comb2` (type 2, the pattern combinations). Their
// control tables, their layouts from the main window's size, and their event handlers as routines on their
// Forms, which the windows on screen and the headless tests alike run.
#pragma once
#include "diagrams/combination_drawings.h"
#include "platform/control_table.h"
#include "platform/form.h"

constexpr const char* single_combination_window_name = "frm_B_comb1";
constexpr const char* pattern_window_name = "frm_B_comb2";

// frm_B_comb1: the frame Fra_loadcomb1 holding the picture Pic_loadcomb1 and the button Cmdok.
const Control_table& Single_combination_window_controls();
// frm_B_comb2: the frame Fra_loadcomb2 holding the picture Pic_loadcomb2, and the button Cmdok on the
// window in front of the frame.
const Control_table& Pattern_window_controls();

// Room the window's title bar and borders take of its outer height, in twips (30 pixels).
constexpr double window_title_and_borders = 450;

// Lays the pattern window out for a span count by its factors, from the main window's size, keeping the
// window's left and top edges, and captions it by span count and language. The picture's user scale is
// not set again.
void Layout_pattern_window(const Pattern_layout& layout);

// Loading: the layout from the main window's Width and Height, and the picture's user scale 0 to 100.
void Comb2_Form_Load(Form& form);
// Showing: the drawing of the current span count (which lays the window out again and captions it).
void Comb2_Form_Activate(Form& form);
// OK: hides and unloads the window, so the next opening draws afresh.
void Comb2_Cmdok_Click();

void Comb1_Form_Load(Form& form);
// Showing: the drawing, then the caption of the language.
void Comb1_Form_Activate(Form& form);
void Comb1_Cmdok_Click();

// Registers both tables and load handlers with the window service.
void Register_combination_window_tables();
