// Box resistance path: class limits (strict), effective modulus and resistances of the welded box against
// hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/box_resistance.h"
#include "sections/welded_box.h"
#include "support/section_helpers.h"

namespace {
void Compute_welded_box(float h, float b, float a, float tw, float tf, float fy)
{
    section_type = 23;
    box_h = h, box_b = b, box_a = a, box_tw = tw, box_tf = tf;
    Set_test_steel(fy);
    Plate_properties_welded_box();
    Effective_modulus_box();
    Box_class_and_resistance();
}
}

TEST(BoxClass, RatiosOnALimitFallInTheNextClass)
{
    struct Case { const char* what; float d, tw, c, tf; int web, flange, section; };
    const Case cases[] = {
        {"web exactly 72 eps", 720, 10, 100, 10, 2, 1, 2},
        {"web just below 72 eps", 719, 10, 100, 10, 1, 1, 1},
        {"web exactly 124 eps", 1240, 10, 100, 10, 4, 1, 4},
        {"flange exactly 33 eps", 300, 10, 330, 10, 1, 2, 2},
        {"flange exactly 42 eps", 300, 10, 420, 10, 1, 4, 4},
        {"web class 1 with flange class 3", 300, 10, 400, 10, 1, 3, 3},
    };
    for (const Case& c : cases) {
        sec_eps = 1.0f;  // fy 235
        sec_d = c.d, sec_tw = c.tw, sec_c = c.c, sec_tf = c.tf;
        EXPECT_EQ(Classify_box_section(), c.section) << c.what;
        EXPECT_EQ(sec_class_web, c.web) << c.what;
        EXPECT_EQ(sec_class_flange, c.flange) << c.what;
    }
}

TEST(BoxResistance, NewProjectBoxInS355)
{
    Compute_welded_box(600, 600, 50, 10, 20, 355);
    const double eps = std::sqrt(235.0 / 355);
    // Web 552 / 10 = 55.2 below 72 eps = 58.6, flange 480 / 20 = 24 below 33 eps = 26.8: class 1, Wpl.
    EXPECT_EQ(sec_class, 1.0f);
    EXPECT_EQ(sec_w_used, sec_wpl_y);
    EXPECT_NEAR(sec_my_rd, 8.528e6 * 355 / 1e6, 0.01);
    EXPECT_NEAR(sec_mf_rd, 580.0 * 600 * 20 * 355 / 1e6, 0.01);  // (h - tf) b tf fy
    // Av = 2 hw tw = 11200; hw / tw = 56 is not below 72 eps / 1.2 = 48.8: shear buckling with
    // lambda_w = 560 / (86.4 eps 10) above 0.83 / 1.2, chi = 0.83 / lambda_w.
    EXPECT_FLOAT_EQ(sec_shear_area, 11200.0f);
    const double lambda_w = 560 / (86.4 * eps * 10);
    EXPECT_NEAR(sec_v_rd, 0.83 / lambda_w * 11200 * 355 / std::sqrt(3.0) / 1000, 0.05);
    EXPECT_NEAR(sec_vpl_rd, 11200 * 355 / std::sqrt(3.0) / 1000, 0.05);
}

TEST(BoxResistance, ElasticDesignMakesClassOneUseTheElasticModulus)
{
    option_elastic_design = -1;
    Compute_welded_box(600, 600, 50, 10, 20, 355);
    EXPECT_EQ(sec_w_used, sec_wel_y);
    EXPECT_EQ(sec_my_rd, sec_mel_rd);
}

TEST(BoxEffectiveModulus, BothSwitchesGiveTheElasticModulus)
{
    option_no_flange_buckling = -1;
    option_no_web_buckling = -1;
    // A slender box: flange 788 / 12 and web 968 / 6 far past their limits.
    Compute_welded_box(1000, 800, 0, 6, 12, 355);
    EXPECT_NEAR(sec_weff_y, sec_iy / 500.0, sec_iy / 500.0 * 1e-6);
}

