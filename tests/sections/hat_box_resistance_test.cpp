// Hat-shaped boxes (types 24 and 25): classes, the effective moduli of the family's slender examples, the
// flange-loading factor and the resistances.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model.h"
#include "sections/flange_loading.h"
#include "sections/hat_box_properties.h"
#include "sections/hat_box_resistance.h"
#include "support/section_helpers.h"

namespace {
void Compute_hsq(float h, float b1, float b2, float c, float tw, float tf1, float tf2, float fy)
{
    section_type = 24;
    hsq_h = h, hsq_b1 = b1, hsq_b2 = b2, hsq_c = c, hsq_tw = tw, hsq_tf1 = tf1, hsq_tf2 = tf2;
    hsq_load_share_pct = 50;
    Set_test_steel(fy);
    Plate_properties_HSQ_symmetric();
    Effective_moduli_HSQ_symmetric();
    HSQ_resistance();
}

void Compute_hsq2(float h, float b1, float b2, float c, float tw, float tf1, float tf2, float fy)
{
    section_type = 25;
    hsq2_h = h, hsq2_b1 = b1, hsq2_b2 = b2, hsq2_c = c, hsq2_tw = tw, hsq2_tf1 = tf1, hsq2_tf2 = tf2;
    Set_test_steel(fy);
    Plate_properties_HSQ_nonsymmetric();
    Effective_moduli_HSQ_nonsymmetric();
    HSQ_resistance();
}
}

TEST(HatBoxClass, EqualFlangeDefaultsInS355)
{
    Compute_hsq(300, 300, 540, 5, 6, 25, 15, 355);
    // Top compressed: alpha = (300 - 120.0987 - 25) / 260 = 0.596, d/tw = 42 <= 396 eps / (13 alpha - 1) = 47.8.
    EXPECT_EQ(sec_class_topc, 1.0f);
    // Bottom compressed: the projection 121 / 15 = 8.07 lies between 9 eps = 7.32 and 10 eps = 8.14.
    EXPECT_EQ(sec_class_botc, 2.0f);
    // Every plate unreduced: both blocks return the elastic moduli.
    EXPECT_NEAR(sec_weff_topc_1, sec_wel_top, sec_wel_top * 1e-6);
    EXPECT_NEAR(sec_weff_botc_2, sec_wel_top, sec_wel_top * 1e-6);
    EXPECT_NEAR(sec_weff_topc_2, sec_wel_bot, sec_wel_bot * 1e-6);
    EXPECT_NEAR(sec_weff_botc_1, sec_wel_bot, sec_wel_bot * 1e-6);
    // Class 1 and 2: the plastic resistance both ways (flange loading factor 1 without line load).
    EXPECT_EQ(hsq_flange_load_factor, 1.0f);
    EXPECT_NEAR(sec_my_rd_topc, sec_wpl_y * 355.0 / 1e6, 1e-3);
    EXPECT_EQ(sec_my_rd_botc, sec_my_rd_topc);
}

TEST(HatBoxClass, ElementLimits)
{
    // Direct element tests with eps 1: internal part exactly 33 is class 2 (strict), exactly 42 class 3
    // (inclusive); projection exactly 9 is class 1.
    Compute_hsq(300, 300, 540, 5, 6, 25, 15, 235);
    struct Case { const char* what; float w, c_out, tf2; float m; int expected; };
    const Case cases[] = {
        {"internal exactly 33", 330, 0, 10, 10, 2},
        {"internal exactly 42", 420, 0, 10, 10, 3},
        {"internal above 42", 421, 0, 10, 10, 4},
        {"projection exactly 9", 100, 90, 10, 10, 1},
        {"projection exactly 14", 100, 140, 10, 10, 3},
        {"bottom projection not classified with the top flange compressed", 100, 200, 10, -10, 1},
    };
    for (const Case& c : cases) {
        sec_c_top = c.w, sec_c_bot = c.c_out, sec_tf2 = c.tf2, sec_tf1 = c.tf2;
        sec_d = 60, sec_tw = 6;  // a stocky web, class 1 either way
        EXPECT_EQ(Classify_HSQ(c.m), c.expected) << c.what;
    }
}

