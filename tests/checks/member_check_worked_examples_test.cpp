// Member checks end to end on sections computed from their dimensions or the shipped tables, against
// worked examples computed by hand in double precision from EN 1993-1-1 and EN 1993-1-5 and the published
// section values (IPE 300: ArcelorMittal / EN 10365 table).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/scratch_files.h"
#include "checks/bending_resistance.h"
#include "checks/code_check.h"
#include "checks/ltb_check.h"
#include "checks/ltb_resistance.h"
#include "checks/ltb_unloaded_span.h"
#include "checks/ritz_span_buckling.h"
#include "checks/ltb_span_fixture.h"
#include "checks/shear_resistance.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"

namespace {

// Span 1 of `length` m without transverse load, the moment linear from m1 to m2 (kNm; negative compresses
// the top flange) on the analysis grid of 51 points.
void Set_unloaded_span(float length, float m1, float m2)
{
    Set_span(1, length, [=](float x) { return m1 + (m2 - m1) * x / length; });
    span_loaded[1] = false;
    self_weight_on = false;
}

// IPE 300 in S235 from the shipped tables (row 10 of the IPE list, 0-based).
void Calc_ipe_300_s235(float gamma_0, float gamma_1)
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    (void)Read_material_table();
    (void)Read_profile_tables();
    steel_grade_index = 0;  // S235
    gamma_m0 = gamma_0;
    gamma_m1 = gamma_1;
    eta = 1.2f;
    steel_density = 7850;
    steel_e_modulus = 210000;
    section_type = 4;
    row_ipe = 10;
    Calc_section(1);
}

TEST(WorkedExample, Ipe300UnbracedSpanUnderEndMomentFromTheShippedTable)
{
    // IPE 300, S235, gamma_M0 1.0, gamma_M1 1.1; 6 m span from 0 to a hogging support moment of -60 kNm
    // (top flange compressed), no transverse load: psi = 0, C1 = 1.77 (k = 1).
    // Published values: Iz 603.8 cm4, It 20.12 cm4, Iw 125.9e3 cm6; Wpl from the dimensions 628.36e3 mm3.
    // Mcr = 1.77 pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz)) with G = E / 2.6 = 159.98 kNm;
    // lambda_LT = sqrt(628.36e3 x 235 / 159.98e6) = 0.9607; curve a (h/b = 2): phi = 1.0415,
    // chi_LT = 0.6929; Mb,Rd = 0.6929 x 628.36e3 x 235 / 1.1 = 93.01 kNm.
    Calc_ipe_300_s235(1.0f, 1.1f);
    ASSERT_TRUE(sec_valid);
    ASSERT_EQ(steel_fy, 235);
    Set_unloaded_span(6, 0, -60);
    Ltb_check_span(1, 1);
    EXPECT_NEAR(ltb_c1_top[1][1], 1.77, 1e-6);
    EXPECT_NEAR(ltb_mbrd_top[1][1], 93.01, 0.02);
    EXPECT_NEAR(uf_ltb_top[1][1], 60 / 93.01, 2e-4);
    EXPECT_EQ(uf_ltb_bot[1][1], 0);  // the bottom flange is nowhere compressed
}

TEST(WorkedExample, CodeCheckReportsTheIpe300BucklingUtilisationOfItsGoverningCombination)
{
    // The span of the example above in two combinations written to the scratch files: end moment -60 kNm
    // (shear 10 kN) and -30 kNm (5 kN). Combination 1 governs: buckling 60 / 93.01 = 0.645 ("0.65" in green),
    // bending 60 / Mpl,Rd = 60 / 147.66 = 0.406 at the span end (point 2), shear 10 / 348.42 = 0.0287.
    Calc_ipe_300_s235(1.0f, 1.1f);
    ASSERT_TRUE(sec_valid);
    Set_unloaded_span(6, 0, -60);
    for (int16_t k = 1; k <= 2; ++k) {
        const float m2 = k == 1 ? -60.0f : -30.0f;
        for (int i = 1; i <= 51; ++i) {
            comb_moment[1][i] = m2 * calc_point_x[1][i] / 6;
            comb_shear[1][i] = -m2 / 6;
        }
        ASSERT_TRUE(Write_result_record(k));
    }
    combination_count = 2;
    ASSERT_TRUE(Write_geometry_record());
    ltb_check_off = false;
    Code_check_all();

    EXPECT_EQ(uf_ltb_max_top_comb[1], 1);
    EXPECT_NEAR(uf_ltb_max_top[1], 60 / 93.01, 2e-4);
    EXPECT_EQ(uf_ltb_max_bot[1], 0);
    EXPECT_NEAR(uf_m_max[1], 60 / 147.66, 1e-4);
    EXPECT_EQ(uf_m_max_point[1], 2);
    EXPECT_NEAR(uf_v_max[1], 10 / 348.42, 1e-5);
    Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_EQ(main.text("Lbl_vipp_top_0"), "0.65");
    EXPECT_EQ(main.fore_color("Lbl_vipp_top_0"), 32768);
    EXPECT_EQ(main.text("Lbl_mom_0"), "0.41");
}

