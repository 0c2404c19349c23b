// The dialogs' section drawings: one layout for the I sections, one for the channels and one for the box
// with unequal flanges. Units are twips of the design, y down.
#include "dialogs/sections/profile_drawings.h"

#include <string>

#include "diagrams/picture_symbols.h"
#include "dialogs/sections/section_drawing_parts.h"

namespace {
// Where the section stands on the card: the rectangle it is fitted into, the room outside it holding the
// dimensions and the axes, whose heads stand at the same places on every card.
constexpr double section_top = 600, section_bottom = 2860;
constexpr double axis_left = 230, axis_bottom = section_drawing_height - 190;
// Dimension lines stand this far from the section, the axes run on past it this far.
constexpr double dimension_offset = 320;
constexpr double axis_overrun = 120;
constexpr double shear_centre_radius = 30;
constexpr double tick = 45;
// Welded plates are drawn pale yellow, the rolled and hollow sections in the section colour.
constexpr Bgr_color welded_plate_fill = color_light_yellow;

// Dimension b above the section from x1 to x2, with its extension lines up from the top face.
void width_above(Picture& p, double x1, double x2, double top, const std::string& letter)
{
    const double y = top - dimension_offset;
    Extension_line(p, x1, top, x1, y - tick);
    Extension_line(p, x2, top, x2, y - tick);
    Dimension_across(p, x1, x2, y, letter, Label_side::right);
}

// Dimension h at x right of the section, from the top corner at (right_top, top) to the bottom corner at
// (right_bottom, bottom).
void depth_right(Picture& p, double x, double right_top, double top, double right_bottom, double bottom)
{
    Extension_line(p, right_top, top, x + tick, top);
    Extension_line(p, right_bottom, bottom, x + tick, bottom);
    Dimension_along(p, x, top, bottom, "h");
}


// The shear centre: a black dot.
void shear_centre_dot(Picture& p, double x, double y)
{
    const Fill_style kept = p.fill_style();
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(section_line);
    p.circle(x, y, shear_centre_radius, section_line);
    p.set_fill_style(kept);
}
}

void Draw_i_section_drawing(Picture& p, const I_shape& s)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_outline outline = I_outline(s);
    const Section_view v = Fit_section(Bounds_of(outline), 900, section_top, 2500, section_bottom);
    Draw_section(p, v, outline);

    const double left = v.x(-s.b_top / 2), right = v.x(s.b_top / 2), top = v.y(0), bottom = v.y(s.h);
    width_above(p, left, right, top, "b");
    depth_right(p, right + dimension_offset, right, top, right, bottom);
    Draw_section_axes(p, v.x(0), v.y(s.h / 2), axis_left, right + axis_overrun, top - axis_overrun, axis_bottom);

    // tf where the tables measure it, at the middle of the outstand; tw above the middle of the web, clear of
    // the root radius's leader, which rises from the lower root (on the report's small picture the two
    // letters met below the middle).
    const double outstand_middle = (s.tw / 2 + s.b_top / 2) / 2;
    Thickness_along(p, v.x(outstand_middle), top, v.y(s.tf_top), "tf");
    Thickness_across(p, v.x(-s.tw / 2), v.x(s.tw / 2), v.y(0.36 * s.h), "tw", Label_side::right);
    const Section_point root = I_root_point(s);
    Radius_leader(p, v.at(root), v.x(root.x) + 260, v.y(root.z) - 260, "r");
    Place_section_letters(p, letters);
}

