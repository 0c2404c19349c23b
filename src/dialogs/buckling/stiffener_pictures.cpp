// The stiffener dialog's pictures, in twips of their own size (y down).
#include "dialogs/buckling/stiffener_pictures.h"

#include "diagrams/picture_symbols.h"

namespace {
// A beam in elevation from x0 to x1, its flanges filled, the web between them pale.
struct Elevation {
    double x0, x1, top, bottom, flange;
};

void draw_elevation(Picture& p, const Elevation& e)
{
    p.box(e.x0, e.top + e.flange, e.x1, e.bottom - e.flange, color_light_grey, true);
    p.box(e.x0, e.top, e.x1, e.top + e.flange, color_grey, true);
    p.box(e.x0, e.bottom - e.flange, e.x1, e.bottom, color_grey, true);
    p.box(e.x0, e.top, e.x1, e.bottom, color_black, false);
}

// A vertical stiffener of the web at x, between the flanges.
void stiffener(Picture& p, const Elevation& e, double x, double width, Bgr_color color)
{
    p.box(x - width / 2, e.top + e.flange, x + width / 2, e.bottom - e.flange, color, true);
}

// The end of a beam over its support, the beam cut off on the right; `stiffeners` at the support: two make
// a rigid end post, one or none a weak support.
void support_panel(Picture& p, double x0, double x1, double top, double bottom, int stiffeners)
{
    const Elevation e{x0, x1, top, bottom, (bottom - top) * 0.09};
    draw_elevation(p, e);
    const double post = (bottom - top) * 0.28;
    const double support = stiffeners >= 2 ? x0 + post / 2 : x0 + post / 4;
    Pinned_support(p, support, bottom, (bottom - top) * 0.3, Ground_side::below);
    const double width = (x1 - x0) * 0.025;
    if (stiffeners >= 2) {
        stiffener(p, e, x0 + width / 2, width, color_red);
        stiffener(p, e, x0 + post, width, color_red);
    } else if (stiffeners == 1) {
        stiffener(p, e, support, width, color_red);
    }
}
}

void Draw_beam_without_web_stiffeners(Picture& p)
{
    p.set_scale(0, 0, 1485, 555);
    const Elevation e{150, 1335, 120, 380, 45};
    draw_elevation(p, e);
    Pinned_support(p, e.x0, e.bottom, 100, Ground_side::below);
    Pinned_support(p, e.x1, e.bottom, 100, Ground_side::below);
}

void Draw_beam_with_web_stiffeners(Picture& p)
{
    p.set_scale(0, 0, 1485, 780);
    const Elevation e{300, 1300, 90, 390, 45};
    constexpr int panels = 4;
    const double a = (e.x1 - e.x0) / panels;
    draw_elevation(p, e);
    for (int i = 0; i <= panels; ++i)
        stiffener(p, e, e.x0 + i * a + (i == 0 ? 12 : i == panels ? -12 : 0), 24, color_red);
    Pinned_support(p, e.x0, e.bottom, 100, Ground_side::below);
    Pinned_support(p, e.x1, e.bottom, 100, Ground_side::below);

    p.set_fore_color(color_black);
    p.set_font("Arial", 8, true);
    Horizontal_dimension(p, e.x0 + a, e.x0 + 2 * a, 560, 35, "a", color_black);
    Horizontal_dimension(p, e.x0, e.x1, 690, 35, "L", color_black);
    Vertical_dimension(p, 170, e.top, e.bottom, 35, "h", color_black);
}

void Draw_stiff_support_button(Picture& p)
{
    p.set_scale(0, 0, 540, 510);
    support_panel(p, 60, 500, 70, 390, 2);
}

void Draw_support_stiffeners_explained(Picture& p)
{
    p.set_scale(0, 0, 4500, 2250);
    Draw_card(p, 4500, 2250);
    support_panel(p, 350, 2050, 400, 1500, 2);
    support_panel(p, 2600, 4300, 400, 1500, 1);
    p.line(2250, 150, 2250, 2100, color_light_grey);
    p.set_fore_color(color_black);
    p.set_font("Arial", 12, true);
    Print_centred(p, 1200, 1900, "≥ 2");
    Print_centred(p, 3450, 1900, "≤ 1");
}
