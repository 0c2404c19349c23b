// Shear resistance with web shear buckling. Notation (EN 1993-1-5 section 5 and annex A.3): hw, tw web
// height and thickness (mm); a stiffener spacing, or the span without stiffeners (mm); k_tau buckling coefficient; lambda_w web
// slenderness; chi_w reduction factor (Table 5.1); Vbw web and Vbf flange contribution (kN); bf, tf flange
// (mm); c = a (0.25 + 1.6 bf tf^2 / (tw hw^2)); Mf,Rd moment resistance of the flanges alone (kNm).
#include "checks/shear_resistance.h"

#include <cmath>

#include "model/model.h"
#include "model/section_types.h"

namespace {

const double sqrt3 = std::sqrt(3.0);

struct Flange {
    float b;
    float tf;
};

// The flange of least axial resistance of the singly symmetric and the hat-shaped families.
Flange Weaker_flange()
{
    if (sec_tf2 * sec_b2 > sec_tf1 * sec_b1)
        return {sec_b1, sec_tf1};
    return {sec_b2, sec_tf2};
}

// The web is slender when hw/tw reaches 72 eps/eta (EN 1993-1-1 6.2.6(6)); both sides in single precision,
// so a web exactly at the limit counts as slender.
bool Web_is_slender()
{
    const float ratio = sec_hw / sec_tw;
    const float limit = 72.0f * sec_eps / eta;
    return !(ratio < limit);
}

// lambda_w of the span's web panel: from 86.4 eps tw without stiffeners, from 37.4 eps tw sqrt(k_tau)
// with transverse stiffeners at a.
double Web_slenderness(int span)
{
    if (web_stiffener_flag[span] == 0)
        return sec_hw / (86.4 * sec_eps * sec_tw);
    const double a = web_stiffener_spacing[span];
    const double hw_a = sec_hw / a;
    const double k_tau = static_cast<float>(a / sec_hw) < 1.0f ? 4.0 + 5.34 * hw_a * hw_a : 5.34 + 4.0 * hw_a * hw_a;
    return sec_hw / (37.4 * sec_eps * sec_tw * std::sqrt(k_tau));
}

// Table 5.1: eta below 0.83/eta governs first, also above 1.08.
double Chi_w(int span, double lambda_w)
{
    if (lambda_w < 0.83 / eta)
        return eta;
    if (end_stiffener_type[span] != 0 && lambda_w >= 1.08)
        return 1.37 / (0.7 + lambda_w);
    return 0.83 / lambda_w;
}

// Length a of the web panel in c (mm): the stiffener spacing, or the whole span when the span has no web
// stiffeners. The stored spacing is not used then: the stiffener dialog keeps a spacing typed after the
// stiffeners were switched off (or a project file carries one), and a panel shorter than the span would
// overstate the flange contribution.
double Panel_length(int span)
{
    if (web_stiffener_flag[span] != 0)
        return web_stiffener_spacing[span];
    return static_cast<float>(span_length[span] * 1000.0f);
}

// Vbf,Rd = bf tf^2 fy / (c gamma_M1) (1 - (MEd/Mf,Rd)^2), nothing once MEd reaches Mf,Rd. The flange width
// counts at most 15 eps tf on each side of each web (EN 1993-1-5 5.4(1)).
double Flange_contribution(int span, double med, Flange flange, int webs)
{
    if (!(med < sec_mf_rd))
        return 0;
    const double bf_limit = webs * (30.0 * sec_eps * flange.tf + sec_tw);
    const double bf = flange.b > bf_limit ? bf_limit : flange.b;
    const double tf2 = static_cast<double>(flange.tf) * flange.tf;
    const double c = Panel_length(span) * (0.25 + 1.6 * bf * tf2 / (sec_tw * static_cast<double>(sec_hw) * sec_hw));
    const double m_ratio = med / sec_mf_rd;
    return bf * tf2 * steel_fy / (c * gamma_m1) * (1.0 - m_ratio * m_ratio) / 1000.0;
}

// The divisors of the slender path: tw, eta and gamma_M1 in the stocky test and the limits, eps in
// lambda_w, the stiffener spacing in k_tau, the panel length in c.
bool Slender_path_defined(int span, bool uses_panel)
{
    if (sec_tw <= 0 || eta <= 0 || gamma_m1 <= 0 || sec_eps <= 0)
        return false;
    if (web_stiffener_flag[span] != 0 && web_stiffener_spacing[span] <= 0)
        return false;
    if (uses_panel && !(Panel_length(span) > 0))
        return false;
    return sec_hw > 0;
}

// Steps common to every family: webs x Vbw + Vbf, limited to webs x eta fy hw tw / (sqrt3 gamma_M1).
// `shear_area` is Av of the web contribution (mm2).
float Buckling_resistance(int span, double shear_area, int webs, double flange_part)
{
    const double chi_w = Chi_w(span, Web_slenderness(span));
    const double vbw = chi_w * steel_fy * shear_area / (sqrt3 * gamma_m1 * 1000.0);
    const float v_rd = static_cast<float>(vbw + flange_part);
    const double limit = webs * eta * steel_fy * sec_hw * sec_tw / (sqrt3 * gamma_m1 * 1000.0);
    return v_rd > limit ? static_cast<float>(limit) : v_rd;
}

// Av of one web: hw tw in single precision.
float Web_area()
{
    return sec_hw * sec_tw;
}

// The frame every family shares: nothing without a web or eta, the stocky resistance when the web is not
// slender, otherwise what `slender_resistance` finds (false where the slender path is undefined, leaving
// v_rd at 0). Where `plastic_option_applies`, the "no web buckling" option then replaces the result by the
// plastic resistance.
template <typename Slender_resistance>
bool Web_shear_resistance(float& v_rd, bool plastic_option_applies, Slender_resistance slender_resistance)
{
    v_rd = 0;
    if (sec_tw <= 0 || eta <= 0)
        return false;
    if (!Web_is_slender()) {
        v_rd = sec_v_rd;
    } else if (!slender_resistance(v_rd)) {
        return false;
    }
    if (plastic_option_applies && option_no_web_buckling == -1)
        v_rd = sec_vpl_rd;
    return true;
}

// Slender path of the one-web families, whose flange contribution comes from `flange`.
bool Single_web_buckling_resistance(int span, float med, Flange flange, float& v_rd)
{
    if (!Slender_path_defined(span, true))
        return false;
    const double vbf = Flange_contribution(span, med, flange, 1);
    v_rd = Buckling_resistance(span, Web_area(), 1, vbf);
    return true;
}

}

