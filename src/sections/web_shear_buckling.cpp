// Shear buckling of the webs in the section resistances, and the shear area of a stocky web by family.
#include "sections/web_shear_buckling.h"

#include <algorithm>
#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/section_types.h"

bool Web_buckles_in_shear(double hw, double tw, double eps)
{
    const float ratio = static_cast<float>(hw / tw);
    const float limit = static_cast<float>(72 * eps / eta);
    // Written as !(ratio < limit) so that equality, and a NaN ratio from hw = tw = 0, both count
    // as buckling.
    return !(ratio < limit);
}

double Chi_w_non_rigid(double hw, double tw, double eps)
{
    const double lambda_w = hw / (86.4 * eps * tw);
    // Example with eta 1.2: the limit is 0.83 / 1.2 = 0.692; lambda_w 1.0 gives 0.83.
    return lambda_w < 0.83 / eta ? static_cast<double>(eta) : static_cast<float>(0.83 / lambda_w);
}

double Stocky_web_shear_area()
{
    const double a = sec_area, h = sec_h, b = sec_b, tf = sec_tf, tw = sec_tw, r = sec_r, hw = sec_hw;
    const int type = section_type;
    // Each expression is the one its family's resistance takes, rounded as it rounds it.
    if (Is_i_family(type)) {
        // Rounded to single before the comparison below, as the rolled resistance rounds it.
        const float eta_hw_tw = static_cast<float>(static_cast<double>(eta) * hw * tw);
        if (type == section_welded_i)
            return eta_hw_tw;
        if (Is_channel(type))
            return static_cast<float>(a - 2 * b * tf + (tw + r) * tf);
        const float rolled = static_cast<float>(a - 2 * b * tf + (tw + 2 * r) * tf);
        return std::max(rolled, eta_hw_tw);
    }
    if (type == section_mono_i)
        return eta * hw * tw;
    // Covers every code from section_shs_hot to section_cfrhs.
    if (type >= section_shs_hot && type <= section_cfrhs)
        return a * h / (h + b);
    if (type == section_welded_box)
        return 2.0 * hw * tw;
    if (type == section_hat_box_equal || type == section_hat_box_unequal || type == section_box_unequal)
        return 2 * eta * hw * tw;
    // These families set sec_shear_area in their own property steps.
    if (type == section_tube || type == section_general)
        return sec_shear_area;
    return 0;
}

float Stocky_web_plastic_shear_resistance()
{
    // Also catches a negative or NaN gamma_M0.
    if (!(gamma_m0 > 0))
        return 0;
    // The division by 1000 turns N into kN: for example Av 1000 mm2 and fy 235 with gamma_M0 1.0
    // give 1000 × 235 / 1.732 / 1000 ≈ 135.7 kN.
    return static_cast<float>(Stocky_web_shear_area() * steel_fy / (std::sqrt(3.0) * gamma_m0) / 1000);
}
