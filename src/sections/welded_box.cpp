// Section properties of the welded doubly symmetric box from its plate table and the closed-cell formulas.
// Notation: h depth, b flange width, a overhang of the flanges beyond the webs, tw web and tf flange
// thickness; v = h - tf and b_w = b - 2 a - tw are the distances between the mid-planes of the flanges and
// of the webs (the closed cell). mm, mm2, mm4, mm6.
#include "sections/welded_box.h"

#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/plate_table.h"
#include "sections/section_caption.h"

namespace {
float web_depth(float h, float tw, float tf)
{
    return static_cast<float>(h - 2.0 * (static_cast<double>(Weld_allowance(tw)) + tf));
}
}

bool Welded_box_plates_form_a_box(float h, float b, float a, float tw, float tf)
{
    // a < b/2 - tw keeps the two webs apart, so the cell has a width; a positive d leaves a web between the
    // welds. The box path places the compressed web depth from tf + r, which d > 0 keeps inside the web, so
    // thick flanges (h <= 3 tf) need no test of their own.
    return h > 0 && b > 0 && tw > 0 && tf > 0 && a >= 0 && a < b / 2 - tw && web_depth(h, tw, tf) > 0;
}

void Plate_properties_welded_box()
{
    const float h = box_h, b = box_b, a = box_a, tw = box_tw, tf = box_tf;
    Clear_mono_symmetry_values();
    Set_section_caption("Box " + Format_general(h) + "x" + Format_general(b) + "x" + Format_general(tw) + "x" +
                        Format_general(tf));

    const float r = Weld_allowance(tw);
    const float d = web_depth(h, tw, tf);
    sec_valid = Welded_box_plates_form_a_box(h, b, a, tw, tf);
    if (!sec_valid)
        return;

    sec_b = b;
    sec_tw = tw;
    sec_h = h;
    sec_tf = tf;
    sec_r = r;
    sec_d = d;
    sec_c = static_cast<float>(b - 2.0 * (static_cast<double>(a) + tw));
    sec_hw = static_cast<float>(h - 2.0 * tf);

    const float web = static_cast<float>(h - 2.0 * tf);
    Plate_table table;
    table.add(b, tf, 0, static_cast<float>(static_cast<double>(h) - tf));
    table.add(tw, web, a, tf);
    table.add(tw, web, static_cast<float>(static_cast<double>(b) - a - tw), tf);
    table.add(b, tf, 0, 0);
    const Plate& sum = table.sum();

    const double area = sum.area;
    sec_area = sum.area;
    sec_mass = static_cast<float>(steel_density * area * 1e-6);
    sec_surface = static_cast<float>((4.0 * tf + 2.0 * b + 4.0 * a + 2.0 * (h - 2.0 * tf)) / 1000.0);

    const float yc = static_cast<float>(sum.a_yc / area);
    const float zc = static_cast<float>(sum.a_zc / area);
    sec_centroid_y = yc;
    sec_centroid_z = zc;
    sec_iy = static_cast<float>(static_cast<double>(sum.a_zc2) + sum.own_iy - static_cast<double>(zc) * zc * area);
    sec_iz = static_cast<float>(static_cast<double>(sum.a_yc2) + sum.own_iz - static_cast<double>(yc) * yc * area);
    sec_wel_y = static_cast<float>(sec_iy / (static_cast<double>(h) - zc));

    // Closed cell by Bredt, 4 Am^2 / sum(s/t), plus the four overhangs as open strips a tf^3 / 3.
    const double v = static_cast<double>(h) - tf;
    const double b_w = static_cast<double>(b) - 2.0 * a - tw;
    sec_it = static_cast<float>(2.0 * v * v * b_w * b_w / (v / tw + b_w / tf) + 4.0 * a * tf * tf * tf / 3.0);

    // Warping of the closed rectangular cell (thin-walled, overhangs neglected); zero when b_w tw = v tf.
    const double shape = (b_w * tw - v * tf) / (b_w * tw + v * tf);
    sec_iw = static_cast<float>(b_w * b_w * v * v / 24.0 * (b_w * tf + v * tw) * shape * shape);

    const double hw = sec_hw;
    sec_wpl_y = static_cast<float>(hw * hw * tw / 2.0 + v * tf * b);
    sec_t_max = tw < tf ? tf : tw;
}
