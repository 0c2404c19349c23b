// The section icons: the outlines of the families' typical members, fitted into the same square.
#include "dialogs/sections/section_icons.h"

#include <algorithm>

#include "diagrams/picture_symbols.h"
#include "dialogs/sections/section_outlines.h"
#include "dialogs/sections/typical_members.h"

namespace {
// The outline keeps this margin from the icon's edges; lines 2 pixels wide at the design size.
constexpr double margin = 90;
constexpr int outline_width = 2;
constexpr double arrow_head = 90;

Section_view begin_icon(Picture& p, const Section_bounds& bounds)
{
    p.set_scale(0, 0, static_cast<float>(section_icon_size), static_cast<float>(section_icon_size));
    p.set_draw_width(outline_width);
    return Fit_section(bounds, margin, margin, section_icon_size - margin, section_icon_size - margin);
}

void outline_icon(Picture& p, const Section_outline& outline)
{
    const Section_view v = begin_icon(p, Bounds_of(outline));
    Draw_outline(p, v, outline, color_black, std::nullopt);
}

I_shape turned_over(const I_shape& s)
{
    I_shape t = s;
    std::swap(t.b_top, t.b_bottom);
    std::swap(t.tf_top, t.tf_bottom);
    return t;
}

void hollow_icon(Picture& p, double h, double b, double t)
{
    // Hot finished: the outer corners rounded with 1.5 t, the inner with t.
    const Section_outline outside = Rounded_rectangle(-b / 2, 0, b / 2, h, 1.5 * t);
    const Section_view v = begin_icon(p, Bounds_of(outside));
    Draw_outline(p, v, outside, color_black, std::nullopt);
    Draw_outline(p, v, Rounded_rectangle(-b / 2 + t, t, b / 2 - t, h - t, t), color_black, std::nullopt);
}

// Which ledges of a hat-shaped box carry the red arrow of the flange load.
enum class Ledge_loads { none, right, both };

void box_icon(Picture& p, const Box_shape& s, Ledge_loads loads)
{
    const Section_outline outside = Box_outside(s);
    const Section_view v = begin_icon(p, Bounds_of(outside));
    Draw_outline(p, v, outside, color_black, std::nullopt);
    Draw_outline(p, v, Box_hollow(s), color_black, std::nullopt);
    if (loads == Ledge_loads::none)
        return;
    // Each arrow stands on the middle of its ledge, as long as half the depth.
    const double ledge = v.y(s.h - s.tf2), length = v.scale * s.h / 2;
    const double right = v.x((s.web_right() + s.bottom_right()) / 2);
    Arrow(p, right, ledge - length, right, ledge - 1, arrow_head, color_red);
    if (loads == Ledge_loads::both) {
        const double left = v.x((s.bottom_left + s.web_left()) / 2);
        Arrow(p, left, ledge - length, left, ledge - 1, arrow_head, color_red);
    }
}
}

void Draw_hea_icon(Picture& p)
{
    outline_icon(p, I_outline(hea_200));
}

void Draw_ipe_icon(Picture& p)
{
    outline_icon(p, I_outline(ipe_300));
}

void Draw_upe_icon(Picture& p)
{
    outline_icon(p, Channel_outline(upe_200.shape));
}

void Draw_shs_icon(Picture& p)
{
    hollow_icon(p, shs_150x150x8.h, shs_150x150x8.b, shs_150x150x8.t);
}

void Draw_rhs_icon(Picture& p)
{
    hollow_icon(p, rhs_200x100x8.h, rhs_200x100x8.b, rhs_200x100x8.t);
}

void Draw_rhs_turned_icon(Picture& p)
{
    hollow_icon(p, rhs_200x100x8.b, rhs_200x100x8.h, rhs_200x100x8.t);
}

void Draw_inp_icon(Picture& p)
{
    outline_icon(p, I_outline(inp_200));
}

void Draw_unp_icon(Picture& p)
{
    outline_icon(p, Channel_outline(unp_200.shape));
}

void Draw_welded_i_icon(Picture& p)
{
    outline_icon(p, I_outline(welded_i));
}

void Draw_mono_i_wide_top_icon(Picture& p)
{
    outline_icon(p, I_outline(welded_i_wide_top));
}

void Draw_mono_i_wide_bottom_icon(Picture& p)
{
    outline_icon(p, I_outline(turned_over(welded_i_wide_top)));
}

void Draw_box_icon(Picture& p)
{
    box_icon(p, welded_box, Ledge_loads::none);
}

void Draw_flush_box_icon(Picture& p)
{
    box_icon(p, welded_box_flush, Ledge_loads::none);
}

void Draw_hat_box_icon(Picture& p)
{
    box_icon(p, hat_box_equal, Ledge_loads::none);
}

void Draw_hat_box_loaded_icon(Picture& p)
{
    box_icon(p, hat_box_equal, Ledge_loads::both);
}

void Draw_one_sided_hat_box_icon(Picture& p)
{
    box_icon(p, hat_box_unequal, Ledge_loads::none);
}

void Draw_one_sided_hat_box_loaded_icon(Picture& p)
{
    box_icon(p, hat_box_unequal, Ledge_loads::right);
}

void Draw_unequal_box_icon(Picture& p)
{
    box_icon(p, box_unequal, Ledge_loads::none);
}

void Draw_tube_icon(Picture& p)
{
    const Section_view v = begin_icon(p, {-tube_d / 2, 0, tube_d / 2, tube_d});
    p.circle(v.x(0), v.y(tube_d / 2), v.scale * tube_d / 2, color_black);
    p.circle(v.x(0), v.y(tube_d / 2), v.scale * (tube_d / 2 - tube_t), color_black);
}

void Draw_ub_icon(Picture& p)
{
    outline_icon(p, I_outline(ub_457x191x82));
}

void Draw_uc_icon(Picture& p)
{
    outline_icon(p, I_outline(uc_254x254x107));
}

void Draw_ubp_icon(Picture& p)
{
    outline_icon(p, I_outline(ubp_305x305x110));
}

void Draw_j_icon(Picture& p)
{
    outline_icon(p, I_outline(j_203x152x52));
}

void Draw_pfc_icon(Picture& p)
{
    outline_icon(p, Channel_outline(pfc_300x100x46.shape));
}

void Draw_ch_icon(Picture& p)
{
    outline_icon(p, Channel_outline(ch_229x76x26.shape));
}
