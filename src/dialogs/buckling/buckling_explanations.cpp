// The explanatory pictures of the buckling dialog, in twips of their own size (y down). The buckling
// lengths stand upright, xi measured up from the lower end: kL runs between the inflection points of the
// wave (for k = 2.0 beyond the free end, to xi = 2).
#include "dialogs/buckling/buckling_explanations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/picture_symbols.h"
#include "dialogs/buckling/buckled_shapes.h"

namespace {
struct Upright_case {
    double kl_from, kl_to;  // xi at the ends of kL
    double inflections[2];  // xi of the inflection points marked on the member; 0 where there is none
};

// The four cases in the order of the buttons; the free end of k = 2.0 is an inflection point.
const Upright_case upright_cases[4] = {
    {0, 2, {1, 0}},
    {0, 1, {0, 0}},
    {Fixed_pinned_inflection(), 1, {Fixed_pinned_inflection(), 0}},
    {0.25, 0.75, {0.25, 0.75}},
};

void upright_end(Picture& p, Flange_end end, double x, double y, Ground_side side)
{
    switch (end) {
    case Flange_end::free: break;
    case Flange_end::pinned: Pinned_support(p, x, y, 130, side); break;
    case Flange_end::fixed: Fixed_support(p, x, y, 440, side); break;
    }
}

void upright_member(Picture& p, int index, double cx)
{
    const Upright_case& c = upright_cases[index];
    const Buckling_length_case& ends = buckling_length_cases[index];
    const double base = 2350, length = 1000, amplitude = 150;
    const double top = base - length;
    const auto at = [&](double xi) {
        return std::pair<double, double>{cx + amplitude * Buckled_shape(index, xi), base - xi * length};
    };

    p.line(cx, base, cx, top, color_grey);
    p.set_draw_width(2);
    constexpr int segments = 32;
    for (int i = 0; i < segments; ++i) {
        const auto [xa, ya] = at(static_cast<double>(i) / segments);
        const auto [xb, yb] = at(static_cast<double>(i + 1) / segments);
        p.line(xa, ya, xb, yb, color_blue);
    }
    // The wave continued beyond a free end, in dashes, to where kL ends.
    if (c.kl_to > 1) {
        constexpr int dashes = 12;
        for (int i = 0; i < dashes; i += 2) {
            const auto [xa, ya] = at(1 + (c.kl_to - 1) * i / dashes);
            const auto [xb, yb] = at(1 + (c.kl_to - 1) * (i + 1) / dashes);
            p.line(xa, ya, xb, yb, color_blue);
        }
    }
    p.set_draw_width(1);
    upright_end(p, ends.first, cx, base, Ground_side::below);
    upright_end(p, ends.second, cx, top, Ground_side::above);

    p.set_font("Arial", 9, true);
    Vertical_dimension(p, cx - 330, top, base, 40, "L", color_black);
    const double kl_x = cx + 390;
    const double from = base - c.kl_from * length, to = base - c.kl_to * length;
    Vertical_dimension(p, kl_x, to, from, 40, "kL", color_blue);
    // Leaders from the ends of kL to the curve, and a dot at each inflection point.
    for (double xi : {c.kl_from, c.kl_to}) {
        const auto [x, y] = at(xi);
        Dashed_line(p, x + 40, y, kl_x - 45, y, 40, 30, color_grey);
    }
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_blue);
    for (double xi : c.inflections)
        if (xi > 0) {
            const auto [x, y] = at(xi);
            p.circle(x, y, 30, color_blue);
        }
    p.set_fill_style(Fill_style::transparent);
    p.set_fore_color(color_black);
    p.set_font("Arial", 9, true);
    Print_centred(p, cx, 2620, std::string("k = ") + ends.value);
}

// A fraction centred on the line at mid: the numerator above the bar, the denominator below; returns its
// width.
double fraction(Picture& p, double x, double mid, const std::string& numerator, const std::string& denominator)
{
    const double width = std::max(Formula_width(p, numerator), Formula_width(p, denominator));
    const double h = p.text_height("M");
    const double pad = 0.15 * h;
    p.line(x, mid, x + width + 2 * pad, mid, color_black);
    Print_formula(p, x + pad + (width - Formula_width(p, numerator)) / 2, mid - 1.05 * h, numerator);
    Print_formula(p, x + pad + (width - Formula_width(p, denominator)) / 2, mid + 0.05 * h, denominator);
    return width + 2 * pad;
}

