// The load-level pictures: the section, its centroid, and the red load arrow down to the level.
#include "dialogs/buckling/load_level_pictures.h"

#include "diagrams/picture_symbols.h"

namespace {
constexpr double picture_width = 700;
constexpr double arrow_head = 80;
constexpr double centroid_radius = 34;

enum class Level { top_flange, centroid, bottom_flange, distance_z };

void draw_load_level(Picture& p, Level level, double height)
{
    p.set_scale(0, 0, static_cast<float>(picture_width), static_cast<float>(height));
    // The fourth level leaves room on the right for its dimension.
    const double cx = level == Level::distance_z ? 270 : 350;
    const I_section_shape s{cx, 130, height - 50, 260, 260, 40, 44};
    const double centroid = (s.top + s.bottom) / 2;
    Draw_i_section(p, s, color_grey);

    double tip = s.top;
    switch (level) {
    case Level::top_flange: tip = s.top; break;
    // The tip stops at the edge of the centroid circle, so the arrow meets the mark without
    // crossing it.
    case Level::centroid: tip = centroid - centroid_radius; break;
    // One flange thickness above s.bottom.
    case Level::bottom_flange: tip = s.bottom - s.flange; break;
    // 55% of the way from the centroid up to the top: with top 130 and centroid 300 the tip lands
    // at 206.5.
    case Level::distance_z: tip = centroid - 0.55 * (centroid - s.top); break;
    }
    p.set_draw_width(2);
    Arrow(p, cx, 5, cx, tip, arrow_head, color_red);
    // Back to width 1 so the centroid mark and the dimension lines stay thin.
    p.set_draw_width(1);
    Centroid_mark(p, cx, centroid, centroid_radius);

    if (level == Level::distance_z) {
        const double x = cx + 230;
        p.line(cx + 20, tip, x + 40, tip, color_black);
        p.line(cx + centroid_radius, centroid, x + 40, centroid, color_black);
        Vertical_dimension(p, x, tip, centroid, 30, "", color_black);
        p.set_fore_color(color_black);
        p.set_font("Arial", 8, true);
        // Half the text height is taken off so the letter is centred on the dimension's midpoint.
        p.text(x + 55, (tip + centroid) / 2 - p.text_height("z") / 2, "z");
    }
}
}

void Draw_load_at_top_flange(Picture& p)
{
    draw_load_level(p, Level::top_flange, 560);
}

void Draw_load_at_centroid(Picture& p)
{
    draw_load_level(p, Level::centroid, 550);
}

void Draw_load_at_bottom_flange(Picture& p)
{
    draw_load_level(p, Level::bottom_flange, 550);
}

void Draw_load_at_distance_z(Picture& p)
{
    draw_load_level(p, Level::distance_z, 550);
}
