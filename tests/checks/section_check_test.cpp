// Section check along a span, on read-back forces written by hand: a simply supported span of 5 m under
// q = 10 kN/m (V = 25 - 10x kN, M = -(25x - 5x^2) kNm, sagging negative), and smaller hand-made spans.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "checks/section_check.h"
#include "checks/slender_web_fixture.h"
#include "model/model.h"

namespace {

// Points as the analysis numbers them: 1 at 0, 2 at L, 3..51 at (i - 2) L / 50.
void Set_uniform_load_span(int span, float length, float q)
{
    readback_span_count = static_cast<int16_t>(span);
    readback_point_count[span] = 51;
    for (int i = 1; i <= 51; ++i) {
        const float x = i == 1 ? 0 : i == 2 ? length : (i - 2) * length / 50;
        readback_point_x[span][i] = x;
        readback_shear[span][i] = q * length / 2 - q * x;
        readback_moment[span][i] = -(q * length / 2 * x - q * x * x / 2);
    }
}

// A stocky class 1 I section: Mpl = My,Rd = 100 kNm, V_Rd = 200 kN.
void Set_stocky_i_section()
{
    section_type = 1;
    sec_class = 1;
    sec_mpl_rd = 100;
    sec_mel_rd = 90;
    sec_my_rd = 100;
    sec_v_rd = 200;
    sec_hw = 200;
    sec_tw = 6.5f;
    sec_eps = 1;
    steel_fy = 235;
    gamma_m0 = 1;
    gamma_m1 = 1;
    eta = 1.2f;
}

void Set_points(int span, std::initializer_list<std::pair<float, float>> shear_moment)
{
    readback_span_count = static_cast<int16_t>(span);
    int i = 0;
    for (const auto& [v, m] : shear_moment) {
        ++i;
        readback_point_x[span][i] = static_cast<float>(i);
        readback_shear[span][i] = v;
        readback_moment[span][i] = m;
    }
    readback_point_count[span] = static_cast<int16_t>(i);
}

TEST(SectionCheck, SimplySupportedUniformLoadGovernsAtStartForShearAndMidspanForBending)
{
    // Hand values: |V| 25 kN at both ends (start wins), M = -31.25 kNm at x = 2.5 m (point 27).
    Set_stocky_i_section();
    Set_uniform_load_span(1, 5, 10);
    Section_check_span_p01(1, 1);

    EXPECT_EQ(uf_v_point[1][1], 1);
    EXPECT_NEAR(uf_v[1][1], 25.0 / 200, 1e-6);
    EXPECT_NEAR(uf_v_ved[1][1], 25, 1e-4);
    EXPECT_EQ(uf_v_vrd[1][1], 200);
    EXPECT_EQ(uf_m_point[1][1], 27);
    EXPECT_NEAR(uf_m[1][1], 31.25 / 100, 1e-5);
    EXPECT_EQ(uf_mneg_point[1][1], 27);
    EXPECT_NEAR(uf_mneg_med[1][1], 31.25, 1e-4);
    EXPECT_EQ(uf_mneg_mrd[1][1], 100);
    EXPECT_FALSE(uf_mneg_reduced[1][1]);
    // No positive moment anywhere.
    EXPECT_EQ(uf_mpos[1][1], 0);
    EXPECT_EQ(uf_mpos_med[1][1], 0);
    EXPECT_EQ(uf_mpos_mrd[1][1], 0);
    EXPECT_EQ(span_shear_resistance[1], 200);
    EXPECT_FALSE(span_not_verifiable[1]);
    // Along the beam: point 3 at x = 0.1 m, M = -(2.5 - 0.05) = -2.45 kNm, V = 24 kN.
    EXPECT_NEAR(uf_m_along[1][3], 2.45 / 100, 1e-6);
    EXPECT_NEAR(uf_v_along[1][3], 24.0 / 200, 1e-6);
}

TEST(SectionCheck, TiesTakeTheLastBendingPointAndTheFirstShearPoint)
{
    Set_stocky_i_section();
    Set_points(2, {{-40, 10}, {40, 10}, {20, -10}, {40, 5}});
    Section_check_span_p01(2, 3);
    EXPECT_EQ(uf_m_point[2][3], 3);      // 10 at points 1, 2, 3: the last
    EXPECT_EQ(uf_mpos_point[2][3], 2);   // positive 10 at 1 and 2
    EXPECT_EQ(uf_mneg_point[2][3], 3);
    EXPECT_EQ(uf_v_point[2][3], 1);      // |V| 40 at 1, 2, 4: the first
}

TEST(SectionCheck, ShearAboveHalfTheResistanceReducesTheMomentResistance)
{
    // Point 1: VEd 150 of 200 -> rho 0.25, M_Rd = 100 - 0.25 x 200^2 x 6.5 x 235 / (4 x 10^6) = 96.18125.
    Set_stocky_i_section();
    Set_points(1, {{150, 40}, {0, 0}});
    Section_check_span_p01(1, 1);
    EXPECT_NEAR(uf_mpos_mrd[1][1], 96.18125, 1e-4);
    EXPECT_TRUE(uf_mpos_reduced[1][1]);
    EXPECT_NEAR(uf_mpos[1][1], 40 / 96.18125, 1e-6);
}

TEST(SectionCheck, SinglySymmetricSectionSkipsBendingWhereTheMomentIsZero)
{
    // A zero partial factor would make every moment resistance unformable: the supports with M = 0 never
    // ask for one, so a span whose moments are all zero is still verified, while type 1 is not.
    Set_stocky_i_section();
    section_type = 22;
    sec_class_topc = 1;
    sec_class_botc = 1;
    gamma_m0 = 0;
    Set_points(1, {{30, 0}, {-30, 0}, {10, 0}});
    Section_check_span_p22(1, 1);
    EXPECT_FALSE(span_not_verifiable[1]);
    EXPECT_EQ(uf_m[1][1], 0);
    EXPECT_EQ(uf_m_along[1][1], 0);
    EXPECT_NEAR(uf_v[1][1], 30.0 / 200, 1e-6);

    Section_check_span_p01(1, 1);
    EXPECT_TRUE(span_not_verifiable[1]);
}

TEST(SectionCheck, SinglySymmetricSectionUsesTheClassOfTheCompressedFlange)
{
    // Hogging (M < 0) class 4 top: Meff,topc 60; sagging class 1 bottom: Mpl 100.
    Set_stocky_i_section();
    section_type = 22;
    sec_class_topc = 4;
    sec_class_botc = 1;
    sec_meff_rd_topc = 60;
    Set_points(1, {{0, -30}, {0, 50}});
    Section_check_span_p22(1, 1);
    EXPECT_EQ(uf_mneg_mrd[1][1], 60);
    EXPECT_NEAR(uf_mneg[1][1], 0.5, 1e-6);
    EXPECT_EQ(uf_mpos_mrd[1][1], 100);
    EXPECT_NEAR(uf_m[1][1], 0.5, 1e-6);
    EXPECT_EQ(uf_m_point[1][1], 2);  // 0.5 at both points: the last
}

TEST(SectionCheck, GeneralSectionIsNeverReducedForShear)
{
    Set_stocky_i_section();
    section_type = 41;
    general_my_rd = 80;
    sec_vz_rd_shown = 100;
    Set_points(1, {{99, -40}, {99, 40}});
    Section_check_span_p41(1, 1);
    EXPECT_FALSE(uf_mneg_reduced[1][1]);
    EXPECT_FALSE(uf_mpos_reduced[1][1]);
    EXPECT_EQ(uf_mneg_mrd[1][1], 80);
    EXPECT_NEAR(uf_v[1][1], 0.99, 1e-6);
    EXPECT_EQ(span_shear_resistance[1], 100);
}

TEST(SectionCheck, TubeReducesByRhoAndTakesTheSectionShearResistance)
{
    // VEd 150 of 200: rho 0.25, M_Rd = 0.75 x 40.
    Set_stocky_i_section();
    section_type = 31;
    sec_my_rd = 40;
    Set_points(1, {{150, 15}, {0, 0}});
    Section_check_span_p31(1, 1);
    EXPECT_NEAR(uf_mpos_mrd[1][1], 30, 1e-5);
    EXPECT_NEAR(uf_mpos[1][1], 0.5, 1e-6);
    EXPECT_NEAR(uf_v[1][1], 0.75, 1e-6);
}

TEST(SectionCheck, ZeroResistanceMarksTheSpanNotVerifiableWithoutNan)
{
    Set_stocky_i_section();
    section_type = 41;
    general_my_rd = 0;
    sec_vz_rd_shown = 0;
    Set_points(1, {{10, 5}, {10, 0}});
    Section_check_span_p41(1, 1);
    EXPECT_TRUE(span_not_verifiable[1]);
    EXPECT_TRUE(std::isfinite(uf_m[1][1]));
    EXPECT_TRUE(std::isfinite(uf_v[1][1]));
    EXPECT_TRUE(std::isfinite(uf_m_along[1][1]));
    EXPECT_EQ(uf_m[1][1], 0);
}

TEST(SectionCheck, ZeroShearLeavesTheSpanShearResistanceUnchanged)
{
    Set_stocky_i_section();
    span_shear_resistance[1] = 123;
    Set_points(1, {{0, 5}, {0, 0}});
    Section_check_span_p01(1, 1);
    EXPECT_EQ(uf_v[1][1], 0);
    EXPECT_EQ(span_shear_resistance[1], 123);
}

TEST(SectionCheck, AlongTheBeamKeepsTheLargestOverCombinations)
{
    Set_stocky_i_section();
    Set_points(1, {{20, 10}, {0, 0}});
    Section_check_span_p01(1, 1);
    Set_points(1, {{10, 30}, {0, 0}});
    Section_check_span_p01(1, 2);
    EXPECT_NEAR(uf_m_along[1][1], 0.3, 1e-6);
    EXPECT_NEAR(uf_v_along[1][1], 0.1, 1e-6);
}


// The slender-web girder as a singly symmetric I (22) or a hat-shaped box (24): one point, VEd 50 kN (below
// half of V_Rd, so no reduction of the moment resistance), class 3 both ways.
void Set_slender_web_girder(int16_t type)
{
    Set_slender_web();
    section_type = type;
    gamma_m0 = 1;
    sec_class_topc = 3;
    sec_class_botc = 3;
    sec_mel_rd = 2000;
    hsq_flange_load_option = 0;
    hsq_flange_load_factor = 1;
}

struct Signed_moment_case {
    const char* name;
    int16_t type;
    float moment;          // kNm, negative compresses the top flange
    double expected_v_rd;  // kN
};

void PrintTo(const Signed_moment_case& c, std::ostream* os)
{
    *os << c.name;
}

class Shear_at_signed_moment : public testing::TestWithParam<Signed_moment_case> {};

TEST_P(Shear_at_signed_moment, FlangeContributionDependsOnTheSizeOfTheMomentNotItsSign)
{
    const Signed_moment_case& c = GetParam();
    Set_slender_web_girder(c.type);
    Set_points(1, {{50, c.moment}});
    if (c.type == 22)
        Section_check_span_p22(1, 1);
    else
        Section_check_span_p24(1, 1);
    EXPECT_FALSE(span_not_verifiable[1]);
    EXPECT_NEAR(uf_v_vrd[1][1], c.expected_v_rd, 0.05);
    EXPECT_NEAR(sec_vz_rd_shown, c.expected_v_rd, 0.05);
    EXPECT_NEAR(uf_v[1][1], 50 / c.expected_v_rd, 1e-6);
}

// By hand (EN 1993-1-5 5.2, 5.4): lambda_w = 1000 / (86.4 x 0.81362 x 6) = 2.371, chi_w = 0.83 / 2.371 = 0.3501,
// Vbw = 0.3501 x 355 x 1000 x 6 / (1.73205 x 1000) = 430.51 kN per web. Flange (weaker one: both 300 x 20;
// 15 eps tf = 244 mm each side of a web, so all 300 count): c = 1000 (0.25 + 1.6 x 300 x 20^2 / (6 x 1000^2))
// = 282 mm, Vbf = 300 x 20^2 x 355 / (282 x 1) / 1000 = 151.06 kN at MEd = 0.
// |MEd| = 1.2 Mf,Rd = 600 kNm: no flange contribution whatever the sign, V_Rd = Vbw (430.51; two webs of the
// hat-shaped box 861.02). A signed -600 would give 1 - 1.44 < 0 and 430.51 - 0.44 x 151.06 = 364.04.
// |MEd| = 0.5 Mf,Rd = 250 kNm: Vbf x (1 - 0.25) = 113.30 either sign: 543.81, and 974.32 with two webs
// (below the limit 2 x 1.2 x 355 x 6000 / 1732.05 = 2951.4).
INSTANTIATE_TEST_SUITE_P(
    SlenderWebs, Shear_at_signed_moment,
    testing::Values(Signed_moment_case{"singly_symmetric_i_sagging_above_mf", 22, 600, 430.51},
                    Signed_moment_case{"singly_symmetric_i_hogging_above_mf", 22, -600, 430.51},
                    Signed_moment_case{"singly_symmetric_i_sagging_half_mf", 22, 250, 543.81},
                    Signed_moment_case{"singly_symmetric_i_hogging_half_mf", 22, -250, 543.81},
                    Signed_moment_case{"hat_shaped_box_sagging_above_mf", 24, 600, 861.02},
                    Signed_moment_case{"hat_shaped_box_hogging_above_mf", 24, -600, 861.02},
                    Signed_moment_case{"hat_shaped_box_sagging_half_mf", 24, 250, 974.32},
                    Signed_moment_case{"hat_shaped_box_hogging_half_mf", 24, -250, 974.32}),
    [](const testing::TestParamInfo<Signed_moment_case>& info) { return std::string(info.param.name); });

}
