// Plate table, neutral axes and moduli of the hat-shaped boxes of types 24 and 25.
// Notation: heights z upward from the bottom face; r weld allowance, w = b1 - 2 (c + tw) the clear width
// between the webs, c_out the bottom flange's projection from the web's outer face less r. mm, mm2, mm4.
#include "sections/hat_box_properties.h"

#include <algorithm>
#include <string>

#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/plate_table.h"
#include "sections/section_caption.h"

bool Hat_box_plates_form_a_section(const Hat_box_plates& s, float r)
{
    const float hw = static_cast<float>(static_cast<double>(s.h) - s.tf1 - s.tf2);
    const float d = static_cast<float>(hw - 2.0 * r);
    const float w = static_cast<float>(s.b1 - 2.0 * (static_cast<double>(s.c) + s.tw));
    return s.h > 0 && s.b2 > 0 && s.tw > 0 && s.tf1 > 0 && s.tf2 > 0 && s.c >= 0 && hw > 0 && d > 0 && w > 0;
}

float Hsq_weld_allowance()
{
    return Weld_allowance(hsq_tw);
}

namespace {
struct Hat_box {
    float h, b1, b2, c, tw, tf1, tf2;
    float r;      // weld allowance
    float c_out;  // projection of the bottom flange, from the web's outer face less r
    const char* caption_suffix;
};

void hat_box_properties(const Hat_box& s)
{
    Clear_mono_symmetry_values();
    Set_section_caption("HSQ " + Format_general(s.h) + "x" + Format_general(s.b1) + "/" + Format_general(s.b2) +
                        "x" + Format_general(s.tw) + "x" + Format_general(s.tf1) + "/" + Format_general(s.tf2) +
                        s.caption_suffix);

    const float hw = static_cast<float>(static_cast<double>(s.h) - s.tf1 - s.tf2);
    const float d = static_cast<float>(hw - 2.0 * s.r);
    const float w = static_cast<float>(s.b1 - 2.0 * (static_cast<double>(s.c) + s.tw));
    sec_valid = Hat_box_plates_form_a_section({s.h, s.b1, s.b2, s.c, s.tw, s.tf1, s.tf2}, s.r);
    if (!sec_valid)
        return;

    sec_h = s.h;
    sec_b1 = s.b1;
    sec_b2 = s.b2;
    sec_tw = s.tw;
    sec_tf1 = s.tf1;
    sec_tf2 = s.tf2;
    sec_c = s.c;
    sec_r = s.r;
    sec_c_top = w;
    sec_c_bot = s.c_out;
    sec_hw = hw;
    sec_d = d;

    // Both webs as one rectangle 2 tw wide: no property about the vertical axis is taken from the table.
    Plate_table table;
    table.add(s.b1, s.tf1, 0, static_cast<float>(static_cast<double>(s.h) - s.tf1));
    table.add(static_cast<float>(2.0 * s.tw), hw, 0, s.tf2);
    table.add(s.b2, s.tf2, 0, 0);
    const Plate& sum = table.sum();
    const double area = sum.area;
    sec_area = static_cast<float>(area);
    sec_mass = static_cast<float>(steel_density * area * 1e-6);
    sec_surface = static_cast<float>(2.0 * (static_cast<double>(s.c) + s.b2 + s.h) / 1000.0);

    const float z_el = static_cast<float>(sum.a_zc / area);
    sec_z_elastic = z_el;
    sec_iy = static_cast<float>(static_cast<double>(sum.a_zc2) + sum.own_iy - area * z_el * z_el);
    sec_wel_top = static_cast<float>(sec_iy / (static_cast<double>(s.h) - z_el));
    sec_wel_bot = static_cast<float>(sec_iy / static_cast<double>(z_el));
    sec_wel_y = sec_wel_bot < sec_wel_top ? sec_wel_bot : sec_wel_top;

    sec_z_plastic = Plastic_axis_by_stepping(table, sec_area, s.h);
    sec_wpl_y = Plastic_modulus_about(table, sec_z_plastic);

    sec_t_max = std::max({s.tf1, s.tf2, s.tw});
}
}

void Plate_properties_HSQ_symmetric()
{
    Hat_box s{hsq_h, hsq_b1, hsq_b2, hsq_c, hsq_tw, hsq_tf1, hsq_tf2, Hsq_weld_allowance(), 0, "  (Symm fl)"};
    s.c_out = static_cast<float>((static_cast<double>(s.b2) - s.b1) / 2.0 + s.c - s.r);
    hat_box_properties(s);
}

void Plate_properties_HSQ_nonsymmetric()
{
    Hat_box s{hsq2_h, hsq2_b1, hsq2_b2, hsq2_c, hsq2_tw, hsq2_tf1, hsq2_tf2, hsq2_weld_allowance, 0,
              "  (Non symm fl)"};
    s.c_out = static_cast<float>(static_cast<double>(s.b2) - s.b1 + s.c - hsq2_weld_allowance);
    hat_box_properties(s);
}
