// The drawings of the INP, UNP, British and unequal-flange box families that the dialogs show beside their
// dimension column and the report prints: the section of a typical member in its true proportions, its
// dimensions lettered as the column's captions, and the axes y and z. Each sets its own scale (twips of the
// 3405 x 3420 design) and draws.
#pragma once
#include "platform/picture.h"

void Draw_inp_section(Picture& p);
void Draw_unp_section(Picture& p);
void Draw_ub_section(Picture& p);
void Draw_uc_section(Picture& p);
void Draw_ubp_section(Picture& p);
void Draw_j_section(Picture& p);
void Draw_pfc_section(Picture& p);
void Draw_ch_section(Picture& p);
void Draw_unequal_box_section(Picture& p);
