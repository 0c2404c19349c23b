// The family drawings of the tube dialog (pic31) and of the general-section dialog (pic41), on the card of
// the section drawings (section_drawing_parts.h).
#pragma once
#include "platform/picture.h"

// A ring of outside diameter d and wall t (mm, t < d / 2) in pale yellow, d dimensioned above it, t marked
// on its left wall, the axes y and z through its centre.
void Draw_tube_drawing(Picture& p, double d, double t);
// A doubly symmetric I under the title "General profile" with the axes y and z, and the note that the
// section is calculated as a doubly symmetric welded I.
void Draw_general_drawing(Picture& p);
