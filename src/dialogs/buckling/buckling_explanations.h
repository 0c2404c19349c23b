// The buckling dialog's three explanatory pictures, shown over the dialog on a white ground: the four
// buckling-length cases with L and kL, the restraint points of one flange, and the critical moment's
// three-factor formula with the section's load height.
#pragma once
#include "platform/picture.h"

// 4500 x 3000 twips.
void Draw_buckling_lengths_explained(Picture& p);
// 4500 x 2250 twips: three restraint points at L/4, L/2 and 3L/4 of the beam.
void Draw_lateral_restraints_explained(Picture& p);
// 4500 x 3900 twips.
void Draw_moment_factors_explained(Picture& p);
