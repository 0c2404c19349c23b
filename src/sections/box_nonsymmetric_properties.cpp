// Plate table, neutral axes and moduli of the box with unequal flanges.
// Notation: heights z upward from the bottom face; the weld allowance of this family is a fixed 4 mm.
#include "sections/box_nonsymmetric_properties.h"

#include <algorithm>

#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/plate_table.h"
#include "sections/section_caption.h"

namespace {
// The fixed weld allowance of this family at each end of a web.
constexpr float weld_allowance = 4.0f;

float width_between_webs(const Box_nonsymmetric_plates& s)
{
    return static_cast<float>(s.b1 - 2.0 * (static_cast<double>(s.tw) + s.c));
}
float web_height(const Box_nonsymmetric_plates& s)
{
    return static_cast<float>(static_cast<double>(s.h) - s.tf1 - s.tf2);
}
}

bool Box_nonsymmetric_plates_form_a_box(const Box_nonsymmetric_plates& s)
{
    const float hw = web_height(s);
    const float d = hw - 2 * weld_allowance;
    // The webs stand c in from the top flange's edges and the bottom flange is centred under them: it reaches
    // c + (b2 - b1) / 2 beyond each web's outer face, and a bottom flange narrower than the webs' outer faces
    // (b2 < b1 - 2 c) would leave the webs standing beside it. Flush (b2 = b1 - 2 c) is a box.
    const bool bottom_flange_under_webs = static_cast<double>(s.b2) >= static_cast<double>(s.b1) - 2.0 * s.c;
    return s.h > 0 && s.b2 > 0 && s.tw > 0 && s.tf1 > 0 && s.tf2 > 0 && s.c >= 0 && width_between_webs(s) > 0 &&
           hw > 0 && d > 0 && bottom_flange_under_webs;
}

void Plate_properties_box_nonsymmetric()
{
    const float h = box2_h, b1 = box2_b1, b2 = box2_b2, c = box2_c, tw = box2_tw, tf1 = box2_tf1, tf2 = box2_tf2;
    Clear_mono_symmetry_values();
    Set_section_caption("Box " + Format_general(h) + "x" + Format_general(b1) + "/" + Format_general(b2) + "x" +
                        Format_general(tw) + "x" + Format_general(tf1) + "/" + Format_general(tf2) +
                        " (Single sym)");

    const Box_nonsymmetric_plates plates{h, b1, b2, c, tw, tf1, tf2};
    const float w_int = width_between_webs(plates);
    const float hw = web_height(plates);
    const float d = hw - 2 * weld_allowance;
    sec_valid = Box_nonsymmetric_plates_form_a_box(plates);
    if (!sec_valid)
        return;

    sec_b1 = b1;
    sec_tw = tw;
    sec_h = h;
    sec_b2 = b2;
    sec_c = c;
    sec_tf1 = tf1;
    sec_tf2 = tf2;
    sec_c_top = w_int;
    sec_c_bot = c - weld_allowance;
    sec_c_bot_out = static_cast<float>(c + (static_cast<double>(b2) - b1) / 2.0 - weld_allowance);
    sec_hw = hw;
    sec_d = d;

    Plate_table table;
    table.add(b1, tf1, 0, static_cast<float>(static_cast<double>(h) - tf1));
    table.add(static_cast<float>(2.0 * tw), hw, 0, tf2);
    table.add(b2, tf2, 0, 0);
    const Plate& sum = table.sum();
    const double area = sum.area;
    sec_area = static_cast<float>(area);
    sec_mass = static_cast<float>(steel_density * area * 1e-6);
    const float wider = b1 <= b2 ? b2 : b1;
    sec_surface = static_cast<float>(2.0 * (static_cast<double>(c) + wider + h) / 1000.0);

    const float z_el = static_cast<float>(sum.a_zc / area);
    sec_z_elastic = z_el;
    sec_iy = static_cast<float>(static_cast<double>(sum.a_zc2) + sum.own_iy - area * z_el * z_el);
    sec_wel_top = static_cast<float>(sec_iy / (static_cast<double>(h) - z_el));
    sec_wel_bot = static_cast<float>(sec_iy / static_cast<double>(z_el));
    sec_wel_y = sec_wel_bot < sec_wel_top ? sec_wel_bot : sec_wel_top;

    sec_z_plastic = Plastic_axis_by_stepping(table, sec_area, h);
    sec_wpl_y = Plastic_modulus_about(table, sec_z_plastic);

    sec_t_max = std::max({tf1, tf2, tw});
}
