// The layout of the buckling dialog: the six outer frames one below the other, and inside them rows of
// buttons left to right and picture boxes at fixed fractions of their frames.
#pragma once
#include "platform/form.h"

// Places every control from the dialog's width `w` and height `h` (twips), each step reading back the
// places it builds on. Sizes the layout does not set keep the design's.
void Lay_out_buckling_dialog(Form& form, double w, double h);
