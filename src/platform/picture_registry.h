// Drawings of our own by name (section icons, load-level pictures, explanatory sketches, button pictures):
// each is a routine on Picture with the size in twips it is designed for, which sets its own user scale and
// draws. Painted into a rectangle of any surface, the screen's picture boxes and buttons, an icon's pixmap or
// the printed page, it fills that rectangle. Each group of pictures registers its names once at start-up
// (and in the tests that use them); one author per name.
#pragma once
#include <string>

#include "platform/picture.h"

struct Registered_picture {
    Picture_drawing drawing;
    double width_twips;
    double height_twips;
};

// Registers `drawing` under `name`. The same routine and size again registers nothing new; another routine or
// size under a name that is taken is a fault of the program and fails a check.
void Register_picture(const std::string& name, Picture_drawing drawing, double width_twips, double height_twips);
// nullptr for a name that nothing registered.
const Registered_picture* Find_registered_picture(const std::string& name);
// Paints the named picture into the rectangle with its top-left corner at (x, y), `width` to the right and
// `height` down the surface, in the surface's current scale (see Picture::paint_drawing). A name that nothing
// registered paints nothing.
void Paint_picture(Picture& surface, const std::string& name, double x, double y, double width, double height);
