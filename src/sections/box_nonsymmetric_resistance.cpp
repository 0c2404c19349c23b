// Class, effective moduli and resistances of the box with unequal flanges.
// Notation: in the effective moduli every distance is measured from the compressed face: e0 to the gross
// centroid, e1 after the flange reduction, e2 of the effective section; b_c the compressed height of each web
// from the inside of the compressed flange; w_int the flange part between the webs, c the outstand beyond the
// 4 mm weld. eps = sqrt(235 / fy). mm, N/mm2; moments kNm, forces kN.
#include "sections/box_nonsymmetric_resistance.h"

#include <algorithm>
#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "sections/class_limits.h"
#include "sections/design_modulus.h"
#include "sections/plate_buckling.h"
#include "sections/web_shear_buckling.h"

namespace {
Fibre_moduli effective_case(double tf, double c, double e0)
{
    const double area = sec_area, h = sec_h, tw = sec_tw, hw = sec_hw, d = sec_d, w_int = sec_c_top;
    const double rho_int = Flange_factor_in_force(Reduction_internal(Plate_slenderness(w_int / tf, k_sigma_internal_uniform, sec_eps)));
    // A negative outstand (a bottom flange narrower than the webs' outer faces) is not reduced.
    const double rho_out = Flange_factor_in_force(Reduction_outstand(Plate_slenderness(c / tf, k_sigma_outstand, sec_eps)));
    const double lost_int = w_int * (1 - rho_int);
    const double lost_out = 2 * c * (1 - rho_out);  // both outstands
    const double s0 = e0 * area;
    const double a1 = area - tf * lost_int - tf * lost_out;
    const double e1 = (s0 - lost_int * tf * tf / 2 - lost_out * tf * tf / 2) / a1;
    const double b_c = e1 - tf;

    // No compressed web height (the axis inside the compressed flange): nothing to reduce.
    double rho_w = 1;
    if (b_c > 0) {
        const double psi = (b_c - hw) / b_c;
        const float lambda_w = Plate_slenderness(d / tw, Buckling_factor_web_middle_range(psi), sec_eps);
        rho_w = static_cast<float>(Web_factor_in_force(Reduction_internal(lambda_w)));
    }
    const double strip = (1 - rho_w) * b_c;
    const double a_h = 2 * tw * strip;
    const double z_h = e1 - 0.6 * rho_w * b_c - strip / 2;
    const double a_eff = a1 - a_h;
    const double e2 = (s0 - a_h * z_h - lost_int * tf * tf / 2 - lost_out * tf * tf / 2) / a_eff;
    const double strip_i = tf * tf * tf / 12 + tf * (tf / 2) * (tf / 2);  // per mm of lost flange width
    const double i_face = sec_iy + e0 * e0 * area - 2 * tw * strip * strip * strip / 12 - a_h * z_h * z_h -
                          lost_int * strip_i - lost_out * strip_i;
    const double i_eff = i_face - a_eff * e2 * e2;
    return {static_cast<float>(i_eff / e2), static_cast<float>(i_eff / (h - e2))};
}
}

void Effective_moduli_box_nonsymmetric()
{
    if (!sec_valid)
        return;
    const Fibre_moduli topc = effective_case(sec_tf1, sec_c_bot, static_cast<double>(sec_h) - sec_z_elastic);
    const Fibre_moduli botc = effective_case(sec_tf2, sec_c_bot_out, sec_z_elastic);
    Store_fibre_moduli(topc, botc);
}

int16_t Classify_box_nonsymmetric(float m)
{
    const bool top = m < 0;
    const double tf1 = sec_tf1, tf2 = sec_tf2;
    const double tf = top ? tf1 : tf2;
    const double outstand = top ? sec_c_bot : sec_c_bot_out;  // in this family sec_c_bot is the top outstand
    const int16_t web = Web_class_unequal_flanges(top, sec_h, tf1, tf2, sec_hw, sec_d, sec_tw, sec_z_elastic,
                                                  sec_z_plastic, sec_eps);
    const int16_t internal = Internal_flange_class(static_cast<float>(sec_c_top / tf), sec_eps);
    const int16_t outstand_class = Outstand_class(static_cast<float>(outstand / tf), sec_eps);
    return std::max({web, internal, outstand_class});
}

void Box_nonsymmetric_resistance()
{
    if (!sec_valid)
        return;
    const double fy = steel_fy, gm0 = gamma_m0, h = sec_h, hw = sec_hw, tw = sec_tw, eps = sec_eps;
    // Flanges alone (EN 1993-1-5 5.4(1)): the force of the weaker flange at the lever arm between the flange
    // centroids.
    const double weaker_flange = std::min(static_cast<double>(sec_b1) * sec_tf1, static_cast<double>(sec_b2) * sec_tf2);
    sec_mf_rd = static_cast<float>(weaker_flange * fy * (h - sec_tf1 / 2.0 - sec_tf2 / 2.0) / gm0 / 1e6);
    sec_mel_rd = static_cast<float>(fy * sec_wel_y / gm0 / 1e6);
    sec_mpl_rd = static_cast<float>(fy * sec_wpl_y / gm0 / 1e6);

    sec_weff_topc = std::min(sec_weff_topc_1, sec_weff_topc_2);
    sec_meff_rd_topc = static_cast<float>(fy * sec_weff_topc / gm0 / 1e6);
    sec_weff_botc = std::min(sec_weff_botc_1, sec_weff_botc_2);
    sec_meff_rd_botc = static_cast<float>(fy * sec_weff_botc / gm0 / 1e6);

    Use_design_moduli_per_compressed_flange(Classify_box_nonsymmetric, sec_weff_topc, sec_weff_botc);

    double av;
    double v;
    if (!Web_buckles_in_shear(hw, tw, eps)) {
        av = 2 * eta * hw * tw;
        v = av * fy / (std::sqrt(3.0) * gm0);
    } else {
        // The webs buckle in shear; Av without eta.
        const double chi_w = Chi_w_non_rigid(hw, tw, eps);
        av = 2 * hw * tw;
        v = av * chi_w * fy / (std::sqrt(3.0) * gamma_m1);
    }
    sec_shear_area = static_cast<float>(av);
    sec_v_rd = static_cast<float>(v / 1000);
    sec_vpl_rd = static_cast<float>(av * fy / (std::sqrt(3.0) * gm0) / 1000);
}
