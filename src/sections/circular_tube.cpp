// Properties, class and resistances of the circular tube.
// Notation: d outside diameter, t wall thickness, di = d - 2 t inside diameter, dm = d - t mean diameter;
// pi is the single-precision 3.1415927. mm, mm2, mm3, mm4; kNm, kN.
#include "sections/circular_tube.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/tube_section.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/section_caption.h"

namespace {
constexpr float pi_single = 3.1415927f;

// A class 4 tube would need an effective section the program does not compute (EN 1993-1-6).
constexpr int16_t highest_verified_class = 3;
}

// A wall of d / 2 or more leaves no bore: the formulas of Tube_properties would describe no tube.
bool Tube_wall_leaves_a_bore(float d, float t)
{
    return d > 0 && t > 0 && t < d / 2;
}

void Tube_properties()
{
    const float d = tube_d, t = tube_t;
    Clear_mono_symmetry_values();
    Set_section_caption("Tube " + Format_general(d) + "x" + Format_general(t));
    sec_valid = Tube_wall_leaves_a_bore(d, t);
    if (!sec_valid)
        return;

    const double pi = pi_single;
    const double dd = d, tt = t;
    const double di = dd - 2 * tt;
    const double dm = dd - tt;
    sec_d = d;
    sec_tw = t;
    const double area = pi / 4 * (dd * dd - di * di);
    sec_area = static_cast<float>(area);
    sec_mass = static_cast<float>(steel_density * static_cast<double>(sec_area) * 1e-6);
    sec_surface = static_cast<float>(2 * pi * dd / 2 / 1000);
    const float iy = static_cast<float>(pi / 64 * (dd * dd * dd * dd - di * di * di * di));
    sec_iy = iy;
    sec_iz = iy;
    sec_wel_y = static_cast<float>(iy / (dd / 2));
    sec_wpl_y = static_cast<float>((dd * dd * dd - di * di * di) / 6);
    sec_iw = 0;
    sec_it = static_cast<float>(pi * dm * tt * ((dm / 2) * (dm / 2) + tt * tt / 4));
    sec_t_max = t;
}

void Tube_class_and_resistance()
{
    if (!sec_valid)
        return;
    if (!(gamma_m0 > 0)) {
        sec_valid = false;
        return;
    }
    const double fy = steel_fy, g0 = gamma_m0;
    sec_mpl_rd = static_cast<float>(sec_wpl_y * fy / g0 / 1e6);
    sec_mel_rd = static_cast<float>(sec_wel_y * fy / g0 / 1e6);

    // EN 1993-1-1 Table 5.2, tubes: a ratio equal to a limit stays in the lower class.
    const double eps2 = static_cast<double>(sec_eps) * sec_eps;
    const float ratio = static_cast<float>(static_cast<double>(sec_d) / sec_tw);
    if (ratio <= static_cast<float>(50 * eps2))
        tube_class = 1;
    else if (ratio <= static_cast<float>(70 * eps2))
        tube_class = 2;
    else if (ratio <= static_cast<float>(90 * eps2))
        tube_class = 3;
    else
        tube_class = 4;

    if (tube_class > highest_verified_class) {
        sec_w_used = 0;
        sec_my_rd = 0;
        sec_valid = false;
        sec_unverified_reason = Unverified_reason::class_4_tube;
    } else if (tube_class == 3 || option_elastic_design != 0) {
        sec_w_used = sec_wel_y;
        sec_my_rd = sec_mel_rd;
    } else {
        sec_w_used = sec_wpl_y;
        sec_my_rd = sec_mpl_rd;
    }

    sec_shear_area = static_cast<float>(2 * static_cast<double>(sec_area) / pi_single);
    sec_v_rd = static_cast<float>(static_cast<double>(sec_shear_area) * fy / (std::sqrt(3.0) * g0) / 1000);
    sec_vz_rd_shown = sec_v_rd;
}
