// The small sketches of the load dialogs that explain a trapezoidal load, a point load and a concentrated
// moment. For now each procedure draws nothing; the drawing itself comes with the screen diagrams.
#pragma once
#include "platform/picture.h"

// Each draws in the user scale the picture has on entry (0 to 100 both ways on the load dialogs).
void Draw_trapezoid_sketch(Picture& picture);
void Draw_point_load_sketch(Picture& picture);
void Draw_moment_load_sketch(Picture& picture);
