// Effective modulus, class and resistances of the rectangular boxes (hollow sections and the welded box).
// Notation: distances z from the compressed fibre; rho_f flange and rho_w web reduction factors; bc the
// compressed depth of the web's straight part d, which starts (h - d) / 2 below the compressed fibre; eps =
// sqrt(235 / fy). mm, N/mm2; moments kNm (N mm / 1e6), forces kN (N / 1000).
#include "sections/box_resistance.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "sections/class_limits.h"
#include "sections/design_modulus.h"
#include "sections/plate_buckling.h"
#include "sections/web_shear_buckling.h"

namespace {
// Each flange of the welded box overhangs its webs by a; beyond the weld that is an outstand a - r, which can be
// slender. The rolled tubes have none.
double overhang_outstand()
{
    if (section_type != section_welded_box)
        return 0;
    return (static_cast<double>(sec_b) - sec_c) / 2 - sec_tw - sec_r;
}

int16_t class_by_strict_limits(float ratio, float eps, double l1, double l2, double l3)
{
    if (ratio < static_cast<float>(l1 * eps))
        return 1;
    if (ratio < static_cast<float>(l2 * eps))
        return 2;
    if (ratio < static_cast<float>(l3 * eps))
        return 3;
    return 4;
}
}

void Effective_modulus_box()
{
    if (!sec_valid)
        return;
    const double h = sec_h, tf = sec_tf, tw = sec_tw, c = sec_c, d = sec_d, area = sec_area;

    const double rho_f = Flange_factor_in_force(Reduction_internal(Plate_slenderness(c / tf, k_sigma_internal_uniform, sec_eps)));
    const double c_o = overhang_outstand();
    const double rho_o = c_o > 0 ? Flange_factor_in_force(
                                       Reduction_outstand(Plate_slenderness(c_o / tf, k_sigma_outstand, sec_eps)))
                                 : 1.0;
    // flange width lost: the part between the webs and both overhangs
    const double lost = (1 - rho_f) * c + 2 * (1 - rho_o) * c_o;
    const double a1 = area - lost * tf;
    const double zc = (area * h / 2 - lost * tf * tf / 2) / a1;
    // d is centred in the depth: it starts 1.5 t below the face of a rolled tube, tf + r below that of the
    // welded box. Taking 1.5 tf for the welded box would put the web's ends, and so psi, in the wrong place.
    const double bc = zc - (h - d) / 2;

    // A web with no compressed straight part (possible only for plates the loaders refuse) stays whole.
    const double rho_w = static_cast<float>(Web_factor_of_compressed_depth(bc, d, tw, sec_eps));
    const double hole = 2 * tw * (1 - rho_w) * bc;
    const double zs = zc - 0.6 * rho_w * bc - (1 - rho_w) * bc / 2;
    const double a_eff = a1 - hole;
    const double z_eff = (area * h / 2 - hole * zs - lost * tf * tf / 2) / a_eff;
    const double strip = (1 - rho_w) * bc;
    const float i0 = static_cast<float>(sec_iy + area * h * h / 4 - 2 * tw * strip * strip * strip / 12 - hole * zs * zs -
                                        lost * tf * tf * tf / 12 - lost * tf * (tf / 2) * (tf / 2));
    sec_weff_y = Effective_modulus_capped((i0 - a_eff * z_eff * z_eff) / z_eff, sec_wel_y);
}

int16_t Classify_box_section()
{
    const int16_t web = class_by_strict_limits(static_cast<float>(static_cast<double>(sec_d) / sec_tw), sec_eps, 72, 83, 124);
    const int16_t internal =
        class_by_strict_limits(static_cast<float>(static_cast<double>(sec_c) / sec_tf), sec_eps, 33, 38, 42);
    const int16_t outstand = Outstand_class(static_cast<float>(overhang_outstand() / sec_tf), sec_eps);
    const int16_t flange = internal > outstand ? internal : outstand;
    sec_class_web = web;
    sec_class_flange = flange;
    return web > flange ? web : flange;
}

void Box_class_and_resistance()
{
    if (!sec_valid)
        return;
    const double fy = steel_fy, gm0 = gamma_m0;
    sec_mf_rd = static_cast<float>((static_cast<double>(sec_h) - sec_tf) * sec_b * sec_tf * fy / gm0 / 1e6);
    sec_mpl_rd = static_cast<float>(sec_wpl_y * fy / gm0 / 1e6);
    sec_mel_rd = static_cast<float>(sec_wel_y * fy / gm0 / 1e6);
    sec_meff_rd = static_cast<float>(sec_weff_y * fy / gm0 / 1e6);

    const int16_t section_class = Classify_box_section();
    sec_class = section_class;
    const Design_modulus in_force = Design_modulus_of_class(section_class, sec_weff_y, sec_meff_rd);
    sec_w_used = in_force.w_used;
    sec_my_rd = in_force.my_rd;

    // The rolled tubes (from the tables) take A h / (h + b); the welded box its two webs, without eta.
    const double av = Stocky_web_shear_area();
    sec_shear_area = static_cast<float>(av);
    const double hw = sec_hw, tw = sec_tw, eps = sec_eps;
    if (!Web_buckles_in_shear(hw, tw, eps)) {
        sec_v_rd = static_cast<float>(av * fy / (std::sqrt(3.0) * gm0) / 1000);
    } else {
        const double chi_w = Chi_w_non_rigid(hw, tw, eps);
        sec_v_rd = static_cast<float>(chi_w * av * fy / (std::sqrt(3.0) * gamma_m1) / 1000);
    }
    sec_vpl_rd = static_cast<float>(av * fy / (std::sqrt(3.0) * gm0) / 1000);
}