bool Shear_resistance_p01(int span, float med, float& v_rd)
{
    return Web_shear_resistance(v_rd, true, [&](float& slender_v_rd) {
        return Single_web_buckling_resistance(span, med, {sec_b, sec_tf}, slender_v_rd);
    });
}

bool Shear_resistance_p06(int span, float& v_rd)
{
    return Web_shear_resistance(v_rd, true, [&](float& slender_v_rd) {
        if (!Slender_path_defined(span, false))
            return false;
        double shear_area = 2.0 * Web_area();
        if (Is_from_profile_table(section_type)) {
            // Rolled hollow sections: Av = A h / (b + h) (EN 1993-1-1 6.2.6(3)(f)).
            if (sec_b + sec_h <= 0)
                return false;
            shear_area = sec_area * sec_h / (sec_b + sec_h);
        }
        slender_v_rd = Buckling_resistance(span, shear_area, 2, 0.0);
        return true;
    });
}

bool Shear_resistance_p22(int span, float med, float& v_rd)
{
    return Web_shear_resistance(v_rd, true, [&](float& slender_v_rd) {
        return Single_web_buckling_resistance(span, med, Weaker_flange(), slender_v_rd);
    });
}

bool Shear_resistance_p24(int span, float med, float& v_rd)
{
    return Web_shear_resistance(v_rd, false, [&](float& slender_v_rd) {
        if (!Slender_path_defined(span, true))
            return false;
        const double vbf = Flange_contribution(span, med, Weaker_flange(), 2);
        slender_v_rd = Buckling_resistance(span, 2.0 * Web_area(), 2, vbf);
        return true;
    });
}