// A formula text centred on the line at mid; returns its width.
double on_line(Picture& p, double x, double mid, const std::string& formula)
{
    Print_formula(p, x, mid - p.text_height("M") / 2, formula);
    return Formula_width(p, formula);
}

// The root sign over a formula centred on the line at mid; returns its width.
double square_root(Picture& p, double x, double mid, const std::string& formula)
{
    const double h = p.text_height("M");
    const double w = Formula_width(p, formula);
    const double top = mid - 0.72 * h, bottom = mid + 0.55 * h;
    const double hook = 0.28 * h, rise = 0.55 * h;
    p.line(x, mid + 0.05 * h, x + 0.12 * h, mid - 0.05 * h, color_black);
    p.line(x + 0.12 * h, mid - 0.05 * h, x + hook, bottom, color_black);
    p.line(x + hook, bottom, x + rise, top, color_black);
    p.line(x + rise, top, x + rise + w + 0.1 * h, top, color_black);
    on_line(p, x + rise + 0.05 * h, mid, formula);
    return rise + w + 0.15 * h;
}
}

void Draw_buckling_lengths_explained(Picture& p)
{
    p.set_scale(0, 0, 4500, 3000);
    Draw_card(p, 4500, 3000);
    for (int i = 0; i < 4; ++i)
        upright_member(p, i, 562.5 + 1125 * i);
}

void Draw_lateral_restraints_explained(Picture& p)
{
    p.set_scale(0, 0, 4500, 2250);
    Draw_card(p, 4500, 2250);
    const double x0 = 600, x1 = 3900, length = x1 - x0;
    const double top = 800, bottom = 1220, flange = 60;
    constexpr int restraints = 3;

    // The beam in elevation on its two supports.
    p.box(x0, top + flange, x1, bottom - flange, color_light_grey, true);
    p.box(x0, top, x1, top + flange, color_grey, true);
    p.box(x0, bottom - flange, x1, bottom, color_grey, true);
    p.box(x0, top, x1, bottom, color_black, false);
    Pinned_support(p, x0, bottom, 150, Ground_side::below);
    Pinned_support(p, x1, bottom, 150, Ground_side::below);

    // The restraint points of the top flange, each held from a fixed point beside the beam.
    for (int i = 1; i <= restraints; ++i) {
        const double x = x0 + i * length / (restraints + 1);
        p.line(x, top, x, 560, color_black);
        p.box(x - 120, 460, x + 120, 560, color_black, false);
        Hatch_box(p, x - 120, 460, x + 120, 560, 60, color_black);
        Dashed_line(p, x, bottom + 40, x, 1560, 40, 30, color_grey);
    }
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_red);
    for (int i = 1; i <= restraints; ++i)
        p.circle(x0 + i * length / (restraints + 1), top + flange / 2, 50, color_red);
    p.set_fill_style(Fill_style::transparent);

    p.set_fore_color(color_black);
    p.set_font("Arial", 10, true);
    p.text(x0, 180, "n = 3");
    p.set_font("Arial", 8, false);
    for (int i = 0; i <= restraints; ++i)
        Horizontal_dimension(p, x0 + i * length / (restraints + 1), x0 + (i + 1) * length / (restraints + 1), 1620,
                             50, "L/(n+1)", color_black);
    p.set_font("Arial", 9, true);
    Horizontal_dimension(p, x0, x1, 1950, 50, "L", color_black);
}

