// Shear resistance with web shear buckling, checked against hand calculations of EN 1993-1-5 section 5:
// lambda_w = hw / (86.4 eps tw) or hw / (37.4 eps tw sqrt(k_tau)), chi_w of Table 5.1,
// Vbw = chi_w fy hw tw / (sqrt3 gamma_M1), Vbf = bf tf^2 fy / (c gamma_M1) (1 - (MEd/Mf,Rd)^2).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/shear_resistance.h"
#include "checks/slender_web_fixture.h"
#include "model/model.h"

namespace {

struct Web_case {
    const char* name;
    int16_t stiffeners;
    int16_t rigid_end_post;
    float med;
    double expected_v_rd;  // kN
};

class Shear_buckling_p01 : public testing::TestWithParam<Web_case> {};

TEST_P(Shear_buckling_p01, ResistanceOfSlenderWeb)
{
    const Web_case& c = GetParam();
    Set_slender_web();
    web_stiffener_flag[1] = c.stiffeners;
    end_stiffener_type[1] = c.rigid_end_post;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, c.med, v_rd));
    EXPECT_NEAR(v_rd, c.expected_v_rd, 0.05);
}

// No stiffeners: lambda_w = 1000 / (86.4 x 0.81362 x 6) = 2.371; non-rigid chi_w = 0.83/2.371 = 0.350,
// Vbw = 0.350 x 355 x 6000 / 1732.05 = 430.5; rigid chi_w = 1.37/(0.7 + 2.371) = 0.446, Vbw = 548.6.
// Stiffeners at a = hw = 1000: k_tau = 5.34 + 4 = 9.34, lambda_w = 1000 / (37.4 x 0.81362 x 6 x 3.0561)
// = 1.792, chi_w = 0.4631, Vbw = 569.5. MEd = 0: c = 1000 (0.25 + 1.6 x 300 x 400 / (6 x 10^6)) = 282 mm,
// Vbf = 300 x 400 x 355 / 282 / 1000 = 151.06; MEd = Mf,Rd / 2 takes 0.75 of it.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, Shear_buckling_p01,
    testing::Values(Web_case{"unstiffened_non_rigid", 0, 0, 500, 430.51},
                    Web_case{"unstiffened_rigid", 0, 1, 500, 548.62},
                    Web_case{"unstiffened_moment_above_mf", 0, 0, 600, 430.51},
                    Web_case{"stiffened_at_hw_non_rigid", 1, 0, 500, 569.53},
                    Web_case{"stiffened_zero_moment_full_flange", 1, 0, 0, 569.53 + 151.06},
                    Web_case{"stiffened_half_mf_three_quarters", 1, 0, 250, 569.53 + 0.75 * 151.06},
                    Web_case{"unstiffened_zero_moment_panel_is_the_span", 0, 0, 0, 430.51 + 151.06}),
    [](const testing::TestParamInfo<Web_case>& info) { return std::string(info.param.name); });

struct Chi_w_case {
    const char* name;
    float hw;
    int16_t rigid_end_post;
    double expected_v_rd;  // kN
};

class Table_5_1 : public testing::TestWithParam<Chi_w_case> {};

TEST_P(Table_5_1, ReductionFactorByEndPost)
{
    // eps 1, tw 10, fy 235, eta 1.2, no stiffeners: lambda_w = hw / 864; MEd above Mf,Rd, so no flange part.
    // V = chi_w x 235 x hw x 10 / sqrt3 / 1000.
    const Chi_w_case& c = GetParam();
    Set_slender_web();
    steel_fy = 235;
    sec_eps = 1;
    sec_tw = 10;
    sec_hw = c.hw;
    end_stiffener_type[1] = c.rigid_end_post;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 600, v_rd));
    EXPECT_NEAR(v_rd, c.expected_v_rd, 0.02);
}

// lambda_w 0.9 (between 0.83/eta and 1.08): 0.83/0.9 with either end post, V = 972.97. lambda_w 1.2: rigid 1.37/1.9 = 0.72105 (V 1014.31), non-rigid 0.83/1.2 (V 972.97).
INSTANTIATE_TEST_SUITE_P(
    EnvelopeOfChiW, Table_5_1,
    testing::Values(Chi_w_case{"rigid_below_1_08_as_non_rigid", 777.6f, 1, 972.97},
                    Chi_w_case{"non_rigid_below_1_08", 777.6f, 0, 972.97},
                    Chi_w_case{"rigid_above_1_08", 1036.8f, 1, 1014.31},
                    Chi_w_case{"non_rigid_above_1_08", 1036.8f, 0, 972.97}),
    [](const testing::TestParamInfo<Chi_w_case>& info) { return std::string(info.param.name); });

