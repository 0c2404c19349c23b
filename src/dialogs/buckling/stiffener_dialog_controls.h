// The control table of the stiffener dialog `frm_Zolm_EC3_endweb_stiff`: the support-stiffener options, the
// web-stiffener buttons with the spacing box, the span selector, OK, the two shear resistances and the hidden
// explanatory picture of the support stiffeners, at their design places in twips.
#pragma once
#include <vector>

#include "app/main_window_captions.h"
#include "platform/control_table.h"

const Control_table& Stiffener_dialog_controls();
// The captions the dialog's activation writes in English or Norwegian: the options and frames, and the notes
// beside the two resistances.
const std::vector<Caption_row>& Stiffener_dialog_language_captions();

// The design width of the dialog: its rightmost control (the span frame, 4440 + 855) and 120 twips.
constexpr double stiffener_dialog_design_width = 5415;
