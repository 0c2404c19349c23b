// Places the beam part of the main window once at start-up: the beam input frame, the design-basis and load
// frames, the load pictures and result diagrams; and the start-up places of the support buttons and lists.
// Positions are fractions of the window or of the holding frame (twips), as the window is designed.
#pragma once

void Lay_out_main_beam_part();
// The support buttons in the beam sketch's user scale: Cmd_start at (left, top), Cmd_end past the drawn
// widths of spans 1 and 2.
void Init_support_buttons(float left, float top);
// The support lists under the span frame; `width` is the width of Frafelt in twips.
void Init_support_lists(float width);