TEST(ShearResistance, StiffenerSpacingJustBelowWebHeightUsesTheOtherBucklingCoefficient)
{
    // a = 999: a/hw < 1, k_tau = 4 + 5.34 (1000/999)^2 = 9.3507 (just above 9.34);
    // lambda_w = 1000 / (37.4 x 0.81362 x 6 x sqrt(9.3507)) = 1.7912, Vbw = 0.83/1.7912 x 1229.8 = 569.85.
    Set_slender_web();
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 999;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 500, v_rd));
    const double k_tau = 4 + 5.34 * (1000.0 / 999) * (1000.0 / 999);
    const double lambda_w = 1000 / (37.4 * std::sqrt(235.0 / 355) * 6 * std::sqrt(k_tau));
    EXPECT_NEAR(v_rd, 0.83 / lambda_w * 355 * 6000 / (std::sqrt(3.0) * 1000), 0.01);
    EXPECT_GT(v_rd, 569.53);
}

TEST(ShearResistance, WebExactlyAtTheSlendernessLimitIsSlender)
{
    // eta 1, eps 1: hw/tw = 720/10 = 72 = 72 eps/eta exactly. Slender: lambda_w = 720/864 = 0.8333,
    // chi_w = 0.83/0.8333 = 0.996, V = 0.996 x 235 x 7200 / 1732.05 = 972.97 (not the stocky 500).
    Set_slender_web();
    steel_fy = 235;
    sec_eps = 1;
    eta = 1;
    sec_hw = 720;
    sec_tw = 10;
    sec_v_rd = 500;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 1000, v_rd));
    EXPECT_NEAR(v_rd, 972.97, 0.02);

    sec_hw = 719.9f;
    ASSERT_TRUE(Shear_resistance_p01(1, 1000, v_rd));
    EXPECT_EQ(v_rd, 500);
}

TEST(ShearResistance, SinglePrecisionLimitDecidesAtEta12)
{
    // 72 x 1 / 1.2 is 60.000000000000007 in double but rounds below 60 in single precision, so a web of
    // hw/tw = 60 is slender: lambda_w = 600/864 = 0.6944 >= 0.83/1.2, V = 0.83/0.6944 x 235 x 6000/1732.05
    // = 972.97.
    Set_slender_web();
    steel_fy = 235;
    sec_eps = 1;
    sec_hw = 600;
    sec_tw = 10;
    const float limit = 72.0f * sec_eps / eta;
    ASSERT_LE(limit, 60.0f);
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 1000, v_rd));
    EXPECT_NEAR(v_rd, 972.97, 0.02);
}

TEST(ShearResistance, LargeFlangeContributionStopsAtThePlasticWebLimit)
{
    // a = hw = 600: lambda_w = 600 / (37.4 x 10 x 3.0561) = 0.525 < 0.83/1.2, so chi_w = eta and Vbw is
    // already eta fy hw tw / sqrt3 = 1.2 x 235 x 6000 / 1732.05 = 976.88; the flange part is cut off.
    Set_slender_web();
    steel_fy = 235;
    sec_eps = 1;
    sec_hw = 600;
    sec_tw = 10;
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 600;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 976.88, 0.01);
}

TEST(ShearResistance, FlangeWidthCountsAtMost15EpsTfEachSideOfTheWeb)
{
    // b 600, tf 10: bf = 30 x 0.81362 x 10 + 6 = 250.08; c = 1000 (0.25 + 1.6 x 250.08 x 100 / 6e6)
    // = 256.67; Vbf = 250.08 x 100 x 355 / 256.67 / 1000 = 34.59 (the full width would give 49.0).
    Set_slender_web();
    sec_b = 600;
    sec_tf = 10;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 430.51 + 34.59, 0.05);
}

TEST(ShearResistance, SinglySymmetricUsesTheWeakerFlange)
{
    // Top 200 x 10 (A 2000) is weaker than bottom 300 x 20: c = 1000 (0.25 + 1.6 x 200 x 100 / 6e6)
    // = 255.33, Vbf = 200 x 100 x 355 / 255.33 / 1000 = 27.81.
    Set_slender_web();
    section_type = 22;
    sec_b1 = 200;
    sec_tf1 = 10;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p22(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 430.51 + 27.81, 0.05);
}