void Draw_channel_drawing(Picture& p, const Channel_member& m, Channel_radii radii)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Channel_shape& s = m.shape;
    // The shear centre behind the web belongs to the picture as much as the section does.
    const Section_view v = Fit_section({-m.es, 0, s.b, s.h}, 900, section_top, 2300, section_bottom - 150);
    const Section_outline outline = Channel_outline(s);
    Draw_section(p, v, outline);

    const double back = v.x(0), tip = v.x(s.b), top = v.y(0), bottom = v.y(s.h), middle = v.y(s.h / 2);
    const double centroid = v.x(m.et), shear_centre = v.x(-m.es);
    width_above(p, back, tip, top, "b");
    depth_right(p, tip + 2 * dimension_offset, tip, top, tip, bottom);
    Draw_section_axes(p, centroid, middle, axis_left, tip + axis_overrun, top - axis_overrun, axis_bottom);
    shear_centre_dot(p, shear_centre, middle);

    const double outstand_middle = (s.tw + s.b) / 2;
    Thickness_along(p, v.x(outstand_middle), top, v.y(s.tf), "tf");
    // Above the middle of the web, clear of the root radius's leader, which rises from the lower root.
    Thickness_across(p, back, v.x(s.tw), v.y(0.36 * s.h), "tw", Label_side::right);
    const Section_point root = Channel_root_point(s);
    const bool toe_too = radii == Channel_radii::root_and_toe;
    Radius_leader(p, v.at(root), v.x(root.x) + 260, v.y(root.z) - 260, toe_too ? "r1" : "r");
    if (toe_too) {
        const Section_point toe = Channel_toe_point(s);
        Radius_leader(p, v.at(toe), v.x(toe.x) + 200, v.y(toe.z) + 300, "r2");
    }

    // et and es from the back of the web, below the section: to the centroid's axis z and to the shear centre.
    const double y = bottom + dimension_offset;
    Extension_line(p, back, bottom, back, y + tick);
    Extension_line(p, shear_centre, middle + shear_centre_radius, shear_centre, y + tick);
    Dimension_across(p, back, centroid, y, "et", Label_side::right);
    Dimension_across(p, shear_centre, back, y, "es", Label_side::left);
    Place_section_letters(p, letters);
}

void Draw_unequal_box_drawing(Picture& p, const Box_shape& s, Fibre_marks marks)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_outline outside = Box_outside(s);
    const Section_view v = Fit_section(Bounds_of(outside), 900, section_top, 2500, section_bottom - 120);
    Draw_section(p, v, outside);
    Draw_outline(p, v, Box_hollow(s), section_line, color_white);

    const double left = v.x(-s.b1 / 2), right = v.x(s.b1 / 2), top = v.y(0), bottom = v.y(s.h);
    const double bottom_left = v.x(s.bottom_left), bottom_right = v.x(s.bottom_right());
    // The elastic centroid of the four plates, its height ez above the bottom face.
    const double web = s.h - s.tf1 - s.tf2;
    const double a_top = s.b1 * s.tf1, a_bottom = s.b2 * s.tf2, a_webs = 2 * s.tw * web;
    const double z_centroid =
        (a_top * s.tf1 / 2 + a_bottom * (s.h - s.tf2 / 2) + a_webs * (s.tf1 + web / 2)) / (a_top + a_bottom + a_webs);
    const double centroid = v.y(z_centroid);

    width_above(p, left, right, top, "b1");
    const double below = bottom + 1.4 * dimension_offset;
    Extension_line(p, bottom_left, bottom, bottom_left, below + tick);
    Extension_line(p, bottom_right, bottom, bottom_right, below + tick);
    Dimension_across(p, bottom_left, bottom_right, below, "b2", Label_side::right);
    depth_right(p, right + dimension_offset, right, top, bottom_right, bottom);
    const double ez_line = left - dimension_offset;
    Extension_line(p, bottom_left, bottom, ez_line - tick, bottom);
    Dimension_along(p, ez_line, centroid, bottom, "ez");
    Draw_section_axes(p, v.x(0), centroid, axis_left, right + axis_overrun, top - axis_overrun,
                      bottom + 0.75 * dimension_offset);

    // c under the top flange's left overhang, from the flange's edge to the web's outer face.
    const double c_line = v.y(s.tf1) + 200;
    Extension_line(p, left, v.y(s.tf1), left, c_line + tick);
    Dimension_across(p, left, v.x(s.web_left()), c_line, "c", Label_side::left);
    Thickness_along(p, (v.x(s.web_right()) + right) / 2, top, v.y(s.tf1), "tf1");
    Thickness_across(p, v.x(s.web_right() - s.tw), v.x(s.web_right()), v.y(0.3 * s.h), "tw", Label_side::left);
    Thickness_along(p, (v.x(s.web_right()) + bottom_right) / 2, v.y(s.h - s.tf2), bottom, "tf2",
                    Arrow_tail::upper);
    // The fibres the two compression cases of the capacities are named after: t left of the top flange, clear
    // of the depth's extension line at its right end; b beyond the bottom flange's right end.
    if (marks == Fibre_marks::top_and_bottom) {
        Put_letter(p, left - 60, v.y(s.tf1 / 2), "t", Label_side::left);
        Put_letter(p, bottom_right + 60, v.y(s.h - s.tf2 / 2), "b", Label_side::right);
    }
    Place_section_letters(p, letters);
}

