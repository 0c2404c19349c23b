// Effective modulus of the channels.
//
// Notation: the compression flange is taken at the top and every z is measured down from the compressed
// fibre; rho_f, rho_w flange and web reduction factors, zc neutral axis with the reduced flange, bc
// compressed web depth, psi web stress ratio, zeff neutral axis of the effective section. One pass: the
// flange first, psi from the section with the reduced flange and the gross web, not recomputed.
#include "sections/channel_effective_modulus.h"

#include "model/current_section.h"
#include "sections/design_modulus.h"
#include "sections/plate_buckling.h"

namespace {
enum class Flange_form { parallel, sloping };

void channel_effective_modulus(Flange_form form)
{
    if (!sec_valid)
        return;
    // No yield strength gives no epsilon, and no plate slenderness.
    if (!(sec_eps > 0)) {
        sec_valid = false;
        return;
    }
    double h = sec_h, tf = sec_tf, tw = sec_tw, c = sec_c, d = sec_d, a = sec_area;

    float lambda_f = Plate_slenderness(c / tf, k_sigma_outstand, sec_eps);
    double rho_f = 1;
    double web_start = 0;  // where the compressed web depth begins below the compressed fibre
    double psi_depth = 0;  // web depth over which psi is taken
    switch (form) {
    case Flange_form::parallel:
        rho_f = Reduction_outstand(lambda_f);
        web_start = tf + sec_r;
        psi_depth = d;
        break;
    case Flange_form::sloping:
        rho_f = Reduction_internal(lambda_f);
        web_start = tf;
        psi_depth = sec_hw;
        break;
    }
    rho_f = Flange_factor_in_force(rho_f);
    double flange_loss = (1 - rho_f) * c;
    double a1 = a - c * tf * (1 - rho_f);
    double zc = (a * h / 2 - flange_loss * tf * tf / 2) / a1;

    double bc = zc - web_start;
    if (!(bc > 0) || !(d > 0)) {
        sec_valid = false;
        return;
    }
    double psi = -(psi_depth - bc) / bc;
    double rho_w = 1;
    switch (form) {
    case Flange_form::parallel: {
        float lambda_w = Plate_slenderness(d / tw, Buckling_factor_web(psi), sec_eps);
        rho_w = Reduction_web(lambda_w, psi);
        break;
    }
    case Flange_form::sloping: {
        float lambda_w = Plate_slenderness(d / tw, Buckling_factor_web_middle_range(psi), sec_eps);
        rho_w = static_cast<float>(Reduction_internal(lambda_w));
        break;
    }
    }
    rho_w = Web_factor_in_force(rho_w);
    Web_strip strip = Ineffective_web_strip(rho_w, bc, tw, zc);

    double a_eff = a1 - strip.area;
    double z_eff = (a * h / 2 - strip.area * strip.z - flange_loss * tf * tf / 2) / a_eff;
    // Second moment of the effective section about the compressed fibre.
    float i0 = static_cast<float>(static_cast<double>(sec_iy) + a * h * h / 4
                                  - tw * strip.depth * strip.depth * strip.depth / 12
                                  - strip.area * strip.z * strip.z - flange_loss * tf * tf * tf / 12
                                  - flange_loss * tf * (tf / 2) * (tf / 2));
    sec_weff_y = Effective_modulus_capped((i0 - a_eff * z_eff * z_eff) / z_eff, sec_wel_y);
}
}

void Effective_modulus_channel_UPE()
{
    channel_effective_modulus(Flange_form::parallel);
}

void Effective_modulus_channel_UNP()
{
    channel_effective_modulus(Flange_form::sloping);
}
