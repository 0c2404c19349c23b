// The sketches of the load dialogs: so far they leave their picture as it is.
#include "diagrams/load_sketches.h"

void Draw_trapezoid_sketch(Picture&) {}

void Draw_point_load_sketch(Picture&) {}

void Draw_moment_load_sketch(Picture&) {}
