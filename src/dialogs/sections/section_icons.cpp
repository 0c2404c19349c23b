// The section icons: outlines fitted into the same square.
#include "dialogs/sections/section_icons.h"

#include "diagrams/picture_symbols.h"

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
}

void Draw_i_icon(Picture& p, const I_shape& s)
{
    outline_icon(p, I_outline(s));
}

void Draw_channel_icon(Picture& p, const Channel_shape& s)
{
    outline_icon(p, Channel_outline(s));
}

void Draw_hollow_icon(Picture& p, double h, double b, double t)
{
    // Hot finished: the outer corners rounded with 1.5 t, the inner with t.
    const Section_outline outside = Rounded_rectangle(-b / 2, 0, b / 2, h, 1.5 * t);
    const Section_view v = begin_icon(p, Bounds_of(outside));
    Draw_outline(p, v, outside, color_black, std::nullopt);
    Draw_outline(p, v, Rounded_rectangle(-b / 2 + t, t, b / 2 - t, h - t, t), color_black, std::nullopt);
}

void Draw_box_icon(Picture& p, const Box_shape& s, Ledge_loads loads)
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

void Draw_tube_icon(Picture& p, double d, double t)
{
    const Section_view v = begin_icon(p, {-d / 2, 0, d / 2, d});
    p.circle(v.x(0), v.y(d / 2), v.scale * d / 2, color_black);
    p.circle(v.x(0), v.y(d / 2), v.scale * (d / 2 - t), color_black);
}