TEST(WorkedExample, Ipe300ShearResistanceAndMomentReducedForShear)
{
    // Av = A - 2 b tf + (tw + 2 r) tf = 5381 - 3210 + 37.1 x 10.7 = 2567.97 mm2 (> eta hw tw = 2373.7);
    // Vpl,Rd = Av fy / (sqrt3 gamma_M0) = 348.42 kN. The web hw/tw = 278.6 / 7.1 = 39.2 < 72 eps / eta = 60 is
    // stocky, so V_Rd = Vpl,Rd. At VEd = 0.8 Vpl,Rd: rho = (2 x 0.8 - 1)^2 = 0.36 and
    // My,V,Rd = (Wpl - rho Aw^2 / (4 tw)) fy / gamma_M0 with Aw = hw tw
    //         = (628356 - 0.36 x 278.6^2 x 7.1 / 4) x 235 = 136.01 kNm (Mpl,Rd 147.66 kNm).
    Calc_ipe_300_s235(1.0f, 1.0f);
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_v_rd, 348.42, 0.01);
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 50, v_rd));
    EXPECT_NEAR(v_rd, 348.42, 0.01);

    point_ved = 0.8f * sec_v_rd;
    float m_rd = 0;
    bool reduced = false;
    ASSERT_TRUE(Bending_resistance_p01(m_rd, reduced));
    EXPECT_TRUE(reduced);
    EXPECT_NEAR(m_rd, 136.01, 0.01);
}

TEST(WorkedExample, WeldedGirderWebShearBucklingWithStiffeners)
{
    // Welded I 1000 x 300 x 6 x 20 in S355 (eps = 0.81362), eta 1.2, gamma 1.0: hw = 960, hw/tw = 160 above
    // 72 eps / eta = 48.8. Transverse stiffeners at a = 1200 (a/hw = 1.25): k_tau = 5.34 + 4 (960/1200)^2
    // = 7.9, lambda_w = 960 / (37.4 x 0.81362 x 6 x sqrt(7.9)) = 1.8707.
    // Rigid end post: chi_w = 1.37 / (0.7 + 1.8707) = 0.53292, Vbw = chi_w fy hw tw / sqrt3 = 629.15 kN.
    // Non-rigid: chi_w = 0.83 / 1.8707, Vbw = 523.79 kN.
    // Flanges: Mf,Rd = (h - tf) b tf fy = 2087.4 kNm; c = a (0.25 + 1.6 b tf^2 / (tw hw^2)) = 341.67 mm; at
    // MEd = 0.3 Mf,Rd: Vbf = b tf^2 fy / c (1 - 0.3^2) = 113.46 kN. Limit eta fy hw tw / sqrt3 = 1416.68 kN.
    welded_i_h = 1000;
    welded_i_b = 300;
    welded_i_tw = 6;
    welded_i_tf = 20;
    steel_grade_last = 0;
    steel_grade_index = 0;
    steel_fy = 355;
    steel_density = 7850;
    gamma_m0 = 1;
    gamma_m1 = 1;
    eta = 1.2f;
    section_type = 21;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    ASSERT_EQ(sec_hw, 960);
    EXPECT_NEAR(sec_mf_rd, 2087.4, 0.01);

    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 1200;
    end_stiffener_type[1] = 1;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0.3f * 2087.4f, v_rd));
    EXPECT_NEAR(v_rd, 629.15 + 113.46, 0.05);

    end_stiffener_type[1] = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0.3f * 2087.4f, v_rd));
    EXPECT_NEAR(v_rd, 523.79 + 113.46, 0.05);
}

