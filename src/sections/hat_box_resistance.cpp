// Class, effective moduli and resistances of the hat-shaped boxes.
// Notation: in the effective moduli every distance is measured from the compressed face: e0 to the gross
// centroid, e after the flange reduction, e_eff of the effective section; x_c the compressed part of the web
// depth d, which starts tf + r from the compressed face; w the clear width between the webs, c_out a
// projection of the bottom flange. eps = sqrt(235 / fy). mm, N/mm2; moments kNm, forces kN.
#include "sections/hat_box_resistance.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_family_results.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "sections/class_limits.h"
#include "sections/design_modulus.h"
#include "sections/flange_loading.h"
#include "sections/plate_buckling.h"
#include "sections/plate_table.h"
#include "sections/web_shear_buckling.h"

namespace {
// Width that an outstand of width c beyond its weld loses in the compressed flange tf; none when c <= 0.
double outstand_loss(double c, double tf)
{
    if (!(c > 0))
        return 0;
    const double rho = Flange_factor_in_force(Reduction_outstand(Plate_slenderness(c / tf, k_sigma_outstand, sec_eps)));
    return (1 - rho) * c;
}

// Each web stands c inside the edge of the top flange: beyond the weld the top flange projects c - r on both
// sides (and the bottom flange of type 25 on its short side) as an outstand.
double top_projection()
{
    return static_cast<double>(sec_c) - sec_r;
}

// One block of the effective moduli: the compressed flange tf with its clear width w between the webs and
// outstands that lose lost_out of their width.
Fibre_moduli effective_block(double tf, double e0, double lost_out)
{
    const double area = sec_area, h = sec_h, tw = sec_tw, r = sec_r, d = sec_d, w = sec_c_top;
    const double rho_int = Flange_factor_in_force(Reduction_internal(Plate_slenderness(w / tf, k_sigma_internal_uniform, sec_eps)));
    const double lost_int = (1 - rho_int) * w;  // width lost between the webs
    const double s0 = e0 * area;
    const double a1 = area - lost_int * tf - lost_out * tf;
    const double e = (s0 - lost_int * tf * tf / 2 - lost_out * tf * tf / 2) / a1;
    const double x_c = e - tf - r;

    // With very heavy compressed flanges the axis can lie in the flange or its weld: the web stays whole.
    const double rho_w = Web_factor_of_compressed_depth(x_c, d, tw, sec_eps);
    const double strip = (1 - rho_w) * x_c;
    const double a_h = 2 * tw * strip;
    const double z_h = e - 0.6 * rho_w * x_c - strip / 2;
    const double a_eff = a1 - a_h;
    const double e_eff = (s0 - a_h * z_h - lost_int * tf * tf / 2 - lost_out * tf * tf / 2) / a_eff;
    const double strip_i = tf * tf * tf / 12 + tf * (tf / 2) * (tf / 2);  // per mm of lost flange width
    const float i_face = static_cast<float>(sec_iy + area * e0 * e0 - 2 * tw * strip * strip * strip / 12 - a_h * z_h * z_h -
                                            lost_int * strip_i - lost_out * strip_i);
    const double i_eff = i_face - e_eff * e_eff * a_eff;
    return {static_cast<float>(i_eff / e_eff), static_cast<float>(i_eff / (h - e_eff))};
}

// The bottom flange has bottom_projections outstands c_out (`sec_c_bot`); with one (type 25) its short side
// opposite projects c - r like the top flange.
void effective_moduli(int bottom_projections)
{
    if (!sec_valid)
        return;
    const double top_loss = 2 * outstand_loss(top_projection(), sec_tf1);
    const Fibre_moduli topc = effective_block(sec_tf1, static_cast<double>(sec_h) - sec_z_elastic, top_loss);
    double bottom_loss = bottom_projections * outstand_loss(sec_c_bot, sec_tf2);
    if (bottom_projections == 1)
        bottom_loss += outstand_loss(top_projection(), sec_tf2);
    const Fibre_moduli botc = effective_block(sec_tf2, sec_z_elastic, bottom_loss);
    Store_fibre_moduli(topc, botc);
}
}

