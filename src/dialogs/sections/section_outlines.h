// The outlines of the section shapes, one parametric routine per shape, shared by the dialogs' drawings and
// the section icons: I sections and channels with parallel or sloped flanges, boxes of plates, and rounded
// rectangles for the hollow sections. Coordinates in millimetres: x across the section, z down from its top
// face; a view maps them into a picture's user scale (y down the picture).
#pragma once
#include <optional>
#include <vector>

#include "platform/picture.h"

struct Section_point {
    double x, z;
};
// A closed polygon; the last point joins the first.
using Section_outline = std::vector<Section_point>;

// I sections, x = 0 on the web's centre line. A sloped inner flange face rises `slope` per unit of run
// (0.14 for 14 %); the flange thickness is measured at the middle of the outstand, as the tables give it.
// Radii of 0 give sharp corners (welded plates).
struct I_shape {
    double h, b_top, b_bottom, tw, tf_top, tf_bottom;
    double r = 0;      // root radius between web and flange
    double r_toe = 0;  // radius of the flange tip's inner corner
    double slope = 0;
};
Section_outline I_outline(const I_shape& s);
// Where a leader points at the radii: the root fillet between the web's right face and the bottom flange,
// and the toe fillet under the top flange's right tip (the corner itself where the radius is 0).
Section_point I_root_point(const I_shape& s);
Section_point I_toe_point(const I_shape& s);

// Channels, the web on the left with its back at x = 0 and the flanges to the right; thickness and slope as
// for the I sections, over the outstand b - tw.
struct Channel_shape {
    double h, b, tw, tf;
    double r = 0, r_toe = 0, slope = 0;
};
Section_outline Channel_outline(const Channel_shape& s);
// The channel's root fillet at the bottom flange and the toe fillet under the top flange's tip.
Section_point Channel_root_point(const Channel_shape& s);
Section_point Channel_toe_point(const Channel_shape& s);

// Boxes of welded plates: the top flange b1 x tf1 centred on x = 0, two webs tw whose outer faces stand c
// in from the top flange's edges, and the bottom flange b2 x tf2 from x = bottom_left (centred: -b2 / 2).
struct Box_shape {
    double h, b1, b2, c, tw, tf1, tf2, bottom_left;
    double bottom_right() const { return bottom_left + b2; }
    double web_left() const { return -b1 / 2 + c; }  // outer face of the left web
    double web_right() const { return b1 / 2 - c; }
};
Section_outline Box_outside(const Box_shape& s);
// The closed hollow between the webs and flanges.
Section_outline Box_hollow(const Box_shape& s);

// A rectangle whose four corners are rounded with `radius` (0: sharp).
Section_outline Rounded_rectangle(double left, double top, double right, double bottom, double radius);

// The point of a corner's fillet nearest the corner: where a leader to the radius points. nullopt for a
// straight or degenerate corner.
std::optional<Section_point> Fillet_middle(Section_point previous, Section_point corner, Section_point next,
                                           double radius);

struct Section_bounds {
    double left, top, right, bottom;
};
Section_bounds Bounds_of(const Section_outline& outline);

// Millimetres of a section to a picture's user scale: a point (x, z) lies at (x0 + scale x, y0 + scale z).
struct Section_view {
    double x0, y0, scale;
    double x(double mm) const { return x0 + scale * mm; }
    double y(double mm) const { return y0 + scale * mm; }
    Picture::Point at(Section_point p) const { return {x(p.x), y(p.z)}; }
};
// The largest view that shows `bounds` whole inside the rectangle, centred in it.
Section_view Fit_section(const Section_bounds& bounds, double left, double top, double right, double bottom);

// The outline in `line`, its inside in `fill` (none: the ground shows through).
void Draw_outline(Picture& p, const Section_view& view, const Section_outline& outline, Bgr_color line,
                  std::optional<Bgr_color> fill);
