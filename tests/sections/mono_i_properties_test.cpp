// Welded singly symmetric I (type 22): gross properties, the stepping search of the plastic axis and the
// mono-symmetry values, against hand calculations of the three plates.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/mono_i_properties.h"

namespace {
void Set_mono_i(float h, float b1, float b2, float tw, float tf1, float tf2)
{
    mono_i_h = h;
    mono_i_b1 = b1;
    mono_i_b2 = b2;
    mono_i_tw = tw;
    mono_i_tf1 = tf1;
    mono_i_tf2 = tf2;
    steel_density = 7850;
}
}

TEST(MonoIProperties, DefaultsMatchHandCalculation)
{
    Set_mono_i(600, 200, 400, 12, 20, 20);
    Plate_properties_mono_I();
    ASSERT_TRUE(sec_valid);

    EXPECT_FLOAT_EQ(sec_area, 18720.0f);  // 200 x 20 + 12 x 560 + 400 x 20
    // z_el: (4000 x 590 + 6720 x 300 + 8000 x 10) / 18720
    const double z_el = (4000.0 * 590 + 6720.0 * 300 + 8000.0 * 10) / 18720;
    EXPECT_NEAR(sec_z_elastic, z_el, 1e-4);
    EXPECT_NEAR(sec_z_elastic, 238.034, 1e-3);
    const double iy = 200.0 * 8000 / 12 + 4000 * std::pow(590 - z_el, 2) + 12.0 * 560 * 560 * 560 / 12 +
                      6720 * std::pow(300 - z_el, 2) + 400.0 * 8000 / 12 + 8000 * std::pow(10 - z_el, 2);
    EXPECT_NEAR(sec_iy, iy, iy * 1e-6);
    EXPECT_NEAR(sec_iy, 1.113336e9, 0.000001e9);
    const double iz = 20.0 * 200 * 200 * 200 / 12 + 560.0 * 12 * 12 * 12 / 12 + 20.0 * 400 * 400 * 400 / 12;
    EXPECT_NEAR(sec_iz, iz, iz * 1e-6);
    EXPECT_NEAR(sec_iz, 1.200806e8, 0.000001e8);
    EXPECT_NEAR(sec_it, (200.0 * 8000 + 560.0 * 1728 + 400.0 * 8000) / 3, 1.0);
    // Iw = If1 If2 hs^2 / (If1 + If2), If1 = 200^3 x 20 / 12, If2 = 400^3 x 20 / 12, hs = 580
    const double if1 = 200.0 * 200 * 200 * 20 / 12, if2 = 400.0 * 400 * 400 * 20 / 12;
    EXPECT_NEAR(sec_iw, if1 * if2 * 580 * 580 / (if1 + if2), 1e-6 * 3.99e12);
    EXPECT_NEAR(sec_iw, 3.986963e12, 0.000001e12);
    EXPECT_NEAR(sec_wel_top, iy / (600 - z_el), 1.0);
    EXPECT_NEAR(sec_wel_top, 3.0758e6, 50);
    EXPECT_NEAR(sec_wel_bot, 4.6772e6, 50);
    EXPECT_EQ(sec_wel_y, sec_wel_top);

    // The exact axis: 8000 + 12 (z - 20) = 9360 gives z = 133.33; the search stops on the first grid value
    // above it, after 1314 steps of 0.1 each rounded to single precision.
    float grid = 2.0f;
    for (int step = 0; step < 1314; ++step)
        grid = static_cast<float>(grid + 0.1);
    EXPECT_EQ(sec_z_plastic, grid);
    EXPECT_NEAR(sec_z_plastic, 133.39894, 1e-4);
    const double z = sec_z_plastic;
    const double wpl = 8000 * (z - 10) + 12 * (z - 20) * (z - 20) / 2 + 12 * (580 - z) * (580 - z) / 2 + 4000 * (590 - z);
    EXPECT_NEAR(sec_wpl_y, wpl, wpl * 1e-6);
    EXPECT_NEAR(sec_wpl_y, 4.0875e6, 50);

    EXPECT_FLOAT_EQ(sec_r, 4.8f);
    EXPECT_FLOAT_EQ(sec_hw, 560.0f);
    EXPECT_FLOAT_EQ(sec_d, 550.4f);
    EXPECT_FLOAT_EQ(sec_c_top, 89.2f);
    EXPECT_FLOAT_EQ(sec_c_bot, 189.2f);
    EXPECT_NEAR(sec_mass, 146.952, 1e-3);
    EXPECT_NEAR(sec_surface, 2.376, 1e-6);
    // beta_top = If1 / (If1 + If2) = 1/9: z_sc = 580/9 + 10 - z_el, psi_f = -7/9,
    // zj top = (2/9 - 1) 0.5 x 580, zj bottom = (16/9 - 1) 0.4 x 580.
    EXPECT_NEAR(sec_z_shear_centre, 580.0 / 9 + 10 - z_el, 1e-3);
    EXPECT_NEAR(ltb_psi_f_top, -7.0 / 9, 1e-6);
    EXPECT_NEAR(ltb_psi_f_bot, 7.0 / 9, 1e-6);
    EXPECT_NEAR(sec_zj_topc, -225.56, 0.01);
    EXPECT_NEAR(sec_zj_botc, 180.44, 0.01);
    EXPECT_FLOAT_EQ(sec_t_max, 20.0f);
    EXPECT_EQ(sec_caption, "I 600x200/400x12x20/20  (Single symm.)");
}

TEST(MonoIProperties, EqualFlangesAreSymmetric)
{
    Set_mono_i(600, 300, 300, 12, 20, 20);
    Plate_properties_mono_I();
    EXPECT_FLOAT_EQ(sec_z_elastic, 300.0f);
    EXPECT_EQ(sec_zj_topc, 0.0);  // beta exactly 0.5 takes f = 0.5
    EXPECT_EQ(sec_zj_botc, 0.0f);
    EXPECT_EQ(sec_z_shear_centre, 0.0f);
    EXPECT_EQ(ltb_psi_f_top, 0.0f);
}

TEST(MonoIProperties, HeavyBottomFlangeHoldsThePlasticAxis)
{
    // Bottom flange 400 x 40 holds 16000 of A = 2000 + 12 x 540 + 16000 = 24480, half 12240:
    // the exact axis is 12240 / 400 = 30.6 inside the flange.
    Set_mono_i(600, 100, 400, 12, 20, 40);
    Plate_properties_mono_I();
    EXPECT_GT(sec_z_plastic, 30.6f);
    EXPECT_LT(sec_z_plastic, 30.6f + 0.1f);
    EXPECT_FLOAT_EQ(sec_t_max, 40.0f);
}

TEST(MonoIProperties, PlatesThatCannotFormTheSectionAreNotComputed)
{
    struct Case { const char* why; float h, b1, b2, tw, tf1, tf2; };
    const Case cases[] = {
        {"flanges fill the depth", 60, 200, 400, 12, 30, 30},
        {"no web depth d = hw - 2 r", 60, 200, 400, 12, 26, 26},
        {"top flange narrower than the web", 600, 10, 400, 12, 20, 20},
        {"bottom flange narrower than the web", 600, 200, 10, 12, 20, 20},
    };
    for (const Case& c : cases) {
        model_reset();
        ltb_psi_f_top = 0.5f;
        Set_mono_i(c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
        Plate_properties_mono_I();
        EXPECT_FALSE(sec_valid) << c.why;
        EXPECT_EQ(ltb_psi_f_top, 0.0f) << c.why;
    }
}
