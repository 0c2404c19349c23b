// The buckling-length buttons, the continuous-restraint buttons and the information sign, and the one table
// that registers every picture of the group.
#include "dialogs/buckling/buckling_pictures.h"

#include <cmath>

#include "diagrams/button_pictures.h"
#include "diagrams/picture_symbols.h"
#include "dialogs/buckling/buckled_shapes.h"
#include "dialogs/buckling/buckling_explanations.h"
#include "dialogs/buckling/load_level_pictures.h"
#include "dialogs/buckling/stiffener_pictures.h"
#include "platform/picture_registry.h"

namespace {
// Used only by the dashed half sine of the typed-length buttons.
constexpr double pi = 3.14159265358979323846;

// Selects the flange drawn in red on a button and, for the continuous-restraint buttons, the
// flange the hatched band holds.
enum class Flange { bottom, top };

// The small section of a flange button, its marked flange in red.
void flange_marker(Picture& p, Flange flange, const I_section_shape& s)
{
    // The whole section goes down in black first, so the red flange marking is drawn over it.
    Draw_i_section(p, s, color_black);
    if (flange == Flange::top)
        Mark_top_flange(p, s, color_red);
    else
        Mark_bottom_flange(p, s, color_red);
}

// A free end draws nothing. A pinned end is always drawn below the axis, whatever `side` says.
// Only a fixed end turns towards `side`: left at the first end, right at the second.
void end_condition(Picture& p, Flange_end end, double x, double y, Ground_side side)
{
    switch (end) {
    case Flange_end::free: break;
    case Flange_end::pinned: Pinned_support(p, x, y, 70, Ground_side::below); break;
    case Flange_end::fixed: Fixed_support(p, x, y, 170, side); break;
    }
}

void draw_length_case(Picture& p, int index, Flange flange)
{
    // The user scale takes the same numbers as the 700 x 510 size the table registers for these
    // buttons.
    p.set_scale(0, 0, 700, 510);
    flange_marker(p, flange, {95, 35, 205, 120, 120, 34, 18});
    p.set_fore_color(color_black);
    p.set_font("Arial", 8, true);
    // `index` picks both the case's printed value and end conditions here and its deflected form
    // in Buckled_shape, so the two stay matched only while both follow the same case order.
    const Buckling_length_case& c = buckling_length_cases[index];
    Print_centred(p, 430, 30, c.value);

    // The flange in plan: its straight line, the buckled shape to one side, the lateral end conditions.
    const double x0 = 90, x1 = 610, axis = 420, amplitude = 140;
    p.line(x0, axis, x1, axis, color_grey);
    p.set_draw_width(2);
    constexpr int segments = 24;
    // The shape is drawn as 24 straight pieces over the relative position a from 0 to 1. For
    // example, i = 12 starts at a = 0.5, x = 90 + 0.5 x 520 = 350, and is lifted by 140 x
    // Buckled_shape(index, 0.5).
    for (int i = 0; i < segments; ++i) {
        const double a = static_cast<double>(i) / segments, b = static_cast<double>(i + 1) / segments;
        p.line(x0 + a * (x1 - x0), axis - amplitude * Buckled_shape(index, a), x0 + b * (x1 - x0),
               axis - amplitude * Buckled_shape(index, b), color_blue);
    }
    p.set_draw_width(1);
    end_condition(p, c.first, x0, axis, Ground_side::left);
    end_condition(p, c.second, x1, axis, Ground_side::right);
}

// Fixes the case and the flange at compile time, so each table entry is a drawing that takes only
// the picture.
template <int Index, Flange F>
void length_case(Picture& p)
{
    draw_length_case(p, Index, F);
}

template <Flange F>
void typed_length(Picture& p)
{
    p.set_scale(0, 0, 540, 510);
    p.set_fore_color(color_black);
    p.set_font("Arial", 8, true);
    Print_centred(p, 270, 15, "k = ?");
    // Below the text: the marked flange, and a flange of a length and shape of the user's own.
    flange_marker(p, F, {80, 280, 450, 110, 110, 32, 18});
    const double x0 = 180, x1 = 510, axis = 440;
    p.line(x0, axis, x1, axis, color_grey);
    p.set_draw_width(2);
    constexpr int segments = 10;
    // Stepping i by 2 draws only every other tenth of the half sine: five dashes, with a peak lift
    // of 130 at a = 0.5.
    for (int i = 0; i < segments; i += 2) {
        const double a = static_cast<double>(i) / segments, b = static_cast<double>(i + 1) / segments;
        p.line(x0 + (x1 - x0) * a, axis - 130 * std::sin(pi * a), x0 + (x1 - x0) * b, axis - 130 * std::sin(pi * b),
               color_blue);
    }
}

template <Flange F>
void flange_held(Picture& p)
{
    p.set_scale(0, 0, 450, 420);
    const double x0 = 30, x1 = 420;
    // The beam's depth between the flanges, and the hatched band that holds one of them.
    const double top = F == Flange::top ? 150 : 50;
    const double flange = 35, web = 150;
    const double bottom = top + 2 * flange + web;
    // The web is filled grey first and then outlined. The flanges are filled afterwards, red for
    // the held one.
    p.box(x0, top + flange, x1, top + flange + web, color_light_grey, true);
    p.box(x0, top + flange, x1, top + flange + web, color_black, false);
    p.box(x0, top, x1, top + flange, F == Flange::top ? color_red : color_black, true);
    p.box(x0, bottom - flange, x1, bottom, F == Flange::bottom ? color_red : color_black, true);
    const double band_top = F == Flange::top ? top - 95 : bottom;
    p.box(x0, band_top, x1, band_top + 95, color_black, false);
    Hatch_box(p, x0, band_top, x1, band_top + 95, 45, color_black);
}

void information_sign(Picture& p)
{
    p.set_scale(0, 0, 450, 420);
    // The fill settings must be in place before each circle, since the circle takes its fill from
    // them. The result is a blue disc with a white dot above a white bar.
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_blue);
    p.circle(225, 210, 165, color_blue);
    p.set_fill_color(color_white);
    p.circle(225, 118, 30, color_white);
    p.box(199, 168, 251, 318, color_white, true);
}

