// Test fixture of the checks run end to end: a welded I 300 x 150 x 7.1 x 10.7 in S355 (or another
// section set afterwards) on a beam of the spans and end supports given, loads typed into the load dialogs,
// the user-defined annex with every load and partial factor 1.0, self-weight off and the buckling check on;
// then one whole recalculation reads the forces back and checks every span.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "analysis/recalculation.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "sections/material_table.h"

// Section values of the welded I 300 x 150 x 7.1 x 10.7 by hand (hw = 300 - 2 x 10.7 = 278.6 mm):
// Iz = 2 x 10.7 x 150^3 / 12 + 278.6 x 7.1^3 / 12 = 6.02706e6 mm4; It = (2 x 150 x 10.7^3 + 278.6 x 7.1^3) / 3
// = 1.55742e5 mm4; Iw = (10.7 x 150^3 / 12) (300 - 10.7)^2 / 2 = 1.25934e11 mm6; Wpl = 150 x 10.7 x 289.3 +
// 7.1 x 278.6^2 / 4 = 602 098 mm3 (class 1 in S355: flange 71.45 / 10.7 = 6.7 < 9 eps = 7.3, web 278.6 / 7.1
// = 39 < 72 eps = 58.6), so My,Rd = 602 098 x 355 = 213.745 kNm with gamma_M0 = gamma_M1 = 1.0.
constexpr double welded_i_iz = 6.02706e6;
constexpr double welded_i_it = 1.55742e5;
constexpr double welded_i_iw = 1.25934e11;
constexpr double welded_i_my_rd = 602098.0 * 355 / 1e6;

// The beam with the section; every span `lengths[i]` m, the end supports "F", "R" or "I".
inline void Start_whole_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_material_table());
    steel_grade_index = 2;  // S355
    steel_density = 7850;
    section_type = section_welded_i;
    welded_i_h = 300;
    welded_i_b = 150;
    welded_i_tw = 7.1f;
    welded_i_tf = 10.7f;
    annex_code = "Use";
    eta_user = 1.2f;
    gamma_m0_user = 1.0f;
    gamma_m1_user = 1.0f;
    for (float* f : {&user_factor_g_sls_a, &user_factor_g_sls_b, &user_factor_g_uls_a, &user_factor_g_uls_b,
                     &user_factor_q1_sls_a, &user_factor_q1_sls_b, &user_factor_q1_uls_a, &user_factor_q1_uls_b,
                     &user_factor_q2_sls_a, &user_factor_q2_sls_b, &user_factor_q2_uls_a, &user_factor_q2_uls_b})
        *f = 1.0f;
    steel_e_input = 210000;
    design_situation = "610a";
    load_combination_type = 1;
    self_weight_on = false;
    ltb_check_off = false;
    load_level_option = 2;
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= max_spans; ++s)
        span_length[s] = s <= span_count ? lengths[s - 1] : 0.0f;
    for (int node = 1; node <= max_nodes; ++node)
        node_support_code[node] = "R";
    start_support_code = start;
    end_support_code = end;
    node_support_code[1] = start;
    node_support_code[n_nodes] = end;
    for (int s = 1; s <= span_count; ++s)
        ltb_k_top[s] = ltb_k_bot[s] = 1.0f;
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
}

// The welded singly symmetric I 600 x 200 / 400 x 12 x 20 / 20 in place of the fixture's section: the smaller
// flange on top, the larger one below.
inline void Set_mono_i_600()
{
    section_type = section_mono_i;
    mono_i_h = 600;
    mono_i_b1 = 200;
    mono_i_b2 = 400;
    mono_i_tw = 12;
    mono_i_tf1 = 20;
    mono_i_tf2 = 20;
}

// A uniform load q (kN/m) on a span, a point load P (kN, downward positive) at x (m) of a span, typed into
// row `row` of the load dialog's grid as the user types them.
inline void Type_uniform_load(Load_case load_case, int row, int span, const std::string& q)
{
    Type_row(load_case, Load_kind::uniform, row, {std::to_string(span), q});
}

inline void Type_point_load(Load_case load_case, int row, int span, const std::string& p, const std::string& x)
{
    Type_row(load_case, Load_kind::point, row, {std::to_string(span), p, x});
}

// A G moment load M (kNm) at x (m) of a span, typed into row `row` of the G dialog's moment grid.
inline void Type_moment_load(int row, int span, const std::string& m, const std::string& x)
{
    Type_row(Load_case::g, Load_kind::moment, row, {std::to_string(span), m, x});
}

// One whole recalculation; the results must be those of this input.
inline void Recalculate_whole_beam()
{
    busy = true;
    Recalculate_all();
    ASSERT_TRUE(results_current);
    ASSERT_TRUE(sec_valid);
}

// The main window's utilisation labels of bending and shear of span `span`.
inline std::string Bending_label(int span)
{
    return Recorded_window(main_window_name).text(Control_name("Lbl_mom", span - 1));
}
inline std::string Shear_label(int span)
{
    return Recorded_window(main_window_name).text(Control_name("Lbl_tau", span - 1));
}

// Mcr (kNm) of the welded I by the three-factor formula, computed here in double precision:
// Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz) + d^2) - d), d = C2 zg, G = E / 2.6, L mm.
inline double Welded_i_mcr(double c1, double length_m, double c2 = 0, double zg = 0)
{
    const double pi = 3.14159265358979;
    const double e = 210000, g = e / 2.6;
    const double l = length_m * 1000;
    const double x = welded_i_iw / welded_i_iz + l * l * g * welded_i_it / (pi * pi * e * welded_i_iz);
    const double d = c2 * zg;
    return c1 * pi * pi * e * welded_i_iz / (l * l) * (std::sqrt(x + d * d) - d) / 1e6;
}

// Mcr (kNm) of the welded I between forks `length` m apart under uniform moment (C1 = 1).
inline double Uniform_moment_mcr(double length)
{
    return Welded_i_mcr(1, length);
}

// Mcr (kNm) shown for a flange of a doubly symmetric section in combination `combination`: its C1 over the
// span length with C2 = 0, by the three-factor formula from the section values the program holds.
inline double Shown_mcr(int span, bool bottom, int combination = 1)
{
    const double pi = 3.14159265358979;
    const double c1 = (bottom ? ltb_c1_bot : ltb_c1_top)[span][combination];
    const double e = steel_e_modulus, g = e / 2.6, l = 1000.0 * span_length[span];
    const double pz = pi * pi * e * sec_iz / (l * l);
    return c1 * pz * std::sqrt(sec_iw / sec_iz + g * sec_it / pz) / 1e6;
}

// Mb,Rd (kNm) of the welded I from its Mcr (kNm): lambda = sqrt(Wpl fy / Mcr), welded curve c (alpha 0.49,
// h / b = 2), phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2), chi = 1 / (phi + sqrt(phi^2 - lambda^2)) at
// most 1, Mb,Rd = chi My,Rd (S355 unless `my_rd` says otherwise).
inline double Welded_i_mb_rd(double mcr, double my_rd = welded_i_my_rd)
{
    const double lambda = std::sqrt(my_rd / mcr);
    const double phi = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
    return chi * my_rd;
}

// The same in S235: Wpl fy = 602 098 x 235 = 141.49 kNm.
inline double Welded_i_s235_mb_rd(double mcr)
{
    return Welded_i_mb_rd(mcr, 602098.0 * 235 / 1e6);
}