namespace {
void moment_formula(Picture& p)
{
    // Mcr = C1 pi^2 E Iz / (kL)^2 [sqrt(X + (C2 zg - C3 zj)^2) - (C2 zg - C3 zj)],
    // X = Iw / Iz + (kL)^2 G It / (pi^2 E Iz).
    double x = 180;
    double mid = 430;
    x += on_line(p, x, mid, "M_{cr} = C_1 ");
    x += fraction(p, x, mid, "π^2 E I_z", "(kL)^2");
    x += on_line(p, x, mid, " [ ");
    const double bracket = x;
    square_root(p, x, mid, "X + (C_2 z_g − C_3 z_j)^2");
    on_line(p, bracket, 850, " − (C_2 z_g − C_3 z_j) ]");

    x = 180;
    mid = 1350;
    x += on_line(p, x, mid, "X = ");
    x += fraction(p, x, mid, "I_w", "I_z");
    x += on_line(p, x, mid, " + ");
    fraction(p, x, mid, "(kL)^2 G I_t", "π^2 E I_z");
}

void load_height_in_section(Picture& p)
{
    // A section with a larger top flange: centroid G, shear centre S and the load's point P on the top
    // flange. S lies between the flanges' centres in the ratio of the flanges' own moments of inertia,
    // which go as the cube of the widths at one thickness.
    const I_section_shape s{1000, 2250, 3550, 900, 500, 90, 40};
    const double top_centre = s.top + s.flange / 2, bottom_centre = s.bottom - s.flange / 2;
    const double area_top = s.top_width * s.flange, area_bottom = s.bottom_width * s.flange;
    const double area_web = s.web * (bottom_centre - top_centre - s.flange);
    const double g =
        (area_top * top_centre + area_bottom * bottom_centre + area_web * (top_centre + bottom_centre) / 2) /
        (area_top + area_bottom + area_web);
    const double cube_top = std::pow(s.top_width, 3), cube_bottom = std::pow(s.bottom_width, 3);
    const double shear_centre = top_centre + (bottom_centre - top_centre) * cube_bottom / (cube_top + cube_bottom);
    const double load_point = s.top;

    Draw_i_section(p, s, color_light_grey);
    p.set_draw_width(2);
    Arrow(p, s.cx, 1850, s.cx, load_point, 110, color_red);
    p.set_draw_width(1);
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_black);
    p.circle(s.cx, shear_centre, 35, color_black);
    p.set_fill_style(Fill_style::transparent);
    Centroid_mark(p, s.cx, g, 45);

    // za, zs and zg, measured upwards from the centroid and from the shear centre.
    const double right_1 = s.cx + 620, right_2 = s.cx + 900, left = s.cx - 620;
    Dashed_line(p, s.cx + 460, load_point, right_2 + 60, load_point, 35, 25, color_grey);
    Dashed_line(p, s.cx + 60, shear_centre, right_1 + 60, shear_centre, 35, 25, color_grey);
    Dashed_line(p, s.cx - 60, shear_centre, left - 60, shear_centre, 35, 25, color_grey);
    Dashed_line(p, s.cx + 60, g, right_2 + 60, g, 35, 25, color_grey);
    Dashed_line(p, s.cx - 60, g, left - 60, g, 35, 25, color_grey);
    Vertical_dimension(p, right_1, load_point, shear_centre, 35, "", color_black);
    Vertical_dimension(p, right_2, load_point, g, 35, "", color_black);
    Vertical_dimension(p, left, shear_centre, g, 35, "", color_black);
    const double h = p.text_height("M");
    Print_formula(p, right_1 + 60, (load_point + shear_centre) / 2 - h / 2, "z_g");
    Print_formula(p, right_2 + 60, (load_point + g) / 2 - h / 2, "z_a");
    Print_formula(p, left - 60 - Formula_width(p, "z_s"), (shear_centre + g) / 2 - h / 2, "z_s");
    Print_formula(p, s.cx - 200, shear_centre - h / 2, "S");
    Print_formula(p, s.cx - 200, g + 10, "G");
    Print_formula(p, s.cx + 80, 1850, "P");
    // The direction of z.
    Arrow(p, 250, 3400, 250, 2800, 90, color_black);
    Print_formula(p, 310, 2760, "z");

    double x = 2350;
    on_line(p, x, 2850, "z_g = z_a − z_s");
    x += on_line(p, x, 3400, "z_j = z_s − ");
    fraction(p, x, 3400, "∫(y^2 + z^2) z dA", "2 I_y");
}
}

void Draw_moment_factors_explained(Picture& p)
{
    p.set_scale(0, 0, 4500, 3900);
    Draw_card(p, 4500, 3900);
    p.set_fore_color(color_black);
    p.set_font("Arial", 10, false);
    moment_formula(p);
    load_height_in_section(p);
}
