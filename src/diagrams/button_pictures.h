// The pictures on the main window's graphical buttons: the valid moment diagrams, the load combinations,
// the combination expressions, the two language buttons and the load of the frame beyond the window's edge.
// Each sets its own scale, the button's size in twips, and draws on a clear ground.
#pragma once
#include "platform/picture.h"

// 555 x 315: a small hatched parabolic moment diagram, hogging at both ends and sagging between.
void Draw_valid_moments_button(Picture& p);
// 555 x 315: three rows of span blocks, blue, green and grey, over three spans.
void Draw_load_combinations_button(Picture& p);
// 555 x 315: the sign of a sum with "6.10" beneath it.
void Draw_combination_expressions_button(Picture& p);
// 495 x 375: the flags of the United Kingdom and of Norway.
void Draw_english_flag(Picture& p);
void Draw_norwegian_flag(Picture& p);
// 555 x 315: a load arrow over a beam on two supports.
void Draw_load_on_beam_button(Picture& p);
