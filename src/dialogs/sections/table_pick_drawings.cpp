// The table naming each table-pick drawing and the member it shows, and the turn symbol.
#include "dialogs/sections/table_pick_drawings.h"

#include <cmath>
#include <numbers>

#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "platform/picture_registry.h"
#include "sections/hollow_sections.h"

namespace {
// A hollow member with the corner radius of its manufacture, standing as tabled or lying on its long side
// (h is then the shorter, vertical side).
void hollow(Picture& p, const Hollow_member& m, bool cold_formed, bool turned)
{
    const double r = Tube_corner_radius(static_cast<float>(m.t), cold_formed);
    Draw_hollow_drawing(p, turned ? m.b : m.h, turned ? m.h : m.b, m.t, r);
}

void hea(Picture& p) { Draw_i_section_drawing(p, hea_200); }
void heb(Picture& p) { Draw_i_section_drawing(p, heb_200); }
void hem(Picture& p) { Draw_i_section_drawing(p, hem_200); }
void ipe(Picture& p) { Draw_i_section_drawing(p, ipe_300); }
void upe(Picture& p) { Draw_channel_drawing(p, upe_200, Channel_radii::root_only); }
void shs(Picture& p) { hollow(p, shs_150x150x8, false, false); }
void rhs(Picture& p) { hollow(p, rhs_200x100x8, false, false); }
void rhs_turned(Picture& p) { hollow(p, rhs_200x100x8, false, true); }
void cfshs(Picture& p) { hollow(p, cfshs_150x150x6, true, false); }
void cfrhs(Picture& p) { hollow(p, cfrhs_200x100x6, true, false); }
void cfrhs_turned(Picture& p) { hollow(p, cfrhs_200x100x6, true, true); }

// The turn button: a tube standing upright and an arrow turning round it, on the button's own ground.
constexpr double turn_symbol_twips = 600;
void turn_symbol(Picture& p)
{
    constexpr double degree = std::numbers::pi / 180;
    p.set_scale(0, 0, 40, 40);
    p.box(15, 10, 25, 30, section_fill, true);
    p.box(15, 10, 25, 30, section_line, false);
    constexpr double cx = 20, cy = 20, r = 15;
    constexpr double start = 60, end = 330;  // degrees counter-clockwise as the picture shows them
    p.set_draw_width(2);
    p.circle(cx, cy, r, section_line, start * degree, end * degree);
    p.set_draw_width(1);
    // The head at the arc's end, along its counter-clockwise tangent (y runs down: the sine is negated).
    const double a = end * degree;
    const double tip_x = cx + r * std::cos(a), tip_y = cy - r * std::sin(a);
    const double along_x = -std::sin(a), along_y = -std::cos(a);
    const double across_x = std::cos(a), across_y = -std::sin(a);
    p.set_fill_color(section_line);
    p.polygon({{tip_x + 5 * along_x, tip_y + 5 * along_y},
               {tip_x - 4 * along_x + 4 * across_x, tip_y - 4 * along_y + 4 * across_y},
               {tip_x - 4 * along_x - 4 * across_x, tip_y - 4 * along_y - 4 * across_y}},
              section_line, true);
}

const struct {
    const char* name;
    Picture_drawing drawing;
} drawings[] = {
    {"pic01", hea},   {"pic02", heb},   {"pic03", hem},   {"pic04", ipe},          {"pic05", upe},
    {"pic06", shs},   {"pic07", rhs},   {"pic08", cfshs}, {"pic09", cfrhs},        {"pic07_90", rhs_turned},
    {"pic09_90", cfrhs_turned},
};
}

void Register_table_pick_drawings()
{
    for (const auto& d : drawings)
        Register_picture(d.name, d.drawing, section_drawing_width, section_drawing_height);
    Register_picture("cbuttbucklingy", turn_symbol, turn_symbol_twips, turn_symbol_twips);
}
