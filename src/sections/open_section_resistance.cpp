// Class and resistances of the open sections.
//
// Notation: eps = sqrt(235 / fy), eta the shear-area factor of EN 1993-1-5 5.1, hw web height between the
// flanges, Av shear area, lambda_w web slenderness in shear, chi_w shear-buckling factor. Moments in kNm
// (N mm / 1e6), forces in kN (N / 1000).
#include "sections/open_section_resistance.h"

#include <algorithm>
#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "sections/design_modulus.h"
#include "sections/web_shear_buckling.h"

namespace {
// Class by ratio against the limits of classes 1, 2 and 3 (a ratio equal to a limit falls in the next class).
int16_t class_by_limits(double ratio, double limit1, double limit2, double limit3)
{
    float r = static_cast<float>(ratio);
    if (r < static_cast<float>(limit1))
        return 1;
    if (r < static_cast<float>(limit2))
        return 2;
    if (r < static_cast<float>(limit3))
        return 3;
    return 4;
}

}

int16_t Classify_open_section()
{
    double eps = sec_eps;
    int16_t web = class_by_limits(static_cast<double>(sec_d) / sec_tw, 72 * eps, 83 * eps, 124 * eps);
    int16_t flange = class_by_limits(static_cast<double>(sec_c) / sec_tf, 9 * eps, 10 * eps, 14 * eps);
    sec_class_web = web;
    sec_class_flange = flange;
    return std::max(web, flange);
}

void Rolled_class_and_resistance()
{
    if (!sec_valid)
        return;
    if (!(sec_eps > 0) || !(eta > 0) || !(gamma_m0 > 0) || !(gamma_m1 > 0)) {
        sec_valid = false;
        return;
    }
    double fy = steel_fy, g0 = gamma_m0, g1 = gamma_m1;
    double h = sec_h, b = sec_b, tf = sec_tf, tw = sec_tw, hw = sec_hw;

    sec_mf_rd = static_cast<float>((h - tf) * b * tf * fy / g0 / 1e6);
    sec_mpl_rd = static_cast<float>(fy * sec_wpl_y / g0 / 1e6);
    sec_mel_rd = static_cast<float>(fy * sec_wel_y / g0 / 1e6);
    sec_meff_rd = static_cast<float>(fy * sec_weff_y / g0 / 1e6);

    int16_t section_class = Classify_open_section();
    sec_class = section_class;
    const Design_modulus in_force = Design_modulus_of_class(section_class, sec_weff_y, sec_meff_rd);
    sec_w_used = in_force.w_used;
    sec_my_rd = in_force.my_rd;
    sec_my_rd_m1 = static_cast<float>(sec_my_rd * g0 / g1);

    // A web at 72 eps / eta or beyond buckles in shear before it yields (strict comparison).
    const double sqrt3 = std::sqrt(3.0);
    float web_ratio = static_cast<float>(hw / tw);
    float web_limit = static_cast<float>(72 * static_cast<double>(sec_eps) / eta);
    double av;
    if (web_ratio < web_limit) {
        av = Stocky_web_shear_area();
        sec_v_rd = static_cast<float>(fy / sqrt3 * av / g0 / 1000);
    } else {
        // non-rigid end post, EN 1993-1-5 Table 5.1
        float lambda_w = static_cast<float>(hw / (86.4 * static_cast<double>(sec_eps) * tw));
        double chi_w = lambda_w < static_cast<float>(0.83 / eta) ? static_cast<double>(eta) : 0.83 / lambda_w;
        av = static_cast<float>(tw * hw);
        sec_v_rd = static_cast<float>(av * chi_w * fy / sqrt3 / g1 / 1000);
    }
    sec_shear_area = static_cast<float>(av);
    sec_vpl_rd = static_cast<float>(fy / sqrt3 * av / g0 / 1000);
}