// One registered picture: the control name that shows it, its drawing, and its size.
struct Picture_entry {
    const char* name;
    Picture_drawing drawing;
    double width, height;  // twips
};

// The buckling-length buttons are control arrays: latbuckl_bot(0) is "latbuckl_bot_0".
const Picture_entry pictures[] = {
    {"latbuckl_bot_0", length_case<0, Flange::bottom>, 700, 510},
    {"latbuckl_bot_1", length_case<1, Flange::bottom>, 700, 510},
    {"latbuckl_bot_2", length_case<2, Flange::bottom>, 700, 510},
    {"latbuckl_bot_3", length_case<3, Flange::bottom>, 700, 510},
    {"latbuckl_top_0", length_case<0, Flange::top>, 700, 510},
    {"latbuckl_top_1", length_case<1, Flange::top>, 700, 510},
    {"latbuckl_top_2", length_case<2, Flange::top>, 700, 510},
    {"latbuckl_top_3", length_case<3, Flange::top>, 700, 510},
    {"latbuckl5_bot", typed_length<Flange::bottom>, 540, 510},
    {"latbuckl5_top", typed_length<Flange::top>, 540, 510},
    {"load1_level", Draw_load_at_top_flange, 700, 560},
    {"loadl2", Draw_load_at_centroid, 700, 550},
    {"loadl3", Draw_load_at_bottom_flange, 700, 550},
    {"loadl4", Draw_load_at_distance_z, 700, 550},
    // The main window shows the same four drawings at its own size.
    {"Pic_loadlevel1", Draw_load_at_top_flange, 615, 495},
    {"Pic_loadlevel2", Draw_load_at_centroid, 615, 495},
    {"Pic_loadlevel3", Draw_load_at_bottom_flange, 615, 495},
    {"Pic_loadlevel4", Draw_load_at_distance_z, 615, 495},
    {"Cmd_bot_novipp", flange_held<Flange::bottom>, 450, 420},
    {"Cmd_top_novipp", flange_held<Flange::top>, 450, 420},
    {"Cmd_picvipping", information_sign, 450, 420},
    {"Cmd_restraint", information_sign, 450, 420},
    {"Cmd_pic_cvalues", information_sign, 450, 420},
    {"picvipping", Draw_buckling_lengths_explained, 4500, 3000},
    {"piclateralrestraint", Draw_lateral_restraints_explained, 4500, 2250},
    {"piccfactor", Draw_moment_factors_explained, 4500, 3900},
    {"cmd_webstiff0", Draw_beam_without_web_stiffeners, 1485, 555},
    {"cmd_webstiff1", Draw_beam_with_web_stiffeners, 1485, 780},
    {"Picture", Draw_stiff_support_button, 540, 510},
    {"picsupport", Draw_support_stiffeners_explained, 4500, 2250},
    {"Cmd_acc_moment", Draw_valid_moments_button, 555, 315},
    {"Cmd_loadcomb2", Draw_load_combinations_button, 555, 315},
    {"Cmd_610a_b", Draw_combination_expressions_button, 555, 315},
    {"Cmd_eng", Draw_english_flag, 495, 375},
    {"Cmd_nor", Draw_norwegian_flag, 495, 375},
    {"cmd_dom_last", Draw_load_on_beam_button, 555, 315},
};
}

void Register_buckling_pictures()
{
    // Every entry is registered in the table's order, each with the name and size it lists.
    for (const Picture_entry& entry : pictures)
        Register_picture(entry.name, entry.drawing, entry.width, entry.height);
}
