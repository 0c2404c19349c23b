// Lateral-torsional buckling resistance. Notation: Lmm buckling length (mm); E, G = E / 2.6 (N/mm2);
// Iz, It (mm4), Iw (mm6); zj mono-symmetry parameter (mm, type 22 only); W section modulus behind My,Rd
// (mm3); X = Iw/Iz + Lmm^2 G It / (pi^2 E Iz); d = C2 zg - C3 zj;
// Mcr = C1 pi^2 E Iz / Lmm^2 (sqrt(X + d^2) - d); lambda_LT = sqrt(W fy / Mcr); Mb,Rd = chi_LT My,Rd gM0/gM1.
#include "checks/ltb_resistance.h"

#include <cmath>

#include "model/model.h"
#include "model/section_types.h"

namespace {

// pi in single precision, squared in double.
constexpr float pi_single = 3.1415927f;
constexpr double pi_squared = static_cast<double>(pi_single) * pi_single;

}

bool Ltb_section_values(int flange, Ltb_section& v)
{
    if (Is_i_family(section_type)) {
        v = {sec_iz, sec_it, sec_iw, 0, sec_w_used, sec_my_rd_m1};
        return true;
    }
    switch (section_type) {
    case section_mono_i:
        if (flange == 1)
            v = {sec_iz, sec_it, sec_iw, sec_zj_botc, sec_w_used_botc, sec_my_rd_botc_m1};
        else
            v = {sec_iz, sec_it, sec_iw, sec_zj_topc, sec_w_used_topc, sec_my_rd_topc_m1};
        return true;
    case section_general:
        v = {general_iz, general_it, general_iw, 0, sec_w_used, sec_my_rd_m1};
        return true;
    }
    return false;
}

bool Ltb_critical_moment(float length, float c1, float c2, float c3, int flange, float zg, float& mcr)
{
    mcr = 0;
    Ltb_section v{};
    if (!Ltb_section_values(flange, v))
        return false;
    const double e = steel_e_modulus;
    const double lmm = 1000.0 * length;
    if (!(v.iz > 0) || !(e > 0) || !(lmm > 0))
        return false;
    const double g = e / 2.6;
    const double x = v.iw / v.iz + lmm * lmm * g * v.it / (pi_squared * e * v.iz);
    const double d = static_cast<double>(c2) * zg - c3 * v.zj;
    const double root_argument = x + d * d;
    if (!(root_argument >= 0))
        return false;
    mcr = static_cast<float>(c1 * pi_squared * e * v.iz / (lmm * lmm) * (std::sqrt(root_argument) - d));
    return mcr > 0 && std::isfinite(mcr);
}

bool Mb_rd_loaded(float length, float c1, float c2, float c3, int flange, float zg, float& mb_rd)
{
    mb_rd = 0;
    float mcr = 0;
    if (!Ltb_critical_moment(length, c1, c2, c3, flange, zg, mcr))
        return false;
    Ltb_section v{};
    if (!Ltb_section_values(flange, v) || !(v.w >= 0) || !(steel_fy >= 0))
        return false;
    const float lambda = static_cast<float>(std::sqrt(static_cast<double>(v.w) * steel_fy / mcr));
    float alpha = 0.76f;
    Alpha_lt(flange, alpha);
    mb_rd = Chi_lt(alpha, lambda) * v.my_rd_m1;
    return true;
}

bool Mb_rd_unloaded(int flange, float length, float c1, float c3, float& mb_rd)
{
    return Mb_rd_loaded(length, c1, 0, c3, flange, 0, mb_rd);
}

void Alpha_lt(int flange, float& alpha)
{
    // Rolled and welded I sections by h/b; a ratio of exactly 2 takes the stockier column.
    const auto by_ratio = [&alpha](float h, float b, float up_to_2, float above_2) {
        alpha = b > 0 && h / b <= 2.0f ? up_to_2 : above_2;
    };
    switch (section_type) {
    case section_hea: case section_heb: case section_hem: case section_ipe: case section_inp:
    case section_british_u: case section_british_j:
        by_ratio(sec_h, sec_b, 0.21f, 0.34f);
        return;
    case section_welded_i:
        by_ratio(sec_h, sec_b, 0.49f, 0.76f);
        return;
    case section_mono_i:
        by_ratio(sec_h, flange == 1 ? sec_b2 : sec_b1, 0.49f, 0.76f);
        return;
    case section_upe: case section_unp: case section_british_c: case section_general:
        alpha = 0.76f;
        return;
    }
}

float Chi_lt(float alpha, float lambda)
{
    const float phi = static_cast<float>(0.5 * (1.0 + alpha * (lambda - 0.2) + static_cast<double>(lambda) * lambda));
    const double under_root = static_cast<double>(phi) * phi - static_cast<double>(lambda) * lambda;
    const double chi = 1.0 / (phi + std::sqrt(under_root > 0 ? under_root : 0.0));
    return chi > 1.0 ? 1.0f : static_cast<float>(chi);
}

void Store_ltb_flange_result(int span, int combination, int flange, float med, float mb_rd, bool formed)
{
    const bool bottom = flange == 1;
    (bottom ? ltb_med_bot : ltb_med_top)[span][combination] = med;
    (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[span][combination] = mb_rd;
    if (!formed || !(mb_rd > 0) || !std::isfinite(mb_rd)) {
        (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[span] = true;
        return;
    }
    (bottom ? uf_ltb_bot : uf_ltb_top)[span][combination] = std::fabs(med) / mb_rd;
}