TEST(ShearResistance, HatShapedBoxHasTwoWebs)
{
    // Av = 2 x 6000: Vbw = 2 x 569.53 = 1139.05 with stiffeners at 1000; the flange 300 x 20 adds 151.06
    // (c with one tw) at MEd = 0; the limit 2 x 1.2 x 355 x 6000 / 1732.05 = 2951.4 does not act.
    Set_slender_web();
    section_type = 24;
    web_stiffener_flag[1] = 1;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p24(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 1139.05 + 151.06, 0.1);
}

TEST(ShearResistance, HollowSectionShearAreaAndWeldedBoxWebs)
{
    // hw 292, tw 4, fy 355: hw/tw = 73 >= 72 x 0.81362 / 1.2 = 48.8. lambda_w = 292 / (86.4 x 0.81362 x 4)
    // = 1.0385, chi_w = 0.83/1.0385 = 0.7993. RHS A 5000, h 300, b 200: Av = 5000 x 300 / 500 = 3000,
    // V = 0.7993 x 355 x 3000 / 1732.05 = 491.45. Welded box: Av = 2 x 292 x 4 = 2336, V = 382.67.
    Set_slender_web();
    sec_hw = 292;
    sec_tw = 4;
    sec_area = 5000;
    sec_h = 300;
    sec_b = 200;
    float v_rd = 0;
    section_type = 7;
    ASSERT_TRUE(Shear_resistance_p06(1, v_rd));
    EXPECT_NEAR(v_rd, 491.45, 0.05);
    section_type = 23;
    ASSERT_TRUE(Shear_resistance_p06(1, v_rd));
    EXPECT_NEAR(v_rd, 382.67, 0.05);
}

TEST(ShearResistance, WebBucklingNotTakenIntoAccountGivesThePlasticResistance)
{
    Set_slender_web();
    option_no_web_buckling = -1;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_EQ(v_rd, 1234);
    ASSERT_TRUE(Shear_resistance_p22(1, 0, v_rd));
    EXPECT_EQ(v_rd, 1234);
    ASSERT_TRUE(Shear_resistance_p06(1, v_rd));
    EXPECT_EQ(v_rd, 1234);
    // Stocky webs too.
    sec_hw = 100;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_EQ(v_rd, 1234);
    // The hat-shaped boxes keep the buckling resistance (2 x 430.51 + 151.06 at MEd = 0).
    sec_hw = 1000;
    section_type = 24;
    ASSERT_TRUE(Shear_resistance_p24(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 2 * 430.51 + 151.06, 0.1);
}

TEST(ShearResistance, StockyWebTakesTheSectionResistance)
{
    Set_slender_web();
    sec_hw = 200;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_EQ(v_rd, 999);
}

TEST(ShearResistance, ZeroStiffenerSpacingOnASlenderWebCannotBeFormed)
{
    Set_slender_web();
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 0;
    float v_rd = -1;
    EXPECT_FALSE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_EQ(v_rd, 0);
    EXPECT_FALSE(Shear_resistance_p24(1, 0, v_rd));
    EXPECT_FALSE(Shear_resistance_p06(1, v_rd));
    // Without stiffeners the panel is the span: a span of length 0 cannot form c either.
    web_stiffener_flag[1] = 0;
    span_length[1] = 0;
    EXPECT_FALSE(Shear_resistance_p01(1, 0, v_rd));
    sec_tw = 0;
    EXPECT_FALSE(Shear_resistance_p06(1, v_rd));
}

TEST(ShearResistance, SpanWithoutStiffenersTakesTheWholeSpanAsPanelNotALeftoverSpacing)
{
    // The stiffener dialog keeps a spacing of 250 mm typed after the stiffeners were switched off; the 1 m
    // span's web has no intermediate stiffener, so the panel is a = 1000 mm: c = 282 mm and
    // Vbf = 300 x 20^2 x 355 / 282 / 1000 = 151.06 kN at MEd = 0. The leftover spacing would give
    // c = 70.5 mm and four times that flange contribution, 604.3 kN.
    Set_slender_web();
    web_stiffener_flag[1] = 0;
    web_stiffener_spacing[1] = 250;
    float v_rd = 0;
    ASSERT_TRUE(Shear_resistance_p01(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 430.51 + 151.06, 0.05);
    ASSERT_TRUE(Shear_resistance_p22(1, 0, v_rd));
    EXPECT_NEAR(v_rd, 430.51 + 151.06, 0.05);
}

}
