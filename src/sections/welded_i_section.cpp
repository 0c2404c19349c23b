// Gross properties of the welded doubly symmetric I from its plate table.
// Notation: heights z upward from the bottom face, y from the left edge of the flanges; r the weld
// allowance; hw = h - 2 tf the web height between the flanges. mm, mm2, mm4, mm6.
#include "sections/welded_i_section.h"

#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/plate_table.h"
#include "sections/section_caption.h"

namespace {
// d = h - 2 (tf + r), the web depth between the welds, in single precision as the section stores it.
float web_depth(float h, float tw, float tf)
{
    return static_cast<float>(h - 2.0 * (static_cast<double>(Weld_allowance(tw)) + tf));
}

// Saint-Venant torsion of an open plate: longer side x shorter side^3 / 3 (w = t counts w as the longer).
double open_plate_torsion(float w, float t)
{
    const double longer = w < t ? t : w;
    const double shorter = w < t ? w : t;
    return longer * shorter * shorter * shorter / 3.0;
}
}

bool Welded_I_plates_form_an_I(float h, float b, float tw, float tf)
{
    return h > 0 && b > 0 && tw > 0 && tf > 0 && b >= tw && web_depth(h, tw, tf) > 0;
}

void Plate_properties_welded_I()
{
    const float h = welded_i_h, b = welded_i_b, tw = welded_i_tw, tf = welded_i_tf;
    Clear_mono_symmetry_values();
    Set_section_caption("I " + Format_general(h) + "x" + Format_general(b) + "x" + Format_general(tw) + "x" +
                        Format_general(tf));

    const float r = Weld_allowance(tw);
    const float d = web_depth(h, tw, tf);
    sec_valid = Welded_I_plates_form_an_I(h, b, tw, tf);
    if (!sec_valid)
        return;

    const float hw = static_cast<float>(h - 2.0 * tf);
    Plate_table table;
    table.add(b, tf, 0, static_cast<float>(static_cast<double>(h) - tf));
    table.add(tw, hw, static_cast<float>((static_cast<double>(b) - tw) / 2.0), tf);
    table.add(b, tf, 0, 0);
    double it = 0;
    for (const Plate& p : table.plates())
        it += open_plate_torsion(p.w, p.t);
    sec_it = static_cast<float>(it);

    sec_h = h;
    sec_b = b;
    sec_tw = tw;
    sec_tf = tf;
    sec_r = r;
    sec_d = d;
    sec_c = static_cast<float>(((static_cast<double>(b) - tw) - 2.0 * r) / 2.0);
    sec_hw = hw;

    const Plate& sum = table.sum();
    const double area = sum.area;
    sec_area = sum.area;
    sec_mass = static_cast<float>(steel_density * area * 1e-6);
    sec_surface = static_cast<float>((4.0 * tf + 2.0 * b + 2.0 * (static_cast<double>(b) - tw) + 2.0 * hw) / 1000.0);

    const float y_c = static_cast<float>(sum.a_yc / area);
    const float z_c = static_cast<float>(sum.a_zc / area);
    sec_iy = static_cast<float>(static_cast<double>(sum.a_zc2) + sum.own_iy - static_cast<double>(z_c) * z_c * area);
    sec_iz = static_cast<float>(static_cast<double>(sum.own_iz) + sum.a_yc2 - static_cast<double>(y_c) * y_c * area);
    sec_wel_y = static_cast<float>(sec_iy / (static_cast<double>(h) - z_c));

    // Closed formulas for equal flanges.
    const double flange_lever = static_cast<double>(h) - tf;
    sec_iw = static_cast<float>(static_cast<double>(b) * b * b * tf / 24.0 * flange_lever * flange_lever);
    sec_wpl_y = static_cast<float>(flange_lever * tf * b + static_cast<double>(hw) * hw * tw / 4.0);
    sec_t_max = tw > tf ? tw : tf;
}
