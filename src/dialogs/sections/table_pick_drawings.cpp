// The table-pick drawings. Each sets a scale of 227 by 228 units (about a pixel each) with y running down,
// draws the white card with its black border, the section and its dimensions, and the axes.
#include "dialogs/sections/table_pick_drawings.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "diagrams/picture_symbols.h"
#include "platform/picture_registry.h"

namespace {
using Points = std::vector<Picture::Point>;

constexpr double card_width = 227;
constexpr double card_height = 228;
constexpr double tick = 4;         // half the tick across a dimension line's end
constexpr double head = 7;         // arrowheads
constexpr double pointer = 12;     // the arrows that point at a wall from outside
constexpr double degree = std::numbers::pi / 180;

// Points along the arc of a circle from angle a0 to a1 (degrees, y down: 90 is straight down), a0 included.
void add_arc(Points& points, double cx, double cy, double r, double a0, double a1)
{
    constexpr int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * degree;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

void filled(Picture& p, const Points& points, Bgr_color color)
{
    p.set_fill_color(color);
    p.polygon(points, color, true);
}

// The white card with its thin black border; the border lies one unit inside the right and bottom edges,
// whose pixels are outside the picture.
void begin_card(Picture& p)
{
    p.set_scale(0, 0, card_width, card_height);
    p.box(0, 0, card_width, card_height, color_white, true);
    p.box(0, 0, card_width - 1, card_height - 1, color_black, false);
    p.set_font("Arial", 9, false);
    p.set_fore_color(color_black);
}

// The axes through the centroid: y to the left, z downwards, each dash-dotted across the section and ending
// in an arrow with its name.
void axes(Picture& p, double cx, double cy, double right, double top)
{
    constexpr double y_end = 10, z_end = 219;
    Dashed_line(p, right, cy, y_end + head, cy, 7, 3, color_black);
    Arrow(p, y_end + head + 1, cy, y_end, cy, head, color_black);
    p.text(y_end + 1, cy - 15, "y");
    Dashed_line(p, cx, top, cx, z_end - head, 7, 3, color_black);
    Arrow(p, cx, z_end - head - 1, cx, z_end, head, color_black);
    p.text(cx + 4, z_end - 14, "z");
}

// A wall thickness marked by two arrows pointing at its faces from outside and the name beside them: across
// a vertical wall between x1 and x2 at height y, or across a horizontal one between y1 and y2 at x.
void thickness_across_x(Picture& p, double x1, double x2, double y, const std::string& name)
{
    Arrow(p, x1 - pointer, y, x1, y, head * 0.7, color_black);
    Arrow(p, x2 + pointer, y, x2, y, head * 0.7, color_black);
    Print_formula(p, x2 + pointer + 2, y - p.text_height("M") / 2, name);
}
void thickness_across_y(Picture& p, double x, double y1, double y2, const std::string& name, bool name_left)
{
    Arrow(p, x, y1 - pointer, x, y1, head * 0.7, color_black);
    Arrow(p, x, y2 + pointer, x, y2, head * 0.7, color_black);
    const double name_x = name_left ? x - 4 - Formula_width(p, name) : x + 4;
    Print_formula(p, name_x, (y1 + y2) / 2 - p.text_height("M") / 2, name);
}

// A leader from the name to a point of the section.
void leader(Picture& p, double x, double y, double to_x, double to_y, const std::string& name)
{
    Arrow(p, x, y, to_x, to_y, head * 0.7, color_black);
    Print_formula(p, x + 2, y - p.text_height("M") - 1, name);
}

// A rolled I or H section, its proportions in drawing units.
struct I_proportions {
    double h, b, tf, tw, r;
};

void draw_i_section(Picture& p, const I_proportions& s)
{
    begin_card(p);
    const double cx = 108, cy = 118;
    const double top = cy - s.h / 2, bottom = cy + s.h / 2, left = cx - s.b / 2, right = cx + s.b / 2;
    const double w = s.tw / 2, r = s.r;
    Points outline = {{left, top}, {right, top}, {right, top + s.tf}};
    add_arc(outline, cx + w + r, top + s.tf + r, r, 270, 180);
    add_arc(outline, cx + w + r, bottom - s.tf - r, r, 180, 90);
    outline.insert(outline.end(), {{cx + w + r, bottom - s.tf}, {right, bottom - s.tf}, {right, bottom},
                                   {left, bottom}, {left, bottom - s.tf}});
    add_arc(outline, cx - w - r, bottom - s.tf - r, r, 90, 0);
    add_arc(outline, cx - w - r, top + s.tf + r, r, 0, -90);
    outline.insert(outline.end(), {{cx - w - r, top + s.tf}, {left, top + s.tf}});
    filled(p, outline, color_blue);

    Horizontal_dimension(p, left, right, top - 16, tick, "b", color_black);
    Vertical_dimension(p, 203, top, bottom, tick, "h", color_black);
    thickness_across_y(p, left - 8, top, top + s.tf, "t_f", true);
    thickness_across_x(p, cx - w, cx + w, cy + 34, "t_w");
    const double fillet = std::cos(45 * degree) * r;
    leader(p, cx + w + 26, top + s.tf + 34, cx + w + r - fillet, top + s.tf + r - fillet, "r");
    axes(p, cx, cy, right + 12, top - 6);
}

void draw_hea(Picture& p) { draw_i_section(p, {140, 132, 11, 7, 10}); }
void draw_heb(Picture& p) { draw_i_section(p, {140, 140, 13, 8, 10}); }
void draw_hem(Picture& p) { draw_i_section(p, {146, 132, 18, 12, 10}); }
void draw_ipe(Picture& p) { draw_i_section(p, {150, 78, 9, 6, 8}); }

// The channel with parallel flanges: the web on the left, the flanges to the right. et runs from the back
// of the web to the centroid, es from the web's middle to the shear centre, which lies behind the web.
void draw_upe(Picture& p)
{
    begin_card(p);
    const double h = 126, b = 72, tf = 10, tw = 7, r = 10;
    const double left = 70, top = 40, bottom = top + h, right = left + b, cy = top + h / 2;
    const double centroid_x = left + 21, shear_centre_x = left + tw / 2 - 30;
    Points outline = {{left, top}, {right, top}, {right, top + tf}};
    add_arc(outline, left + tw + r, top + tf + r, r, 270, 180);
    add_arc(outline, left + tw + r, bottom - tf - r, r, 180, 90);
    outline.insert(outline.end(), {{left + tw + r, bottom - tf}, {right, bottom - tf}, {right, bottom}, {left, bottom}});
    filled(p, outline, color_blue);

    Horizontal_dimension(p, left, right, top - 16, tick, "b", color_black);
    Vertical_dimension(p, 203, top, bottom, tick, "h", color_black);
    thickness_across_y(p, right + 8, top, top + tf, "t_f", false);
    thickness_across_x(p, left, left + tw, cy + 30, "t_w");
    const double fillet = std::cos(45 * degree) * r;
    leader(p, left + tw + 24, top + tf + 34, left + tw + r - fillet, top + tf + r - fillet, "r");
    // The shear centre, a small ring on the axis of symmetry.
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_white);
    p.circle(shear_centre_x, cy, 3, color_black);
    p.set_fill_style(Fill_style::transparent);
    Horizontal_dimension(p, left, centroid_x, bottom + 14, tick, "e_t", color_black);
    Horizontal_dimension(p, shear_centre_x, left + tw / 2, bottom + 34, tick, "e_s", color_black);
    axes(p, centroid_x, cy, right + 12, top - 6);
}

// A hollow section with rounded corners: the outer radius r, the inner one r - t.
struct Tube_proportions {
    double h, b, t, r;
};

Points rounded_box(double cx, double cy, double half_width, double half_height, double r)
{
    Points points;
    add_arc(points, cx + half_width - r, cy - half_height + r, r, -90, 0);
    add_arc(points, cx + half_width - r, cy + half_height - r, r, 0, 90);
    add_arc(points, cx - half_width + r, cy + half_height - r, r, 90, 180);
    add_arc(points, cx - half_width + r, cy - half_height + r, r, 180, 270);
    return points;
}

void draw_tube(Picture& p, const Tube_proportions& s)
{
    begin_card(p);
    const double cx = 108, cy = 118;
    const double top = cy - s.h / 2, bottom = cy + s.h / 2, left = cx - s.b / 2, right = cx + s.b / 2;
    filled(p, rounded_box(cx, cy, s.b / 2, s.h / 2, s.r), color_blue);
    filled(p, rounded_box(cx, cy, s.b / 2 - s.t, s.h / 2 - s.t, s.r - s.t), color_white);

    Horizontal_dimension(p, left, right, top - 16, tick, "b", color_black);
    Vertical_dimension(p, 203, top, bottom, tick, "h", color_black);
    thickness_across_x(p, right - s.t, right, cy + 26, "t");
    const double corner = std::cos(45 * degree) * s.r;
    leader(p, right + 10, top - 4, right - s.r + corner, top + s.r - corner, "r");
    axes(p, cx, cy, right + 12, top - 6);
}

// Hot-finished tubes have the outer corner radius 1.5 t, cold-formed ones 2 t to 3 t.
void draw_shs(Picture& p) { draw_tube(p, {130, 130, 10, 15}); }
void draw_rhs(Picture& p) { draw_tube(p, {150, 92, 10, 15}); }
void draw_rhs_turned(Picture& p) { draw_tube(p, {92, 150, 10, 15}); }
void draw_cfshs(Picture& p) { draw_tube(p, {130, 130, 10, 25}); }
void draw_cfrhs(Picture& p) { draw_tube(p, {150, 92, 10, 25}); }
void draw_cfrhs_turned(Picture& p) { draw_tube(p, {92, 150, 10, 25}); }

// The turn button: a tube standing upright and an arrow turning round it.
void draw_turn_symbol(Picture& p)
{
    p.set_scale(0, 0, 40, 40);
    p.box(15, 10, 25, 30, color_blue, true);
    constexpr double cx = 20, cy = 20, r = 15;
    constexpr double start = 60, end = 330;  // degrees counter-clockwise as the picture shows them
    p.set_draw_width(2);
    p.circle(cx, cy, r, color_black, start * degree, end * degree);
    p.set_draw_width(1);
    // The head at the arc's end, along its counter-clockwise tangent (y down: the angle's sine is negated).
    const double a = end * degree;
    const double tip_x = cx + r * std::cos(a), tip_y = cy - r * std::sin(a);
    const double along_x = -std::sin(a), along_y = -std::cos(a);
    const double across_x = std::cos(a), across_y = -std::sin(a);
    filled(p,
           {{tip_x + 5 * along_x, tip_y + 5 * along_y},
            {tip_x - 4 * along_x + 4 * across_x, tip_y - 4 * along_y + 4 * across_y},
            {tip_x - 4 * along_x - 4 * across_x, tip_y - 4 * along_y - 4 * across_y}},
           color_black);
}
}

void Register_table_pick_drawings()
{
    const struct {
        const char* name;
        Picture_drawing drawing;
    } drawings[] = {
        {"pic01", draw_hea},      {"pic02", draw_heb},        {"pic03", draw_hem},   {"pic04", draw_ipe},
        {"pic05", draw_upe},      {"pic06", draw_shs},        {"pic07", draw_rhs},   {"pic07_90", draw_rhs_turned},
        {"pic08", draw_cfshs},    {"pic09", draw_cfrhs},      {"pic09_90", draw_cfrhs_turned},
    };
    for (const auto& d : drawings)
        Register_picture(d.name, d.drawing, table_pick_drawing_width_twips, table_pick_drawing_height_twips);
    Register_picture("cbuttbucklingy", draw_turn_symbol, 600, 600);
}
