// The Setup dialog `frm_Zolm_EC3_default` and its example window `frm_B_info_ULS`: their names and
// their controls. The places the dialog's load lays out are 0 here; the sizes are the designed ones the
// layout keeps.
#pragma once
#include <vector>

#include "app/main_window_captions.h"
#include "platform/control_table.h"

constexpr const char* setup_window_name = "frm_Zolm_EC3_default";
constexpr const char* example_window_name = "frm_B_info_ULS";

const Control_table& Setup_dialog_controls();
const Control_table& Example_window_controls();

// The captions the dialog's activation writes in the current language over the table's English ones: the
// shear factor's and the partial factors' frames and labels, the psi0 frame's, the combination frame's and
// Save's. The Norwegian class frame's caption follows the annex choice instead.
const std::vector<Caption_row>& Setup_dialog_language_captions();

// The twelve user-factor boxes with the factor each shows, in the order of the frames (situation a, then b;
// ULS, then SLS; G, Q1, Q2), and the labels that head the box's column and row.
struct User_factor_box {
    const char* box;
    float* factor;
    const char* column_head;
    const char* row_head;
};
const User_factor_box (&User_factor_boxes())[12];
