// The section icons of the family button cmd_pic1a: the outline of a typical member of each family, without
// letters, in a square of 800 twips; the hat-shaped boxes also with the red arrows of the flange load on their
// ledges while the flange loading counts. Each sets its own scale and draws.
#pragma once
#include "platform/picture.h"

constexpr double section_icon_size = 800;  // twips, the button's size

void Draw_hea_icon(Picture& p);
void Draw_ipe_icon(Picture& p);
void Draw_upe_icon(Picture& p);
void Draw_shs_icon(Picture& p);
void Draw_rhs_icon(Picture& p);
void Draw_rhs_turned_icon(Picture& p);
void Draw_inp_icon(Picture& p);
void Draw_unp_icon(Picture& p);
void Draw_welded_i_icon(Picture& p);
void Draw_mono_i_wide_top_icon(Picture& p);
void Draw_mono_i_wide_bottom_icon(Picture& p);
void Draw_box_icon(Picture& p);
void Draw_flush_box_icon(Picture& p);
void Draw_hat_box_icon(Picture& p);
void Draw_hat_box_loaded_icon(Picture& p);
void Draw_one_sided_hat_box_icon(Picture& p);
void Draw_one_sided_hat_box_loaded_icon(Picture& p);
void Draw_unequal_box_icon(Picture& p);
void Draw_tube_icon(Picture& p);
void Draw_ub_icon(Picture& p);
void Draw_uc_icon(Picture& p);
void Draw_ubp_icon(Picture& p);
void Draw_j_icon(Picture& p);
void Draw_pfc_icon(Picture& p);
void Draw_ch_icon(Picture& p);
