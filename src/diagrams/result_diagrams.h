// The envelope diagrams of the main window: the moment and shear envelopes on one picture, the deflection
// envelope on the other. For now the pictures stay as the recalculation cleared them; the drawing itself
// comes with the screen diagrams.
#pragma once
#include "platform/picture.h"

// Both pictures arrive cleared; each diagram is scaled to its own largest absolute value.
void Draw_result_diagrams(Picture& moment_picture, Picture& deflection_picture);