void Draw_hollow_drawing(Picture& p, double h, double b, double t, double r)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_outline outside = Rounded_rectangle(-b / 2, 0, b / 2, h, r);
    const Section_view v = Fit_section(Bounds_of(outside), 900, section_top, 2500, section_bottom);
    Draw_section(p, v, outside);
    Draw_outline(p, v, Rounded_rectangle(-b / 2 + t, t, b / 2 - t, h - t, r - t), section_line, color_white);

    const double left = v.x(-b / 2), right = v.x(b / 2), top = v.y(0), bottom = v.y(h);
    width_above(p, left, right, top, "b");
    depth_right(p, right + dimension_offset, right, top, right, bottom);
    Draw_section_axes(p, v.x(0), v.y(h / 2), axis_left, right + axis_overrun, top - axis_overrun, axis_bottom);

    Thickness_across(p, v.x(-b / 2), v.x(-b / 2 + t), v.y(0.72 * h), "t", Label_side::right);
    const Section_point corner{-b / 2, h};
    const Section_point fillet = Fillet_middle({-b / 2, 0}, corner, {b / 2, h}, r).value_or(corner);
    Radius_leader(p, v.at(fillet), v.x(fillet.x) + 260, v.y(fillet.z) + 200, "r");
    Place_section_letters(p, letters);
}

void Draw_welded_i_drawing(Picture& p, const I_shape& s)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_outline outline = I_outline({s.h, s.b_top, s.b_top, s.tw, s.tf_top, s.tf_top});
    const Section_view v = Fit_section(Bounds_of(outline), 900, section_top, 2500, section_bottom);
    Draw_outline(p, v, outline, section_line, welded_plate_fill);

    const double left = v.x(-s.b_top / 2), right = v.x(s.b_top / 2), top = v.y(0), bottom = v.y(s.h);
    width_above(p, left, right, top, "b");
    depth_right(p, right + dimension_offset, right, top, right, bottom);
    Draw_section_axes(p, v.x(0), v.y(s.h / 2), axis_left, right + axis_overrun, top - axis_overrun, axis_bottom);
    Thickness_along(p, v.x((s.tw / 2 + s.b_top / 2) / 2), top, v.y(s.tf_top), "tf");
    Thickness_across(p, v.x(-s.tw / 2), v.x(s.tw / 2), v.y(0.64 * s.h), "tw", Label_side::right);
    Place_section_letters(p, letters);
}

