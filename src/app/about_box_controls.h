// The control table of the About box `frm_Zolm_EC3_about`: a background picture filling the box, two
// pictures on its left, five labels and the OK button that closes it.
#pragma once
#include "platform/control_table.h"

// The box's outer size in twips: room below the texts for the OK button.
constexpr double about_box_width = 7170;
constexpr double about_box_height = 3675;
// The OK button's place, below the texts at the right.
constexpr double about_ok_left = 5595;
constexpr double about_ok_top = 3060;
constexpr double about_ok_width = 1215;
constexpr double about_ok_height = 375;

const Control_table& About_box_controls();
