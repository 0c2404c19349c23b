// The beam under the G load diagram: one line per span at the beam's height with widths in proportion to the
// span lengths, each length under its span, ticks at the tenth points and the support symbols (nothing for a
// free end, a filled triangle for a simple support, a wall for a fixed end).
//
// Diagram units: x from 0 at the left edge to 100 at the right, y from 0 at the bottom to 100 at the top. The
// support symbols are drawn in pixels (y downwards), where (x, y) lies at (x W / 100, H - y H / 100) for a
// picture of W x H pixels.
#pragma once
#include "diagrams/pixel_polygon.h"
#include "model/beam.h"
#include "platform/picture.h"

// Module data, set again by every drawing before it is read.
struct Case_beam_state {
    float case_beam_span_width[max_spans + 1] = {};  // diagram units
    Polygon_points case_beam_triangle_points{};      // the corners of the last support triangle
};
extern Case_beam_state case_beam_state;

inline auto& case_beam_span_width = case_beam_state.case_beam_span_width;
inline auto& case_beam_triangle_points = case_beam_state.case_beam_triangle_points;

// Draws the beam with its line at `base_y` between the margins (0 + margin to 100 - margin), in diagram
// units, which it sets on entry and leaves the picture in. Neither argument changes. A beam whose span
// lengths add up to nothing is not drawn.
void Draw_case_beam(Picture& picture, float& margin, float& base_y);

// The pieces, in the order Draw_case_beam runs them. Widths: (100 - 2 margin) Li / (L1 + ... + Ln); false
// (and no width set) when the lengths add up to 0 or less.
bool Case_beam_span_widths(float margin);
void Draw_case_span_lines(Picture& picture, float margin, float base_y);
void Draw_case_span_lengths(Picture& picture, float margin, float base_y);
void Draw_case_span_ticks(Picture& picture, float margin, float base_y);
void Draw_case_supports(Picture& picture, float margin, float base_y);

// A simple support at the pixel (x, y), the picture in pixel scale: a triangle `size` pixels wide with its
// apex on the node, filled in the fill colour and outlined in the fore colour, and a ground line 20 pixels
// long under it.
void Draw_case_support_triangle(Picture& picture, double x, double y, int size);
// The triangle's corners within its bounding box into case_beam_triangle_points: apex (s/2, 0), base (s, h)
// and (0, h), h = s sin 60 degrees, each rounded to a whole pixel. Returns the corner count, 3.
int Case_triangle_points(int size);
// A fixed end at the pixel (x, y) of `node`, in the picture's current units (pixels): a wall 20 high with
// five strokes of 5, left of the first node, right of the last node (n_nodes); nothing at any other node.
// Drawn in the fore colour at the width in force; the position is left at the end of the last stroke
// (x -/+ 5, y + 10).
void Draw_fixed_end_symbol(Picture& picture, double x, double y, int node);

// The wall of a fixed end in any drawing, in the picture's current units around the node (x, y): the wall
// from y + from to y + to, then strokes of `stroke` pointing away from the beam every `spacing` from
// y + from to y + to (the last one at y + to). A width of 0 draws with the width in force; otherwise the
// wall and the strokes are drawn at their own widths, which stay set afterwards.
struct Fixed_end_shape {
    double from, to;
    double spacing, stroke;
    int wall_width = 0, stroke_width = 0;
};
// The side the wall's strokes point to: -1 at the first node, +1 at the last (n_nodes), 0 at any other node,
// which has no wall (an interior support is always simple).
int Fixed_end_side(int node);
// The shape at `node`, drawn in the fore colour; nothing at an interior node. The position is left at the end
// of the last stroke.
void Draw_fixed_end_symbol(Picture& picture, double x, double y, int node, const Fixed_end_shape& shape);
