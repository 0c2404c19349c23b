// Welded singly symmetric I (type 22): class of both cases, the effective moduli of a slender web against an
// independent EN 1993-1-5 calculation, and the resistances against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/model.h"
#include "sections/mono_i_properties.h"
#include "sections/mono_i_resistance.h"
#include "support/section_helpers.h"

namespace {
void Compute_mono_i(float h, float b1, float b2, float tw, float tf1, float tf2, float fy)
{
    mono_i_h = h, mono_i_b1 = b1, mono_i_b2 = b2, mono_i_tw = tw, mono_i_tf1 = tf1, mono_i_tf2 = tf2;
    Set_test_steel(fy);
    Plate_properties_mono_I();
    Effective_moduli_mono_I();
    Mono_I_resistance();
}

// EN 1993-1-5 4.4 by hand for a web whose compression flange is fully effective: the gross section from the
// compressed face, psi at the ends of d = hw - 2 r, k_sigma of Table 4.1 (0 > psi >= -1 and -1 > psi > -3), rho of 4.4(2),
// and the effective section assembled from rectangles (the compressed part of d keeps 0.4 rho bc next to the
// flange and 0.6 rho bc next to the axis). Returns the moduli at the compressed and at the other fibre.
struct Hand_moduli { double compressed, other, psi, rho; };
// With reduce_flange the two outstands c = (b - tw - 2 r) / 2 of the compressed flange first lose (1 - rho_f) c
// each (k_sigma 0.43, rho_f of 4.4(2)), and psi comes from the section with that flange.
Hand_moduli Slender_web_by_hand(double h, double bc_flange, double tfc, double bt_flange, double tft, double tw,
                                double r, double fy, bool reduce_flange = false)
{
    const double eps = std::sqrt(235.0 / fy);
    if (reduce_flange) {
        const double c = (bc_flange - tw - 2 * r) / 2;
        const double lambda_f = (c / tfc) / (28.4 * eps * std::sqrt(0.43));
        const double rho_f = std::min(1.0, (lambda_f - 0.188) / (lambda_f * lambda_f));
        EXPECT_LT(rho_f, 1.0);
        bc_flange -= 2 * (1 - rho_f) * c;
    }
    const double hw = h - tfc - tft;
    const double d = hw - 2 * r;
    const double e0 = Sum_rectangles({{bc_flange, 0, tfc}, {tw, tfc, h - tft}, {bt_flange, h - tft, h}}).e;
    const double bc = e0 - tfc - r;
    const double psi = -(d - bc) / bc;
    EXPECT_LT(psi, 0);
    const double k_sigma = psi >= -1 ? 7.81 - 6.29 * psi + 9.78 * psi * psi : 5.98 * (1 - psi) * (1 - psi);
    const double lambda_p = (d / tw) / (28.4 * eps * std::sqrt(k_sigma));
    const double rho = std::min(1.0, (lambda_p - 0.055 * (3 + psi)) / (lambda_p * lambda_p));
    const double hole_top = tfc + r + 0.4 * rho * bc;
    const double hole_bottom = tfc + r + bc - 0.6 * rho * bc;
    const Rectangle_sum eff =
        Sum_rectangles({{bc_flange, 0, tfc}, {tw, tfc, hole_top}, {tw, hole_bottom, h - tft}, {bt_flange, h - tft, h}});
    return {eff.i / eff.e, eff.i / (h - eff.e), psi, rho};
}
}

TEST(MonoIClass, DefaultsWithEpsOne)
{
    Compute_mono_i(600, 200, 400, 12, 20, 20, 235);
    // Top compressed: alpha = (600 - 133.399 - 20) / 560, psi = -(238.034 - 24.8) / (600 - 238.034 - 24.8).
    EXPECT_NEAR((600 - sec_z_plastic - 20) / 560, 0.7975, 1e-4);
    EXPECT_NEAR(-(sec_z_elastic - 24.8) / (600 - sec_z_elastic - 24.8), -0.632, 1e-3);
    // d/tw 45.87 between 396 / (13 alpha - 1) = 42.27 and 456 / (13 alpha - 1) = 48.68; c/tf 4.46: class 2.
    EXPECT_EQ(Classify_mono_I(-10), 2);
    // Bottom compressed: web class 1 (alpha 0.2025, limit 177.8), outstand 189.2 / 20 = 9.46 in (9, 10]: class 2.
    EXPECT_EQ(Classify_mono_I(10), 2);
    EXPECT_EQ(sec_class_topc, 2.0f);
    EXPECT_EQ(sec_class_botc, 2.0f);
}

