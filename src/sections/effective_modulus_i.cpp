// Effective modulus of the doubly symmetric I sections.
//
// Notation: the compression flange is at the top and every z is measured down from the compressed fibre;
// rho_f, rho_w flange and web reduction factors, zc neutral axis of the section with the reduced flange,
// bc compressed depth of the web's straight part d (which starts tf + r below the compressed fibre),
// psi = -(d - bc) / bc, zeff neutral axis of the effective section.
#include "sections/effective_modulus_i.h"

#include "model/current_section.h"
#include "sections/design_modulus.h"
#include "sections/plate_buckling.h"

void Effective_modulus_I()
{
    if (!sec_valid)
        return;
    // No yield strength gives no epsilon, and no plate slenderness.
    if (!(sec_eps > 0)) {
        sec_valid = false;
        return;
    }
    double h = sec_h, tf = sec_tf, tw = sec_tw, r = sec_r, c = sec_c, d = sec_d, a = sec_area;

    // Each of the two outstands of the compression flange keeps rho_f c of its width c.
    float lambda_f = Plate_slenderness(c / tf, k_sigma_outstand, sec_eps);
    double rho_f = Flange_factor_in_force(Reduction_outstand(lambda_f));
    double flange_loss = (1 - rho_f) * c;
    double a1 = a - 2 * c * tf * (1 - rho_f);
    double zc = (a * h / 2 - flange_loss * tf * tf) / a1;

    // zc >= h / 2, so bc > 0 whenever d > 0; a section without a compressed web cannot be reduced.
    double bc = zc - tf - r;
    if (!(bc > 0) || !(d > 0)) {
        sec_valid = false;
        return;
    }
    double psi = -(d - bc) / bc;
    float lambda_w = Plate_slenderness(d / tw, Buckling_factor_web(psi), sec_eps);
    double rho_w = Web_factor_in_force(Reduction_web(lambda_w, psi));
    Web_strip strip = Ineffective_web_strip(rho_w, bc, tw, zc);

    double a_eff = a1 - strip.area;
    float z_eff = static_cast<float>((a * h / 2 - strip.area * strip.z - flange_loss * tf * tf) / a_eff);
    // Second moment of the effective section about the compressed fibre.
    float i0 = static_cast<float>(static_cast<double>(sec_iy) + a * (h / 2) * (h / 2)
                                  - tw * strip.depth * strip.depth * strip.depth / 12
                                  - strip.area * strip.z * strip.z - 2 * flange_loss * tf * tf * tf / 12
                                  - 2 * flange_loss * tf * (tf / 2) * (tf / 2));
    double ze = z_eff;
    sec_weff_y = Effective_modulus_capped((i0 - a_eff * ze * ze) / ze, sec_wel_y);
}