TEST(HatBoxClass, TopFlangeProjectionsAreOutstands)
{
    // eps 1. Each web stands c inside the top flange's edge: beyond the weld r = 4 the projection c - 4 is an
    // outstand of the compressed top flange (EN 1993-1-1 Table 5.2): 9 < 96 / 10 <= 10 gives class 2,
    // 146 / 10 above 14 class 4. A stocky web and a narrow part between the webs are class 1.
    Compute_hsq(300, 300, 540, 5, 6, 25, 15, 235);
    sec_d = 60, sec_tw = 6, sec_c_top = 100, sec_tf1 = 10;
    sec_c = 100;
    EXPECT_EQ(Classify_HSQ(-10), 2);
    sec_c = 150;
    EXPECT_EQ(Classify_HSQ(-10), 4);
    sec_c = 5;
    EXPECT_EQ(Classify_HSQ(-10), 1);
}

TEST(HatBoxEffectiveModuli, SlenderTopFlangeProjectionsAreReduced)
{
    // h 500, b1 400, b2 600, c 125, tw 8 (r 4), tf1 10, tf2 15, S355, top flange compressed. Projections
    // c - r = 121, lambda_p = 12.1 / (28.4 eps sqrt(0.43)) = 0.7986, rho = 0.9575; the part between the webs
    // 134 / 10 stays whole. psi from the section with the reduced flange, the web rule of EN 1993-1-5 4.4 for
    // d = 467, and the effective section summed from rectangles (each web keeps 0.4 rho x_c next to the
    // flange and 0.6 rho x_c next to the axis).
    Compute_hsq(500, 400, 600, 125, 8, 10, 15, 355);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class_topc, 4.0f);
    const double eps = std::sqrt(235.0 / 355), h = 500, b1 = 400, b2 = 600, tw = 8, tf1 = 10, tf2 = 15, r = 4;
    const double c_out = 121, d = 467;
    const double lo = (c_out / tf1) / (28.4 * eps * std::sqrt(0.43));
    const double rho_o = (lo - 0.188) / (lo * lo);
    ASSERT_LT(rho_o, 1.0);
    const double top = b1 - 2 * (1 - rho_o) * c_out;
    const double e1 = Sum_rectangles({{top, 0, tf1}, {2 * tw, tf1, h - tf2}, {b2, h - tf2, h}}).e;
    const double x_c = e1 - tf1 - r;
    const double psi = (x_c - d) / x_c;
    const double k = psi >= -1 ? 7.81 - 6.29 * psi + 9.78 * psi * psi : 5.98 * (1 - psi) * (1 - psi);
    const double lw = (d / tw) / (28.4 * eps * std::sqrt(k));
    const double rho_w = lw <= 0.5 + std::sqrt(0.085 - 0.055 * psi) ? 1.0 : (lw - 0.055 * (3 + psi)) / (lw * lw);
    const Rectangle_sum eff = Sum_rectangles({{top, 0, tf1},
                                              {2 * tw, tf1, tf1 + r + 0.4 * rho_w * x_c},
                                              {2 * tw, tf1 + r + x_c - 0.6 * rho_w * x_c, h - tf2},
                                              {b2, h - tf2, h}});
    EXPECT_NEAR(sec_weff_topc_1, eff.i / eff.e, eff.i / eff.e * 5e-5);
    EXPECT_NEAR(sec_weff_topc_2, eff.i / (h - eff.e), eff.i / (h - eff.e) * 5e-5);
}

TEST(HatBoxEffectiveModuli, SlenderEqualFlangeExample)
{
    Compute_hsq(700, 500, 800, 10, 4, 10, 8, 355);
    EXPECT_EQ(sec_class_topc, 4.0f);
    EXPECT_EQ(sec_class_botc, 4.0f);
    // The family's worked figures.
    EXPECT_NEAR(sec_weff_topc_1, 3.075e6, 0.001e6);
    EXPECT_NEAR(sec_weff_topc_2, 4.825e6, 0.001e6);
    EXPECT_NEAR(sec_weff_botc_1, 3.267e6, 0.001e6);
    EXPECT_NEAR(sec_weff_botc_2, 3.984e6, 0.001e6);
    EXPECT_FLOAT_EQ(sec_c_bot, 156.0f);
    EXPECT_EQ(sec_w_used_topc, sec_weff_topc_1);
    EXPECT_EQ(sec_w_used_botc, sec_weff_botc_1);
}