TEST(BoxEffectiveModulus, SlenderBoxMatchesRectangleSum)
{
    // h 1000, b 800, a 0, tw 6, tf 12, S355. Flange: internal plate c = 788, k 4; web d = 968 under psi from
    // the section with the reduced flange; d = h - 2 (tf + r) with r = 4 starts tf + r = 16 below the compressed
    // face, so its compressed depth is bc = zc - 16 (1.5 tf = 18 is the start of d in a rolled tube only, and
    // would misplace psi: -1.008 instead of -1 for the gross section). The effective section
    // is summed from rectangles (the flange keeps b - (1 - rho_f) c; each web keeps 0.4 rho_w bc above and
    // the rest below the hole) and compared with the program's subtraction form.
    Compute_welded_box(1000, 800, 0, 6, 12, 355);
    const double eps = std::sqrt(235.0 / 355), h = 1000, b = 800, tw = 6, tf = 12, c = 788, d = 968;
    const double lf = (c / tf) / (28.4 * eps * 2);
    const double rho_f = std::min(1.0, (lf - 0.22) / (lf * lf));
    const double zc = Sum_rectangles({{b - (1 - rho_f) * c, 0, tf}, {2 * tw, tf, h - tf}, {b, h - tf, h}}).e;
    const double d_start = tf + 4;
    const double bc = zc - d_start;
    const double psi = -(d - bc) / bc;
    const double k = psi >= -1 ? 7.81 - 6.29 * psi + 9.78 * psi * psi : 5.98 * (1 - psi) * (1 - psi);
    const double lw = (d / tw) / (28.4 * eps * std::sqrt(k));
    const double rho_w = std::min(1.0, (lw - 0.055 * (3 + psi)) / (lw * lw));
    ASSERT_LT(rho_f, 1.0);
    ASSERT_LT(rho_w, 1.0);
    const Rectangle_sum eff = Sum_rectangles({{b - (1 - rho_f) * c, 0, tf},
                                              {2 * tw, tf, d_start + 0.4 * rho_w * bc},
                                              {2 * tw, d_start + bc - 0.6 * rho_w * bc, h - tf},
                                              {b, h - tf, h}});
    EXPECT_NEAR(sec_weff_y, eff.i / eff.e, eff.i / eff.e * 5e-4);
    EXPECT_EQ(sec_class, 4.0f);
    EXPECT_EQ(sec_w_used, sec_weff_y);
}

TEST(BoxClass, FlangeOverhangIsAnOutstand)
{
    // h 600, b 600, a 130, tw 10 (r 4), tf 12, S355 (eps 0.8136): the part between the webs 320 / 12 = 26.67 is
    // below 33 eps = 26.85, but each overhang beyond its weld, 130 - 4 = 126, gives 126 / 12 = 10.5 between
    // 10 eps = 8.14 and 14 eps = 11.39: class 3 (EN 1993-1-1 Table 5.2, outstand flanges), elastic modulus.
    Compute_welded_box(600, 600, 130, 10, 12, 355);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class_flange, 3);
    EXPECT_EQ(sec_class, 3);
    EXPECT_EQ(sec_w_used, sec_wel_y);
    // Webs set in by a = 0 leave no overhang: the same flange is class 1.
    Compute_welded_box(600, 340, 0, 10, 12, 355);
    EXPECT_EQ(sec_class_flange, 1);
}

TEST(BoxEffectiveModulus, SlenderOverhangsAreReduced)
{
    // h 600, b 600, a 130, tw 10 (r 4), tf 10, S355. Overhang c = 126, c / tf 12.6 above 14 eps: class 4,
    // lambda_p = 12.6 / (28.4 eps sqrt(0.43)) = 0.8316, rho = (0.8316 - 0.188) / 0.8316^2 = 0.9306. The part
    // between the webs, 320 / 10: lambda_p = 32 / (28.4 eps 2) = 0.6925, rho = 0.9853. The webs (d/tw 57.2)
    // stay whole. Effective section by rectangles: the compressed flange keeps b - (1 - rho_f) 320
    // - 2 (1 - rho_o) 126, the webs and the other flange are whole; Weff = I / e at the compressed face.
    Compute_welded_box(600, 600, 130, 10, 10, 355);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class, 4);
    const double eps = std::sqrt(235.0 / 355), h = 600, b = 600, tw = 10, tf = 10, c = 320, c_o = 126;
    const double lo = (c_o / tf) / (28.4 * eps * std::sqrt(0.43));
    const double rho_o = (lo - 0.188) / (lo * lo);
    const double li = (c / tf) / (28.4 * eps * 2);
    const double rho_f = (li - 0.22) / (li * li);
    ASSERT_LT(rho_o, 1.0);
    ASSERT_LT(rho_f, 1.0);
    const double top = b - (1 - rho_f) * c - 2 * (1 - rho_o) * c_o;
    const Rectangle_sum eff = Sum_rectangles({{top, 0, tf}, {2 * tw, tf, h - tf}, {b, h - tf, h}});
    EXPECT_NEAR(sec_weff_y, eff.i / eff.e, eff.i / eff.e * 5e-5);
    EXPECT_EQ(sec_w_used, sec_weff_y);
}