void Draw_mono_i_drawing(Picture& p, const I_shape& s)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_outline outline = I_outline({s.h, s.b_top, s.b_bottom, s.tw, s.tf_top, s.tf_bottom});
    const Section_view v = Fit_section(Bounds_of(outline), 1000, section_top, 2400, section_bottom - 120);
    Draw_outline(p, v, outline, section_line, welded_plate_fill);

    // The elastic centroid of the three plates (z down from the top face) and the shear centre between the
    // flange centroids, nearer the stiffer flange: at hs If2 / (If1 + If2) below the upper one (If = tf b^3).
    const double web = s.h - s.tf_top - s.tf_bottom;
    const double a_top = s.b_top * s.tf_top, a_bottom = s.b_bottom * s.tf_bottom, a_web = s.tw * web;
    const double z_centroid = (a_top * s.tf_top / 2 + a_web * (s.tf_top + web / 2) + a_bottom * (s.h - s.tf_bottom / 2)) /
                              (a_top + a_web + a_bottom);
    const double i_top = s.tf_top * s.b_top * s.b_top * s.b_top, i_bottom = s.tf_bottom * s.b_bottom * s.b_bottom * s.b_bottom;
    const double hs = s.h - (s.tf_top + s.tf_bottom) / 2;
    const double z_shear = s.tf_top / 2 + hs * i_bottom / (i_top + i_bottom);

    const double left = v.x(-s.b_top / 2), right = v.x(s.b_top / 2), top = v.y(0), bottom = v.y(s.h);
    const double bottom_left = v.x(-s.b_bottom / 2), bottom_right = v.x(s.b_bottom / 2);
    const double centroid = v.y(z_centroid), shear_centre = v.y(z_shear);
    width_above(p, left, right, top, "b1");
    const double below = bottom + 1.4 * dimension_offset;
    Extension_line(p, bottom_left, bottom, bottom_left, below + tick);
    Extension_line(p, bottom_right, bottom, bottom_right, below + tick);
    Dimension_across(p, bottom_left, bottom_right, below, "b2", Label_side::right);
    depth_right(p, bottom_right + dimension_offset, right, top, bottom_right, bottom);
    Draw_section_axes(p, v.x(0), centroid, axis_left, bottom_right + axis_overrun, top - axis_overrun,
                      bottom + 0.75 * dimension_offset);

    // ez left of the lower flange, from its face up to the y axis; zs from the y axis to the shear centre.
    const double ez_line = bottom_left - dimension_offset;
    Extension_line(p, bottom_left, bottom, ez_line - tick, bottom);
    Dimension_along(p, ez_line, centroid, bottom, "ez");
    const double zs_line = v.x(-s.tw / 2) - 200;
    Extension_line(p, v.x(0), shear_centre, zs_line - tick, shear_centre);
    Dimension_along(p, zs_line, shear_centre, centroid, "zs");
    shear_centre_dot(p, v.x(0), shear_centre);
    Put_letter(p, v.x(s.tw / 2) + 60, shear_centre, "sc", Label_side::right);

    // The flanges' marks t and b beside their free ends, their thicknesses at the middle of the outstands.
    Put_letter(p, right + 60, v.y(s.tf_top / 2), "t", Label_side::right);
    Put_letter(p, bottom_right + 60, v.y(s.h - s.tf_bottom / 2), "b", Label_side::right);
    Thickness_along(p, v.x((s.tw / 2 + s.b_top / 2) / 2), top, v.y(s.tf_top), "tf1");
    Thickness_along(p, v.x((s.tw / 2 + s.b_bottom / 2) / 2), v.y(s.h - s.tf_bottom), bottom, "tf2",
                    Arrow_tail::upper);
    Thickness_across(p, v.x(-s.tw / 2), v.x(s.tw / 2), v.y(0.25 * s.h), "tw", Label_side::right);
    Place_section_letters(p, letters);
}

namespace {
// The welded box lettered b, h, tw and tf on a card begun; the view it was drawn in, for the letters a dialog
// adds.
Section_view welded_box_lettered(Picture& p, const Box_shape& s)
{
    const Section_outline outside = Box_outside(s);
    const Section_view v = Fit_section(Bounds_of(outside), 900, section_top, 2500, section_bottom);
    Draw_outline(p, v, outside, section_line, welded_plate_fill);
    Draw_outline(p, v, Box_hollow(s), section_line, color_white);

    const double left = v.x(-s.b1 / 2), right = v.x(s.b1 / 2), top = v.y(0), bottom = v.y(s.h);
    width_above(p, left, right, top, "b");
    depth_right(p, right + dimension_offset, right, top, right, bottom);
    Draw_section_axes(p, v.x(0), v.y(s.h / 2), axis_left, right + axis_overrun, top - axis_overrun, axis_bottom);
    // tf over the hollow, where the flange spans between the webs; tw on the right web, clear of the axis z.
    Thickness_along(p, v.x((s.web_right() - s.tw) / 2), top, v.y(s.tf1), "tf");
    Thickness_across(p, v.x(s.web_right() - s.tw), v.x(s.web_right()), v.y(0.72 * s.h), "tw", Label_side::left);
    return v;
}
}

void Draw_welded_box_drawing(Picture& p, const Box_shape& s)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    static_cast<void>(welded_box_lettered(p, s));
    Place_section_letters(p, letters);
}

void Draw_welded_box_set_in_drawing(Picture& p, const Box_shape& s)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_view v = welded_box_lettered(p, s);
    // a under the top flange's left overhang, from the flange's edge to the web's outer face, as the box
    // dialog's field a is measured.
    const double left = v.x(-s.b1 / 2), underside = v.y(s.tf1);
    const double a_line = underside + 200;
    Extension_line(p, left, underside, left, a_line + tick);
    Dimension_across(p, left, v.x(s.web_left()), a_line, "a", Label_side::left);
    Place_section_letters(p, letters);
}
