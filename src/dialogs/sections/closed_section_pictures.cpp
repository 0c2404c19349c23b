// Drawn at the design sizes of their picture boxes, in twips.
#include "dialogs/sections/closed_section_pictures.h"

#include <string>

#include "dialogs/sections/closed_section_dialogs.h"
#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "platform/colors.h"
#include "platform/picture_registry.h"

namespace {
constexpr double box_table_width = 5400, box_table_height = 3300;
constexpr double weld_sketch_width = 2400, weld_sketch_height = 700;
constexpr double flange_rule_width = 378 * 15, flange_rule_height = 316 * 15;
constexpr double line_pitch = 270;

void text_at(Picture& p, double x, double y, const std::string& text)
{
    p.set_current_x(x);
    p.set_current_y(y);
    p.print(text);
}

// The drawings of the dialogs: the box with the webs set in by a from the flange edges; the hat-shaped boxes
// with the marks of their top and bottom fibres, the second with its bottom flange flush on the left.
void box_drawing(Picture& p)
{
    Draw_welded_box_set_in_drawing(p, {.h = 500, .b1 = 420, .b2 = 420, .c = 60, .tw = 16, .tf1 = 28, .tf2 = 28,
                                       .bottom_left = -210});
}
void hat_equal_drawing(Picture& p)
{
    Draw_unequal_box_drawing(p, {.h = 300, .b1 = 300, .b2 = 540, .c = 5, .tw = 6, .tf1 = 25, .tf2 = 15,
                                 .bottom_left = -270},
                             Fibre_marks::top_and_bottom);
}
void hat_unequal_drawing(Picture& p)
{
    Draw_unequal_box_drawing(p, {.h = 285, .b1 = 300, .b2 = 430, .c = 5, .tw = 6, .tf1 = 25, .tf2 = 15,
                                 .bottom_left = -150},
                             Fibre_marks::top_and_bottom);
}

// A fillet weld of throat a in the corner between a flange (above) and the web tw.
void weld_sketch(Picture& p)
{
    p.set_scale(0, 0, weld_sketch_width, weld_sketch_height);
    p.box(0, 0, weld_sketch_width, weld_sketch_height, color_white, true);
    p.set_font("Arial", 8, false);
    const double flange_bottom = 200, web_left = 1000, web_right = 1160;
    p.box(200, 40, 2200, flange_bottom, color_light_grey, true);
    p.box(200, 40, 2200, flange_bottom, color_black, false);
    p.box(web_left, flange_bottom, web_right, weld_sketch_height - 20, color_light_grey, true);
    p.box(web_left, flange_bottom, web_right, weld_sketch_height - 20, color_black, false);
    for (const double side : {-1.0, 1.0}) {
        const double face = side < 0 ? web_left : web_right;
        p.polygon({{face, flange_bottom}, {face + side * 220, flange_bottom}, {face, flange_bottom + 220}},
                  color_dark_red, true);
    }
    // The throat a, across the left weld.
    p.line(web_left - 110, flange_bottom + 110, web_left - 300, flange_bottom + 300, color_black);
    text_at(p, web_left - 480, flange_bottom + 280, "a");
    text_at(p, web_right + 80, 420, "tw");
}

// Weld size a > tw/2 with b < 30 tf and h < 30 tw: buckling curve c about both axes; any other box: curve b.
void box_weld_table(Picture& p)
{
    p.set_scale(0, 0, box_table_width, box_table_height);
    p.box(0, 0, box_table_width, box_table_height, color_light_yellow, true);
    p.box(0, 0, box_table_width, box_table_height, color_black, false);
    // A small box with its letters.
    const double l = 250, t = 500, r = 1450, b = 1900;
    p.box(l, t, r, b, color_black, false);
    p.box(l + 150, t + 120, r - 150, b - 120, color_black, false);
    p.set_font("Arial", 8, false);
    text_at(p, (l + r) / 2 - 60, t - 260, "b");
    text_at(p, r + 60, (t + b) / 2 - 100, "h");
    text_at(p, r - 140, t + 130, "tf");
    text_at(p, l + 160, (t + b) / 2, "tw");
    text_at(p, l + 20, b + 100, "weld a");

    const double c1 = 1800, c2 = 3500, c3 = 4450;
    p.set_font("Arial", 8, true);
    text_at(p, c1, 150, "Box section");
    text_at(p, c2, 150, "Axis");
    text_at(p, c3, 150, "Curve");
    p.line(c1 - 100, 450, box_table_width - 100, 450, color_black);
    p.set_font("Arial", 8, false);
    double y = 550;
    for (const char* row : {"Weld size a > tw/2", "and b < 30 tf", "and h < 30 tw"}) {
        text_at(p, c1, y, row);
        y += line_pitch;
    }
    text_at(p, c2, 550, "y-y");
    text_at(p, c3, 550, "c");
    text_at(p, c2, 550 + line_pitch, "z-z");
    text_at(p, c3, 550 + line_pitch, "c");
    p.line(c1 - 100, y + 100, box_table_width - 100, y + 100, color_black);
    y += 200;
    text_at(p, c1, y, "Otherwise");
    text_at(p, c2, y, "y-y");
    text_at(p, c3, y, "b");
    text_at(p, c2, y + line_pitch, "z-z");
    text_at(p, c3, y + line_pitch, "b");
    text_at(p, c1, box_table_height - 400, "Click to close");
}

// The rule of the reduced bending resistance: mzd with gamma_M0, the factor the computation uses.
void flange_loading_rule(Picture& p)
{
    p.set_scale(0, 0, flange_rule_width, flange_rule_height);
    p.box(0, 0, flange_rule_width, flange_rule_height, color_light_yellow, true);
    p.box(0, 0, flange_rule_width, flange_rule_height, color_black, false);
    p.set_font("Arial", 9, true);
    text_at(p, 200, 150, "Flange loading");
    p.set_font("Arial", 8, false);
    double y = 550;
    for (const char* row : {"My,Rd is reduced if mz > 0.2\xC2\xB7mzd", "mz = q\xC2\xB7" "e (ULS)",
                            "mzd = 1.75\xC2\xB7" "fy/\xCE\xB3M0\xC2\xB7tf2\xC2\xB7tf2/6", "My,Rd is reduced by the factor",
                            "0.5\xC2\xB7(\xE2\x88\x9A(1 \xE2\x88\x92 mz/mzd) + 1.1)", "", "e is taken as 60 mm",
                            "q includes any load factor"}) {
        text_at(p, 200, y, row);
        y += line_pitch;
    }
    // The sketch: a web on the bottom flange, the load q at e from the web.
    const double flange_top = 3900, flange_bottom = 4150, web_x = 1200;
    p.box(300, flange_top, 3600, flange_bottom, color_light_grey, true);
    p.box(300, flange_top, 3600, flange_bottom, color_black, false);
    p.box(web_x, 2900, web_x + 120, flange_top, color_light_grey, true);
    p.box(web_x, 2900, web_x + 120, flange_top, color_black, false);
    const double load_x = 2600;
    p.line(load_x, 3300, load_x, flange_top, color_dark_red);
    p.polygon({{load_x - 60, flange_top - 150}, {load_x + 60, flange_top - 150}, {load_x, flange_top}}, color_dark_red,
              true);
    text_at(p, load_x + 80, 3250, "q");
    p.line(web_x + 120, 3600, load_x, 3600, color_black);
    text_at(p, (web_x + load_x) / 2, 3350, "e");
    text_at(p, 3700, flange_top, "tf2");
    text_at(p, 3900, 200, "Click to close");
}
}

void Register_closed_section_pictures()
{
    Register_picture("pic23", box_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic24", hat_equal_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic25", hat_unequal_drawing, section_drawing_width, section_drawing_height);
    Register_picture(box_weld_sketch_picture, weld_sketch, weld_sketch_width, weld_sketch_height);
    Register_picture(box_weld_table_picture, box_weld_table, box_table_width, box_table_height);
    Register_picture(hat_flange_loading_picture, flange_loading_rule, flange_rule_width, flange_rule_height);
}
