// Class, effective moduli and resistances of the welded singly symmetric I.
// Notation: heights z_el, z_pl above the bottom face; in the effective moduli every distance is measured from
// the compressed face: e0 to the gross centroid, e1 after the flange reduction, e2 of the effective section;
// b_c the compressed part of the web depth d, which starts tf + r below the compressed face. eps =
// sqrt(235 / fy). mm, N/mm2; moments kNm (N mm / 1e6), forces kN (N / 1000).
#include "sections/mono_i_resistance.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "sections/class_limits.h"
#include "sections/design_modulus.h"
#include "sections/plate_buckling.h"
#include "sections/plate_table.h"
#include "sections/web_shear_buckling.h"

namespace {
// One case of the effective moduli; e0 is the distance from the compressed face to the gross centroid.
Fibre_moduli effective_case(double c, double tf, double e0)
{
    const double area = sec_area, h = sec_h, tw = sec_tw, r = sec_r, d = sec_d;
    const double s0 = e0 * area;
    const double rho_f = Flange_factor_in_force(Reduction_outstand(Plate_slenderness(c / tf, k_sigma_outstand, sec_eps)));
    const double a1 = area - 2 * (1 - rho_f) * c * tf;
    const double e1 = (s0 - (1 - rho_f) * c * tf * tf) / a1;
    const double b_c = e1 - tf - r;

    const double rho_w = Web_factor_of_compressed_depth(b_c, d, tw, sec_eps);
    const double strip = (1 - rho_w) * b_c;
    const double d_a = strip * tw;
    const double e_h = e1 - 0.6 * rho_w * b_c - strip / 2;
    const double a2 = a1 - d_a;
    const double e2 = (s0 - d_a * e_h - (1 - rho_f) * c * tf * tf) / a2;
    const double i_face = sec_iy + area * e0 * e0 - tw * strip * strip * strip / 12 - d_a * e_h * e_h -
                          2 * (1 - rho_f) * c * tf * tf * tf / 12 - 2 * (1 - rho_f) * c * tf * (tf / 2) * (tf / 2);
    const double i_eff = i_face - e2 * e2 * a2;
    return {static_cast<float>(i_eff / e2), static_cast<float>(i_eff / (h - e2))};
}
}

int16_t Classify_mono_I(float m)
{
    const bool top = m < 0;
    const double tf1 = sec_tf1, tf2 = sec_tf2;
    const int16_t web = Web_class_unequal_flanges(top, sec_h, tf1, tf2, sec_hw, sec_d, sec_tw, sec_z_elastic,
                                                  sec_z_plastic, sec_eps);
    const float c_tf = top ? static_cast<float>(static_cast<double>(sec_c_top) / tf1)
                           : static_cast<float>(static_cast<double>(sec_c_bot) / tf2);
    const int16_t flange = Outstand_class(c_tf, sec_eps);
    return web > flange ? web : flange;
}

void Effective_moduli_mono_I()
{
    if (!sec_valid)
        return;
    const Fibre_moduli topc = effective_case(sec_c_top, sec_tf1, static_cast<double>(sec_h) - sec_z_elastic);
    const Fibre_moduli botc = effective_case(sec_c_bot, sec_tf2, sec_z_elastic);
    Store_fibre_moduli(topc, botc);
}

void Mono_I_resistance()
{
    if (!sec_valid)
        return;
    const double fy = steel_fy, gm0 = gamma_m0, hw = sec_hw, tw = sec_tw, eps = sec_eps;
    sec_mel_rd = static_cast<float>(fy * sec_wel_y / gm0 / 1e6);
    sec_mpl_rd = static_cast<float>(sec_wpl_y * fy / gm0 / 1e6);
    // The flanges alone: Mel,Rd less an elastic web share is no flange resistance once the axis moves off
    // mid-depth, and can exceed it by far.
    sec_mf_rd = static_cast<float>(
        Flanges_plastic_modulus(sec_b1, sec_tf1, sec_b2, sec_tf2, sec_h) * fy / gm0 / 1e6);

    const float weff_topc = sec_weff_topc_1 < sec_weff_topc_2 ? sec_weff_topc_1 : sec_weff_topc_2;
    const float weff_botc = sec_weff_botc_1 < sec_weff_botc_2 ? sec_weff_botc_1 : sec_weff_botc_2;
    sec_meff_rd_topc = static_cast<float>(weff_topc * fy / gm0 / 1e6);
    sec_meff_rd_botc = static_cast<float>(weff_botc * fy / gm0 / 1e6);

    Use_design_moduli_per_compressed_flange(Classify_mono_I, weff_topc, weff_botc);
    sec_my_rd_botc_m1 = static_cast<float>(static_cast<double>(sec_my_rd_botc) * gm0 / gamma_m1);
    sec_my_rd_topc_m1 = static_cast<float>(static_cast<double>(sec_my_rd_topc) * gm0 / gamma_m1);

    double av;
    if (!Web_buckles_in_shear(hw, tw, eps)) {
        av = eta * hw * tw;
        sec_v_rd = static_cast<float>(fy / std::sqrt(3.0) * av / gm0 / 1000);
    } else {
        // Shear buckling: the web alone.
        const double chi_w = Chi_w_non_rigid(hw, tw, eps);
        av = hw * tw;
        sec_v_rd = static_cast<float>(av * chi_w * fy / std::sqrt(3.0) / gamma_m1 / 1000);
    }
    sec_shear_area = static_cast<float>(av);
    sec_vpl_rd = static_cast<float>(fy / std::sqrt(3.0) * av / gm0 / 1000);
}