// Welded singly symmetric I 600 x 200/400 x 12 x 20/20 (the family's default girder) with its published
// buckling values: Iz 1.200806e8 mm4, It 1.92256e6 mm4, Iw 3.986963e12 mm6; If2 = 8 If1, so
// psi_f = -7/9 with the small top flange compressed and +7/9 with the large bottom flange compressed;
// hs = 580, zj,top = (2/9 - 1) x 0.5 x hs = -225.556, zj,bot = (16/9 - 1) x 0.4 x hs = 180.444 mm.
void Set_mono_i_600()
{
    section_type = 22;
    sec_h = 600;
    sec_b1 = 200;
    sec_b2 = 400;
    sec_iz = 1.200806e8f;
    sec_it = 1.92256e6f;
    sec_iw = 3.986963e12f;
    sec_zj_topc = -7.0 / 9 * 290;
    sec_zj_botc = static_cast<float>(7.0 / 9 * 232);
    ltb_psi_f_top = -7.0f / 9;
    ltb_psi_f_bot = 7.0f / 9;
    steel_fy = 355;
    steel_e_modulus = 210000;
    // Elastic moduli of the compressed side, gamma 1.0.
    sec_w_used_topc = 3.0758e6f;
    sec_w_used_botc = 4.6772e6f;
    sec_my_rd_topc_m1 = 3.0758e6f * 355 / 1e6f;
    sec_my_rd_botc_m1 = 4.6772e6f * 355 / 1e6f;
}

TEST(WorkedExample, SinglySymmetricGirderFlangesTakeTheirOwnMonoSymmetryAndCurve)
{
    // 8 m span without transverse load, end moments +400 (bottom compressed) and -200 kNm: psi = -0.5,
    // C1 = 2.35 (k = 1). C3: top flange psi_f <= 0 gives 1.0; bottom psi_f > 0 gives 1.3 - 1.2 x 7/9 = 0.36667.
    // By the table's factors, Mcr = C1 pi^2 E Iz / L^2 (sqrt(X + d^2) - d), d = -C3 zj:
    //   top d = +225.556: Mcr = 1156.89 kNm, lambda = sqrt(3.0758e6 x 355 / Mcr) = 0.97151, h/b1 = 3: alpha 0.76,
    //   chi = 0.48183, Mb,Rd = 526.12 kNm;
    //   bottom d = -66.163: Mcr = 3148.90 kNm, lambda = 0.72615, h/b2 = 1.5: alpha 0.49, chi = 0.70844,
    //   Mb,Rd = 1176.30 kNm.
    Set_mono_i_600();
    float c1 = 0, c3 = 0, mb_rd = 0;
    C1_c3_unloaded(1, -0.5f, ltb_psi_f_top, c1, c3);
    EXPECT_NEAR(c1, 2.35, 1e-6);
    EXPECT_NEAR(c3, 1.0, 1e-6);
    ASSERT_TRUE(Mb_rd_unloaded(2, 8, c1, c3, mb_rd));
    EXPECT_NEAR(mb_rd, 526.12, 0.05);
    C1_c3_unloaded(1, -0.5f, ltb_psi_f_bot, c1, c3);
    EXPECT_NEAR(c3, 0.366667, 1e-5);
    ASSERT_TRUE(Mb_rd_unloaded(1, 8, c1, c3, mb_rd));
    EXPECT_NEAR(mb_rd, 1176.30, 0.1);

    // The span itself takes Mcr from the eigenvalue solution under its end moments (the table's single C1 can
    // overstate the governing flange of a singly symmetric I in reverse curvature; here it errs on the safe
    // side, by 18 % on the top flange's Mb,Rd): the load factor of the
    // independent Ritz solution between forks (each flange's zj where it is compressed) times each flange's
    // own end moment, then each flange its own curve, with the table's C3 shown.
    Set_unloaded_span(8, 400, -200);
    Ltb_check_span(1, 1);
    ritz::Span span;
    span.section = {210000 * 1.200806e8, 210000 / 2.6 * 1.92256e6, 210000 * 3.986963e12, -7.0 / 9 * 290,
                    7.0 / 9 * 232};
    span.length = 8000;
    span.moment = [](double x) { return 1e6 * (400 - 600 * x / 8000); };
    const double factor = ritz::Smallest_load_factor(span);
    const auto by_hand = [](double mcr_knm, double w, double alpha) {
        const double lambda = std::sqrt(w * 355 / (mcr_knm * 1e6));
        const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
        return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda))) * w * 355 / 1e6;
    };
    const double top = by_hand(factor * 200, 3.0758e6, 0.76);
    const double bottom = by_hand(factor * 400, 4.6772e6, 0.49);
    EXPECT_NEAR(ltb_c3_top[1][1], 1.0, 1e-6);
    EXPECT_NEAR(ltb_c3_bot[1][1], 0.366667, 1e-5);
    EXPECT_NEAR(ltb_mbrd_top[1][1], top, 0.01 * top);
    EXPECT_NEAR(ltb_mbrd_bot[1][1], bottom, 0.01 * bottom);
    EXPECT_NEAR(uf_ltb_top[1][1], 200 / top, 0.01 * 200 / top);
    EXPECT_NEAR(uf_ltb_bot[1][1], 400 / bottom, 0.01 * 400 / bottom);
}

}
