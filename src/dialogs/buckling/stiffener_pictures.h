// The stiffener dialog's pictures: a beam without and with vertical web stiffeners, the stiff support in
// small on its button, and the two kinds of support stiffener side by side.
#pragma once
#include "platform/picture.h"

// 1485 x 555 twips: a plain beam on two supports.
void Draw_beam_without_web_stiffeners(Picture& p);
// 1485 x 780 twips: web stiffeners at spacing "a", the span "L" and the depth "h".
void Draw_beam_with_web_stiffeners(Picture& p);
// 540 x 510 twips: the end of a beam over its support with a rigid end post.
void Draw_stiff_support_button(Picture& p);
// 4500 x 2250 twips: a stiff support (two stiffeners or more) beside a weak one (one or none).
void Draw_support_stiffeners_explained(Picture& p);