int16_t Classify_HSQ(float m)
{
    const bool top = m < 0;
    const double tf1 = sec_tf1, tf2 = sec_tf2;
    int16_t result = Web_class_unequal_flanges(top, sec_h, tf1, tf2, sec_hw, sec_d, sec_tw, sec_z_elastic,
                                               sec_z_plastic, sec_eps);
    const double tf = top ? tf1 : tf2;
    const int16_t internal = Internal_flange_class(static_cast<float>(sec_c_top / tf), sec_eps);
    if (internal > result)
        result = internal;
    // The compressed flange's outstands: the top flange's projections c - r, or the bottom flange's c_out (the
    // wider of the bottom flange's outstands).
    const double outstand = top ? top_projection() : static_cast<double>(sec_c_bot);
    const int16_t projection = Outstand_class(static_cast<float>(outstand / tf), sec_eps);
    if (projection > result)
        result = projection;
    return result;
}

void Effective_moduli_HSQ_symmetric()
{
    effective_moduli(2);
}

void Effective_moduli_HSQ_nonsymmetric()
{
    effective_moduli(1);
}

void HSQ_resistance()
{
    if (!sec_valid)
        return;
    const double fy = steel_fy, gm0 = gamma_m0, hw = sec_hw, tw = sec_tw, eps = sec_eps;
    sec_mel_rd = static_cast<float>(fy * sec_wel_y / gm0 / 1e6);
    sec_mpl_rd = static_cast<float>(sec_wpl_y * fy / gm0 / 1e6);
    // The two flanges alone (Mel,Rd less an elastic share of the webs is no flange resistance).
    sec_mf_rd = static_cast<float>(
        Flanges_plastic_modulus(sec_b1, sec_tf1, sec_b2, sec_tf2, sec_h) * fy / gm0 / 1e6);

    sec_weff_topc = sec_weff_topc_1 < sec_weff_topc_2 ? sec_weff_topc_1 : sec_weff_topc_2;
    sec_weff_botc = sec_weff_botc_2 < sec_weff_botc_1 ? sec_weff_botc_2 : sec_weff_botc_1;
    sec_meff_rd_topc = static_cast<float>(sec_weff_topc * fy / gm0 / 1e6);
    sec_meff_rd_botc = static_cast<float>(sec_weff_botc * fy / gm0 / 1e6);

    Use_design_moduli_per_compressed_flange(Classify_HSQ, sec_weff_topc, sec_weff_botc);

    hsq_flange_load_factor = 1;
    if (Is_hat_shaped_box(section_type) && hsq_flange_load_option == 0) {
        hsq_flange_load_factor =
            Flange_loading_factor(Flange_load_moment(hsq_line_load), Flange_load_resistance(steel_fy, sec_tf2));
        sec_my_rd_topc = static_cast<float>(static_cast<double>(sec_my_rd_topc) * hsq_flange_load_factor);
        sec_my_rd_botc = static_cast<float>(static_cast<double>(sec_my_rd_botc) * hsq_flange_load_factor);
    }

    // Both webs carry the shear.
    double av;
    double v;
    if (!Web_buckles_in_shear(hw, tw, eps)) {
        av = 2 * eta * hw * tw;
        v = fy / std::sqrt(3.0) * av / gm0;
    } else {
        const double chi_w = Chi_w_non_rigid(hw, tw, eps);
        av = 2 * hw * tw;
        v = av * chi_w * fy / std::sqrt(3.0) / gamma_m1;
    }
    sec_shear_area = static_cast<float>(av);
    sec_v_rd = static_cast<float>(v / 1000);
    sec_vpl_rd = static_cast<float>(av * fy / (std::sqrt(3.0) * gm0) / 1000);
    if (option_no_web_buckling == -1)
        sec_vz_rd_shown = sec_vpl_rd;
}