TEST(HatBoxEffectiveModuli, SlenderUnequalFlangeExample)
{
    Compute_hsq2(700, 500, 800, 10, 4, 10, 8, 355);
    EXPECT_FLOAT_EQ(sec_c_bot, 306.0f);
    EXPECT_EQ(sec_class_topc, 4.0f);
    EXPECT_EQ(sec_class_botc, 4.0f);
    // Block T as for type 24 (r = 4 in both); block B with its one projection.
    EXPECT_NEAR(sec_weff_topc_1, 3.075e6, 0.001e6);
    EXPECT_NEAR(sec_weff_topc_2, 4.825e6, 0.001e6);
    EXPECT_NEAR(sec_weff_botc_1, 2.807e6, 0.001e6);
    EXPECT_NEAR(sec_weff_botc_2, 3.913e6, 0.001e6);
}

TEST(HatBoxEffectiveModuli, BothSwitchesGiveTheElasticModuli)
{
    option_no_flange_buckling = -1;
    option_no_web_buckling = -1;
    Compute_hsq(700, 500, 800, 10, 4, 10, 8, 355);
    EXPECT_NEAR(sec_weff_topc_1, sec_wel_top, sec_wel_top * 1e-5);
    EXPECT_NEAR(sec_weff_botc_1, sec_wel_bot, sec_wel_bot * 1e-5);
    EXPECT_EQ(sec_vz_rd_shown, sec_vpl_rd);
}

TEST(HatBoxResistance, ShearOfBothWebs)
{
    Compute_hsq(300, 300, 540, 5, 6, 25, 15, 355);
    // hw / tw = 260 / 6 = 43.3 below 72 eps / 1.2 = 48.8: Av = 2 eta hw tw.
    EXPECT_NEAR(sec_shear_area, 2 * 1.2 * 260 * 6, 1e-3);
    EXPECT_NEAR(sec_v_rd, 3744 * 355 / std::sqrt(3.0) / 1000, 0.01);
    // Mf,Rd of the flanges alone: top 300 x 25 = 7500 mm2, bottom 540 x 15 = 8100 mm2, so the axis lies in the
    // bottom flange u = 600 / (2 x 540) = 0.5556 below its upper face; Wf = 7500 (300 - 12.5 - 14.4444)
    // + 540 (0.5556^2 + 14.4444^2) / 2 = 2047917 + 56417 = 2104333 mm3, Mf,Rd = 747.04 kNm.
    EXPECT_NEAR(sec_mf_rd, 2104333.3 * 355 / 1e6, 1e-2);
}

TEST(FlangeLoading, FactorAroundItsLimits)
{
    const float l = 23296.875f;  // fy 355, gamma_M0 1, tf2 15: 355 x 1.75 x 225 / 6
    gamma_m0 = 1.0f;
    EXPECT_FLOAT_EQ(Flange_load_resistance(355, 15), l);
    EXPECT_EQ(Flange_loading_factor(static_cast<float>(0.2 * l), l), 1.0f);
    // Just above 0.2 L: (sqrt(0.8) + 1.1) / 2
    EXPECT_NEAR(Flange_loading_factor(static_cast<float>(0.2 * l) * 1.0001f, l), (std::sqrt(0.8) + 1.1) / 2, 1e-4);
    EXPECT_NEAR(Flange_loading_factor(static_cast<float>(0.2 * l) * 1.0001f, l), 0.997, 0.001);
    EXPECT_FLOAT_EQ(Flange_loading_factor(l, l), 0.55f);
    const float over = Flange_loading_factor(2 * l, l);
    EXPECT_FALSE(std::isnan(over));
    EXPECT_FLOAT_EQ(over, 0.55f);
}

TEST(FlangeLoading, OverloadMetInTheSectionComputationTakesTheFactorAtTheLimit)
{
    // The line load of a previous check meets a flange it overloads: factor 0.55, no NaN.
    hsq_line_load = 1000;
    Compute_hsq2(285, 300, 430, 5, 6, 25, 15, 355);
    EXPECT_FLOAT_EQ(hsq_flange_load_factor, 0.55f);
    EXPECT_FALSE(std::isnan(sec_my_rd_topc));
    EXPECT_NEAR(sec_my_rd_topc, 0.55 * sec_w_used_topc * 355 / 1e6, 1e-2);
}

TEST(FlangeLoading, ShareOfTheEqualFlangeBox)
{
    // Type 24 with a load share of 90 % and type 25 with the same line load: H of type 24 is 0.9 of type 25's.
    section_type = 24;
    hsq_load_share_pct = 90;
    const float h24 = Flange_load_moment(20);
    section_type = 25;
    EXPECT_FLOAT_EQ(Flange_load_moment(20), 1200.0f);
    EXPECT_FLOAT_EQ(h24, 1080.0f);
}
