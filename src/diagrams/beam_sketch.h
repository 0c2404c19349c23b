// The beam sketch of the main window (picture `Picfelt`): one line per span with its number, every span the
// same width whatever its length, the support symbol and number at every node, and under the beam a
// dimension line with the total length of the beam.
//
// Sketch units: x from 0 at the left edge to 100 at the right, y from 0 at the bottom to 100 at the top. The
// supports are drawn in pixels (y downwards), where (x, y) lies at (x W / 100, H - y H / 100) for a picture
// of W x H pixels.
#pragma once
#include "platform/picture.h"

// The margin and base line every redraw of the main window's sketch passes.
constexpr float main_sketch_margin = 10.0f;
constexpr float main_sketch_base_y = 90.0f;

// Draws the sketch on `picture`, which must carry the user scale (0, 100, 100, 0) on entry: node 1 at x
// `margin`, the beam line at base_y - 5 (neither argument changes), the dimension line 47 below the beam
// line. Sets the drawn width of spans 1..span_count (Set_equal_span_widths). Leaves the picture in that
// user scale with fill style solid and fill colour black. Texts in the picture's own font and fore colour.
void Draw_beam_sketch(Picture& picture, float margin, float base_y);

// The redraw every caller of the main window makes: `Picfelt` cleared, the sketch drawn with `margin` and
// `base_y`, and the user scale (0, 100, 100, 0) set again.
void Redraw_beam_sketch(float margin = main_sketch_margin, float base_y = main_sketch_base_y);

// The pieces, in the order Draw_beam_sketch runs them. `y` is the beam line, `d` the dimension line's
// reference (its line at d + 2).
void Draw_sketch_span_lines(Picture& picture, float x0, float y);
void Draw_sketch_dimension_line(Picture& picture, float x0, float d);
// Switches to pixels for the symbols and sets the user scale (0, 100, 100, 0) again afterwards. A node code
// other than "F", "R" or "I" gets neither symbol nor number.
void Draw_sketch_supports(Picture& picture, float x0, float y);

// The drawn width of spans 1 to span_count := (100 - 2 x margin) / 5; wider spans keep theirs. Margin 3.0
// gives 18.8, the width the support buttons are placed by.
void Set_equal_span_widths(float margin);