TEST(MonoIClass, S355GivesClassThreeBothWays)
{
    Compute_mono_i(600, 200, 400, 12, 20, 20, 355);
    EXPECT_EQ(Classify_mono_I(-10), 3);
    EXPECT_EQ(Classify_mono_I(10), 3);
}

TEST(MonoIClass, CompressedFractionIsThatOfD)
{
    // The defaults with fy 198 (eps 1.08943), top flange compressed: the plastic axis 133.399 leaves
    // 600 - 20 - 4.8 - 133.399 = 441.801 of d = 550.4 in compression, alpha = 0.80269, so class 1 ends at
    // 396 eps / (13 alpha - 1) = 45.72, below d/tw = 45.87: class 2. (Over hw, alpha 0.79750 would give 46.05
    // and class 1.) The top outstand 89.2 / 20 is class 1.
    Compute_mono_i(600, 200, 400, 12, 20, 20, 198);
    EXPECT_NEAR(sec_z_plastic, 133.399, 1e-3);
    EXPECT_EQ(Classify_mono_I(-10), 2);
}

TEST(MonoIClass, OutstandExactlyTenEpsIsClassTwo)
{
    // b1 = b2 = 218, tw 10, tf 10, r 4: c = (218 - 10 - 8) / 2 = 100, c / tf exactly 10 with eps 1;
    // the web (d/tw 27.2, alpha about 0.5) is class 1.
    Compute_mono_i(300, 218, 218, 10, 10, 10, 235);
    EXPECT_FLOAT_EQ(sec_c_top, 100.0f);
    EXPECT_EQ(Classify_mono_I(-10), 2);
    EXPECT_EQ(Classify_mono_I(10), 2);
}

TEST(MonoIResistance, ShearOfTheDefaultsWithStockyWeb)
{
    Compute_mono_i(600, 200, 400, 12, 20, 20, 235);
    // hw / tw = 46.67 below 72 / 1.2 = 60: Av = eta hw tw = 1.2 x 560 x 12.
    EXPECT_FLOAT_EQ(sec_shear_area, 8064.0f);
    const double v = 8064 * 235 / std::sqrt(3.0) / 1000;  // 1094.1 kN
    EXPECT_NEAR(sec_v_rd, v, 0.01);
    EXPECT_NEAR(sec_v_rd, 1094.1, 0.05);
    EXPECT_FLOAT_EQ(sec_vpl_rd, sec_v_rd);
    // Mf,Rd of the flanges alone: top 4000 mm2, bottom 8000 mm2, axis u = 4000 / 800 = 5 mm inside the bottom
    // flange; Wf = 4000 x (600 - 10 - 15) + 400 (5^2 + 15^2) / 2 = 2300000 + 50000, Mf,Rd = 552.25 kNm.
    EXPECT_NEAR(sec_mf_rd, 552.25, 0.01);
    // Class 2 both ways: Wpl and Mpl,Rd.
    EXPECT_EQ(sec_w_used_topc, sec_wpl_y);
    EXPECT_NEAR(sec_my_rd_topc, sec_wpl_y * 235.0 / 1e6, 1e-3);
    EXPECT_EQ(sec_my_rd_botc, sec_my_rd_topc);
}

TEST(MonoIResistance, FlangeResistanceIsThatOfTheFlangesAlone)
{
    // Small top flange 100 x 10 (1000 mm2), heavy bottom flange 400 x 30 (12000 mm2), h 1000, tw 10, fy 235.
    // The plastic axis of the flanges alone lies u = 11000 / 800 = 13.75 mm inside the bottom flange:
    // Wf = 1000 x (1000 - 5 - 16.25) + 400 (13.75^2 + 16.25^2) / 2 = 978750 + 90625 = 1069375 mm3,
    // Mf,Rd = 251.30 kNm. The elastic resistance less the web share would give about 473 kNm.
    Compute_mono_i(1000, 100, 400, 10, 10, 30, 235);
    EXPECT_NEAR(sec_mf_rd, 1069375.0 * 235 / 1e6, 0.01);
    // Equal flanges: (h - tf) b tf, as for the doubly symmetric I.
    Compute_mono_i(600, 300, 300, 12, 20, 20, 235);
    EXPECT_NEAR(sec_mf_rd, 580.0 * 300 * 20 * 235 / 1e6, 0.01);
}

TEST(MonoIResistance, SlenderWebShearBuckles)
{
    // hw / tw = 1160 / 6 = 193 above 72 eps / eta: lambda_w = 1160 / (86.4 eps 6), chi = 0.83 / lambda_w,
    // Av = hw tw without eta.
    Compute_mono_i(1200, 300, 400, 6, 20, 20, 355);
    const double eps = std::sqrt(235.0 / 355);
    const double lambda_w = 1160 / (86.4 * eps * 6);
    EXPECT_FLOAT_EQ(sec_shear_area, 6960.0f);
    EXPECT_NEAR(sec_v_rd, 0.83 / lambda_w * 6960 * 355 / std::sqrt(3.0) / 1000, 0.05);
    EXPECT_NEAR(sec_vpl_rd, 6960 * 355 / std::sqrt(3.0) / 1000, 0.05);
}

