// Shapes that the button pictures and the explanatory pictures share: arrows, dimension lines, hatching,
// supports, an I section and formulas with sub- and superscripts. All take coordinates in the picture's
// current user scale with y running down the picture, as the pictures' own scales have it.
#pragma once
#include <string>

#include "platform/picture.h"

constexpr Bgr_color color_red = 0x0000FF;
constexpr Bgr_color color_grey = 0x808080;

// A line drawn as dashes of `dash` with gaps of `gap` along it.
void Dashed_line(Picture& p, double x1, double y1, double x2, double y2, double dash, double gap, Bgr_color color);
// A line from (x1, y1) to (x2, y2) with a filled head of length `head` at its second point.
void Arrow(Picture& p, double x1, double y1, double x2, double y2, double head, Bgr_color color);
// Diagonal lines at `spacing` (measured along x) filling the rectangle, rising to the right.
void Hatch_box(Picture& p, double x1, double y1, double x2, double y2, double spacing, Bgr_color color);

// Dimension lines: a line between the two points with a short tick across each end and the label in a gap at
// its middle; `tick` is half the tick's length. Horizontal: from x1 to x2 at y; vertical: from y1 to y2 at x.
void Horizontal_dimension(Picture& p, double x1, double x2, double y, double tick, const std::string& label,
                          Bgr_color color);
void Vertical_dimension(Picture& p, double x, double y1, double y2, double tick, const std::string& label,
                        Bgr_color color);

// Which way a support symbol faces from its point: the side the ground lies on.
enum class Ground_side { below, above, left, right };
// A pinned support: a filled triangle with its apex at (x, y), `size` deep and wide, the ground behind it.
void Pinned_support(Picture& p, double x, double y, double size, Ground_side side);
// A fixed support: a bar of `width` across the member at (x, y) with hatching on its ground side.
void Fixed_support(Picture& p, double x, double y, double width, Ground_side side);

// An I section in its cross-section, filled in `fill` and outlined in black: centred on cx from top to
// bottom, with its flange widths and thicknesses and its web thickness.
struct I_section_shape {
    double cx, top, bottom;
    double top_width, bottom_width;
    double flange, web;
};
void Draw_i_section(Picture& p, const I_section_shape& s, Bgr_color fill);
// One flange of that section painted over in `color`.
void Mark_top_flange(Picture& p, const I_section_shape& s, Bgr_color color);
void Mark_bottom_flange(Picture& p, const I_section_shape& s, Bgr_color color);

// The centroid's symbol: a circle with a cross, white inside.
void Centroid_mark(Picture& p, double x, double y, double radius);

// Texts of formulas: "_" lowers the next character, or the group in braces, as a subscript and "^" raises
// it as a superscript, both smaller ("M_{cr} = C_1", "(kL)^2"). Printed with the top-left corner of its
// full-size text at (x, y); the width is in units of the current scale.
void Print_formula(Picture& p, double x, double y, const std::string& formula);
double Formula_width(const Picture& p, const std::string& formula);
// The ground of a picture shown over a dialog: white, with a border round its edge.
void Draw_card(Picture& p, double width, double height, Bgr_color border = color_grey);
// A text centred on x, its top at y.
void Print_centred(Picture& p, double x, double y, const std::string& text);
