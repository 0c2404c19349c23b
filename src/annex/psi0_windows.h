// The psi0 windows at work: each window's controls built from its design, its layout when it loads (from
// the main window's outer size of that moment), its texts when it becomes active, and its opening from the
// Setup dialog.
#pragma once
#include <string>

#include "annex/psi0_window_designs.h"
#include "platform/control_table.h"
#include "platform/form.h"

// The frame `Fra_build_cat`, the white panel `Pic_build_cat` in it, the row and value labels in the panel
// (designed heights; the value labels 855 twips wide), and the OK button. Captions are empty where the
// window writes them.
const Control_table& Psi0_window_controls(const Psi0_window_design& design);

// Load: W = 0.35 x the main window's outer width, H = the design's factor x its outer height; the frame,
// the panel and the rows as fractions of W, H, the frame's and the panel's sizes, rows one below the other
// with their designed gaps; the value texts.
void Psi0_window_load(Form& window, const Psi0_window_design& design);
// Activation: the row texts from top to bottom, then the window's caption, then the frame's; Norwegian in
// the Norway window when `language_code` is "Nor", English otherwise.
void Psi0_window_activate(Form& window, const Psi0_window_design& design);

// The design of the window of an annex code; nullptr for "Use" or any code without a window.
const Psi0_window_design* Psi0_window_of_annex(const std::string& annex);

// What the Setup dialog's psi0 button does (`Cmd_psi0_Click`): shows the psi0 window of `annex_code`
// modally and returns when it is closed; nothing under "Use" or an unknown code.
void Show_psi0_window();
