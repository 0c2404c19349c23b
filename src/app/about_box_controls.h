// The control table of the About box `frm_Zolm_EC3_about`: a background picture filling the box, two
// pictures on its left and five labels.
#pragma once
#include "platform/control_table.h"

// The box's outer size in twips.
constexpr double about_box_width = 7170;
constexpr double about_box_height = 3195;

const Control_table& About_box_controls();
