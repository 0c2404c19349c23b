// Gross properties of the welded singly symmetric I: plate table, elastic and plastic neutral axes,
// torsion and warping constants and the mono-symmetry values.
// Notation: heights z upward from the bottom face; If1, If2 the second moments of the top and bottom flange
// about the web axis; hs the distance between the flange centroids; beta the compressed flange's share of
// If1 + If2. mm, mm2, mm4, mm6.
#include "sections/mono_i_properties.h"

#include <algorithm>

#include "model/current_section.h"
#include "model/section_family_results.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/plate_table.h"
#include "sections/section_caption.h"

namespace {
// hw = h - tf1 - tf2, the web between the flanges, and d = hw - 2 r between the welds (single precision).
float web_height(float h, float tf1, float tf2)
{
    return static_cast<float>(static_cast<double>(h) - tf1 - tf2);
}
float web_depth(float hw, float tw)
{
    return static_cast<float>(hw - 2.0 * Weld_allowance(tw));
}

// Saint-Venant torsion of an open plate: longer side x shorter side^3 / 3.
double open_plate_torsion(float w, float t)
{
    const double longer = w < t ? t : w;
    const double shorter = w < t ? w : t;
    return longer * shorter * shorter * shorter / 3.0;
}

// zj = (2 beta - 1) f hs with f = 0.4 for a larger compressed flange, else 0.5.
double mono_symmetry_zj(float beta, double hs)
{
    const double f = beta > 0.5f ? 0.4 : 0.5;
    return (2.0 * beta - 1.0) * f * hs;
}
}

bool Mono_I_plates_form_an_I(float h, float b1, float b2, float tw, float tf1, float tf2)
{
    return h > 0 && tw > 0 && tf1 > 0 && tf2 > 0 && b1 >= tw && b2 >= tw && tf1 + tf2 < h &&
           web_depth(web_height(h, tf1, tf2), tw) > 0;
}

void Clear_mono_symmetry_values()
{
    ltb_psi_f_top = 0;
    ltb_psi_f_bot = 0;
    sec_zj_topc = 0;
    sec_zj_botc = 0;
    sec_z_shear_centre = 0;
}

void Plate_properties_mono_I()
{
    const float h = mono_i_h, b1 = mono_i_b1, b2 = mono_i_b2, tw = mono_i_tw, tf1 = mono_i_tf1,
                tf2 = mono_i_tf2;
    Set_section_caption("I " + Format_general(h) + "x" + Format_general(b1) + "/" + Format_general(b2) + "x" +
                        Format_general(tw) + "x" + Format_general(tf1) + "/" + Format_general(tf2) +
                        "  (Single symm.)");

    const float r = Weld_allowance(tw);
    const float hw = web_height(h, tf1, tf2);
    const float d = web_depth(hw, tw);
    sec_valid = Mono_I_plates_form_an_I(h, b1, b2, tw, tf1, tf2);
    if (!sec_valid) {
        Clear_mono_symmetry_values();
        return;
    }

    Plate_table table;
    table.add(b1, tf1, static_cast<float>((static_cast<double>(b2) - b1) / 2.0),
              static_cast<float>(static_cast<double>(h) - tf1));
    table.add(tw, hw, static_cast<float>((static_cast<double>(b2) - tw) / 2.0), tf2);
    table.add(b2, tf2, 0, 0);
    double it = 0;
    for (const Plate& p : table.plates())
        it += open_plate_torsion(p.w, p.t);
    sec_it = static_cast<float>(it);
    const Plate& sum = table.sum();
    const double area = sum.area;

    const float z_el = static_cast<float>(sum.a_zc / area);
    const float y_c = static_cast<float>(sum.a_yc / area);
    sec_z_elastic = z_el;
    sec_iy = static_cast<float>(static_cast<double>(sum.own_iy) + sum.a_zc2 - static_cast<double>(z_el) * z_el * area);
    sec_iz = static_cast<float>(static_cast<double>(sum.own_iz) + sum.a_yc2 - static_cast<double>(y_c) * y_c * area);

    sec_h = h;
    sec_wel_top = static_cast<float>(sec_iy / (static_cast<double>(h) - z_el));
    sec_wel_bot = static_cast<float>(sec_iy / static_cast<double>(z_el));
    sec_wel_y = sec_wel_bot < sec_wel_top ? sec_wel_bot : sec_wel_top;

    sec_tw = tw;
    sec_b1 = b1;
    sec_b2 = b2;
    sec_tf1 = tf1;
    sec_tf2 = tf2;
    sec_r = r;
    sec_hw = hw;
    sec_d = d;
    sec_c_top = static_cast<float>((static_cast<double>(b1) - tw - 2.0 * r) / 2.0);
    sec_c_bot = static_cast<float>((static_cast<double>(b2) - tw - 2.0 * r) / 2.0);

    sec_area = sum.area;
    sec_mass = static_cast<float>(steel_density * area * 1e-6);
    sec_surface = static_cast<float>((2.0 * (static_cast<double>(b2) + b1 + h) - 2.0 * tw) / 1000.0);

    const double if1 = static_cast<double>(b1) * b1 * b1 * tf1 / 12.0;
    const float if2 = static_cast<float>(static_cast<double>(b2) * b2 * b2 * tf2 / 12.0);
    const double hs = static_cast<double>(h) - tf1 / 2.0 - tf2 / 2.0;
    sec_iw = static_cast<float>(if1 * if2 * hs * hs / (if1 + if2));

    sec_z_plastic = Plastic_axis_by_stepping(table, sum.area, h);
    sec_wpl_y = Plastic_modulus_about(table, sec_z_plastic);

    sec_t_max = std::max({tf1, tf2, tw});

    const float beta_top = static_cast<float>(if1 / (if1 + if2));
    const float beta_bot = static_cast<float>(if2 / (if1 + if2));
    sec_z_shear_centre = static_cast<float>(beta_top * hs + tf2 / 2.0 - z_el);
    ltb_psi_f_top = static_cast<float>((if1 - if2) / (if1 + if2));
    ltb_psi_f_bot = static_cast<float>((if2 - if1) / (if1 + if2));
    sec_zj_topc = mono_symmetry_zj(beta_top, hs);
    sec_zj_botc = static_cast<float>(mono_symmetry_zj(beta_bot, hs));
}