TEST(MonoIEffectiveModuli, SlenderWebMatchesIndependentCalculation)
{
    // h 1200, b1 300, b2 400, tw 6, tf 20, S355: web d/tw = 1152 / 6 = 192 is class 4; both outstands
    // (c/tf 7.15 and 9.65) stay below lambda_p 0.748, so only the web is reduced.
    Compute_mono_i(1200, 300, 400, 6, 20, 20, 355);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class_topc, 4.0f);
    EXPECT_EQ(sec_class_botc, 4.0f);

    const Hand_moduli top = Slender_web_by_hand(1200, 300, 20, 400, 20, 6, 4, 355);
    EXPECT_LT(top.rho, 1.0);
    EXPECT_NEAR(sec_weff_topc_1, top.compressed, top.compressed * 5e-4);
    EXPECT_NEAR(sec_weff_topc_2, top.other, top.other * 5e-4);
    const Hand_moduli bottom = Slender_web_by_hand(1200, 400, 20, 300, 20, 6, 4, 355);
    EXPECT_LT(bottom.rho, 1.0);
    EXPECT_NEAR(sec_weff_botc_1, bottom.compressed, bottom.compressed * 5e-4);
    EXPECT_NEAR(sec_weff_botc_2, bottom.other, bottom.other * 5e-4);

    // Class 4: each case takes its smaller fibre modulus.
    const double w_topc = std::min(top.compressed, top.other);
    EXPECT_NEAR(sec_w_used_topc, w_topc, w_topc * 5e-4);
    EXPECT_NEAR(sec_my_rd_topc, w_topc * 355 / 1e6, w_topc * 355 / 1e6 * 5e-4);
}

TEST(MonoIEffectiveModuli, SlenderCompressedFlangeMatchesIndependentCalculation)
{
    // h 800, wide thin top flange 400 x 10, bottom flange 300 x 20, tw 8 (r 4), S355. Top outstand
    // c = (400 - 8 - 8) / 2 = 192, c/tf 19.2, lambda_p 1.267: rho_f 0.672; the web d/tw 762 / 8 is reduced too.
    // With the bottom flange compressed (c/tf 142 / 20 = 7.1) only the web is reduced.
    Compute_mono_i(800, 400, 300, 8, 10, 20, 355);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class_topc, 4.0f);
    const Hand_moduli top = Slender_web_by_hand(800, 400, 10, 300, 20, 8, 4, 355, true);
    EXPECT_LT(top.rho, 1.0);
    EXPECT_NEAR(sec_weff_topc_1, top.compressed, top.compressed * 5e-4);
    EXPECT_NEAR(sec_weff_topc_2, top.other, top.other * 5e-4);
    const Hand_moduli bottom = Slender_web_by_hand(800, 300, 20, 400, 10, 8, 4, 355);
    EXPECT_NEAR(sec_weff_botc_1, bottom.compressed, bottom.compressed * 5e-4);
    EXPECT_NEAR(sec_weff_botc_2, bottom.other, bottom.other * 5e-4);
}

TEST(MonoIEffectiveModuli, UnreducedPlatesGiveTheElasticModuli)
{
    Compute_mono_i(600, 200, 400, 12, 20, 20, 235);
    EXPECT_NEAR(sec_weff_topc_1, sec_wel_top, sec_wel_top * 1e-6);
    EXPECT_NEAR(sec_weff_botc_2, sec_wel_top, sec_wel_top * 1e-6);
    EXPECT_NEAR(sec_weff_topc_2, sec_wel_bot, sec_wel_bot * 1e-6);
    EXPECT_NEAR(sec_weff_botc_1, sec_wel_bot, sec_wel_bot * 1e-6);
}

TEST(MonoIResistance, ElasticDesignSwitchKeepsClassFourOnItsEffectiveModulus)
{
    option_elastic_design = -1;
    Compute_mono_i(1200, 300, 400, 6, 20, 20, 355);
    EXPECT_EQ(sec_w_used_topc, std::min(sec_weff_topc_1, sec_weff_topc_2));
    model_reset();
    option_elastic_design = 1;
    Compute_mono_i(600, 200, 400, 12, 20, 20, 235);
    EXPECT_EQ(sec_w_used_topc, sec_wel_y);
    EXPECT_EQ(sec_my_rd_botc, sec_mel_rd);
}
