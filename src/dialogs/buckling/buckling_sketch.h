// The buckling sketch of the main window (picture `Picbuck`): the spans to scale as one grey band, the
// supports, the restraint points and the continuously restrained flanges, the buckling-length factors, the
// web stiffeners with their spacing and the rigid end posts, as the model holds them.
#pragma once
#include "platform/picture.h"

// Clears `picture` and draws the sketch in its user scale 0..100 across and 0..100 up, which the caller
// has set: span 1 starts at x0 and the band reaches from y0 to y0 + 25. Stores the drawn width of spans
// 1..span_count in buck_sketch_span_width. While ltb_check_off it disables the main window's
// `cmd_lat_buck` (it never enables it) and draws neither k labels nor continuous restraints.
// Leaves the picture in the user scale (0, 100, 100, 0) with font "arial" 7.5 (name and size only), fore
// and fill colour black, fill style solid and draw width 1; labels are printed in the fore colour the
// picture had, the black ones from the second sketch on.
// Stored values that cannot be drawn stay out of it: no span, or a sum of span lengths that is not
// positive, leaves the picture empty; a span whose length is not positive gets no dot and no stiffener
// line; a stiffener spacing that is not positive, or gives more than 100 panels, no stiffener line (its
// label still shows the spacing); a restraint count outside 0..6 no dot.
void Draw_buckling_sketch(Picture& picture, float x0, float y0);

// The redraw every caller makes: buck_sketch_x0 := 1.5 and buck_sketch_y0 := y0 (30, or 36 after a new
// span count), the sketch on the main window's `Picbuck`, then its user scale (0, 100, 100, 0) set again.
void Redraw_buckling_sketch(float y0);
constexpr float buck_sketch_standard_y0 = 30.0f;
