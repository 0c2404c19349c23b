// The tube's ring and the general section's I. Units are twips of the design, y down.
#include "dialogs/sections/tube_and_general_drawings.h"

#include "dialogs/sections/section_drawing_parts.h"
#include "platform/colors.h"

namespace {
// Where the section stands on the card and how far its dimensions and axes stand off it, as on the other
// section drawings.
constexpr double section_left = 900, section_right = 2500;
// The section is fitted into the box from 900 to 2500 across and from 600 to 2860 down.
constexpr double section_top = 600, section_bottom = 2860;
// The axis labels stand 230 twips from the left edge and 190 twips above the card's bottom edge.
constexpr double axis_left = 230, axis_bottom = section_drawing_height - 190;
// The dimension line of d stands 320 twips above the top of the ring.
constexpr double dimension_offset = 320;
// The axes run 120 twips past the section's outline on every side they leave.
constexpr double axis_overrun = 120;
// Extension lines stop 45 twips beyond the dimension line they carry.
constexpr double tick = 45;
constexpr Bgr_color welded_plate_fill = color_light_yellow;

// The fill style is restored afterwards, but the fill colour is left at `fill`, so a later filled
// shape has to set its own.
void filled_circle(Picture& p, double x, double y, double radius, Bgr_color fill)
{
    const Fill_style kept = p.fill_style();
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(fill);
    p.circle(x, y, radius, section_line);
    p.set_fill_style(kept);
}

// Lines of text centred on the card's middle, the first with its top at `top`.
void centred_lines(Picture& p, double top, std::initializer_list<const char*> lines)
{
    // Each line is centred on its own width, x = (card width - text width) / 2, and the next line
    // starts one text height lower.
    double y = top;
    for (const char* line : lines) {
        Fixed_text(p, (section_drawing_width - p.text_width(line)) / 2, y, line);
        y += p.text_height(line);
    }
}
}

void Draw_tube_drawing(Picture& p, double d, double t)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    const Section_view v = Fit_section({-d / 2, -d / 2, d / 2, d / 2}, section_left, section_top, section_right,
                                       section_bottom);
    // The fitted view puts the section's origin at the ring's centre; r is the outside radius in
    // twips.
    const double cx = v.x(0), cy = v.y(0), r = v.scale * d / 2;
    // The pale outer disc is drawn first and the white inner disc over it, which leaves the wall
    // as a ring; in the other order the white disc would be covered.
    filled_circle(p, cx, cy, r, welded_plate_fill);
    filled_circle(p, cx, cy, v.scale * (d / 2 - t), color_white);

    // Since y runs down, `above` lies 320 twips over the ring's top.
    const double left = cx - r, right = cx + r, top = cy - r, above = top - dimension_offset;
    // Each extension line rises from the centre height to 45 twips past the dimension line,
    // because above - tick is higher still.
    Extension_line(p, left, cy, left, above - tick);
    Extension_line(p, right, cy, right, above - tick);
    Dimension_across(p, left, right, above, "d", Label_side::right);
    Draw_section_axes(p, cx, cy, axis_left, right + axis_overrun, top - axis_overrun, axis_bottom);
    // t spans from the outer left edge to the inner wall at -d/2 + t, set 0.45 r below the centre.
    Thickness_across(p, left, v.x(-d / 2 + t), cy + 0.45 * r, "t", Label_side::right);
    // The letters are collected through `letters` while the parts are drawn and placed only once
    // every part is down.
    Place_section_letters(p, letters);
}

void Draw_general_drawing(Picture& p)
{
    Begin_section_drawing(p);
    Label_layout letters(p);
    constexpr double h = 500, b = 260, tw = 16, tf = 26;
    const Section_outline outline = I_outline({h, b, b, tw, tf, tf});
    // The fit box is 150 twips shorter at the top and 300 at the bottom than the tube's, which
    // leaves room for the title and the note.
    const Section_view v = Fit_section(Bounds_of(outline), section_left, section_top + 150, section_right,
                                       section_bottom - 300);
    Draw_outline(p, v, outline, section_line, welded_plate_fill);
    // The outline spans x from -b/2 to b/2 and y from 0 to h, so the y axis crosses at mid-height
    // and the z axis runs from 120 above the top to 120 below the bottom.
    Draw_section_axes(p, v.x(0), v.y(h / 2), axis_left, v.x(b / 2) + axis_overrun, v.y(0) - axis_overrun,
                      v.y(h) + axis_overrun);

    p.set_font("Arial", 9, true);
    // The title's top is 120 twips below the card's top edge.
    centred_lines(p, 120, {"General profile"});
    p.set_font("Arial", 8, false);
    // The note begins 240 twips below the section, 120 below the end of the z axis.
    centred_lines(p, v.y(h) + 2 * axis_overrun, {"Calculated as a doubly", "symmetric welded I profile"});
    Place_section_letters(p, letters);
}
