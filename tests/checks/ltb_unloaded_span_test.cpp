// Lateral-torsional buckling of spans without transverse load: diagram labels, design end moments, psi,
// the moment-factor table, and the buckling length of the span check.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/ltb_check.h"
#include "checks/ltb_resistance.h"
#include "checks/ltb_unloaded_span.h"
#include "checks/ltb_span_fixture.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

// Span 1 of 6 m, 51 points, moment linear from m1 to m2 (no transverse load).
void Set_linear_span(float m1, float m2)
{
    Set_span(1, 6, [m1, m2](float x) { return m1 + (m2 - m1) * x / 6; });
}

struct C_factor_case {
    float k, psi, psi_f;
    float c1, c3;
};

class C_factor_table : public testing::TestWithParam<C_factor_case> {};

TEST_P(C_factor_table, InterpolatedMomentFactors)
{
    const C_factor_case& c = GetParam();
    float c1 = 0;
    float c3 = 0;
    C1_c3_unloaded(c.k, c.psi, c.psi_f, c1, c3);
    EXPECT_NEAR(c1, c.c1, 1e-5);
    EXPECT_NEAR(c3, c.c3, 1e-5);
}

// Nodes of the table; psi -0.6 lies 0.6 of the way from -0.75 (2.60) to -0.5 (2.35): 2.45; k 0.7 is 0.4
// of the way from the column 0.5 to 1.0, k 2.0 extrapolates three column widths (1.05 - 3 x 0.05 = 0.90).
INSTANTIATE_TEST_SUITE_P(
    Table, C_factor_table,
    testing::Values(C_factor_case{1.0f, 0.0f, 0, 1.77f, 1.0f}, C_factor_case{1.0f, 0.5f, 0, 1.31f, 1.0f},
                    C_factor_case{1.0f, -0.6f, 0, 2.45f, 1.0f}, C_factor_case{1.0f, 1.0f, 0, 1.00f, 1.0f},
                    C_factor_case{0.5f, 1.0f, 0, 1.05f, 1.019f}, C_factor_case{2.0f, 1.0f, 0, 0.90f, 0.962f},
                    C_factor_case{0.7f, 1.0f, 0, 1.03f, 1.0114f}, C_factor_case{1.0f, -1.0f, 0, 2.60f, 0.0f},
                    C_factor_case{0.5f, -1.0f, -0.5f, 2.45f, 0.475f},
                    C_factor_case{1.0f, -0.5f, 0.25f, 2.35f, 1.0f}, C_factor_case{0.5f, -0.5f, 0.25f, 2.42f, 0.52f},
                    C_factor_case{1.0f, -1.0f, 0.5f, 2.60f, -0.5f}));

struct Diagram_case {
    const char* name;
    float m1, m2;
    const char* label;
    float med_bot, med_top, psi;
};

class Unloaded_diagram : public testing::TestWithParam<Diagram_case> {};

TEST_P(Unloaded_diagram, LabelDesignMomentsAndRatio)
{
    const Diagram_case& c = GetParam();
    Set_linear_span(c.m1, c.m2);
    std::string label = "unchanged";
    Classify_unloaded_diagram(1, label);
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(Design_end_moment_bot(c.m1, c.m2), c.med_bot);
    EXPECT_EQ(Design_end_moment_top(c.m1, c.m2), c.med_top);
    EXPECT_NEAR(End_moment_ratio(c.m1, c.m2), c.psi, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    EndMoments, Unloaded_diagram,
    testing::Values(Diagram_case{"opposite_equal", 10, -10, "3.1", 10, -10, -1},
                    Diagram_case{"simple_end_to_hogging_support", 0, -30, "3.1", 0, -30, 0},
                    Diagram_case{"positive_falling", 20, 5, "3.2", 20, 0, 0.25f},
                    Diagram_case{"negative_to_positive", -10, 10, "3.3", 10, -10, -1},
                    Diagram_case{"negative_rising", -20, -10, "3.4", 0, -20, 0.5f},
                    Diagram_case{"constant", -15, -15, "unchanged", 0, -15, 1},
                    Diagram_case{"all_zero", 0, 0, "unchanged", 0, 0, 0}),
    [](const testing::TestParamInfo<Diagram_case>& info) { return std::string(info.param.name); });

struct Length_case {
    const char* name;
    float k;
    double c1;      // by hand, over
    double length;  // m
};

class Unloaded_buckling_length : public testing::TestWithParam<Length_case> {};

TEST_P(Unloaded_buckling_length, TopFlangeUnderEqualEndMoments)
{
    // Equal hogging end moments -50 kNm (psi 1). k 2: the span 12 m long under uniform moment, C1 1.00 (the
    // table's column read at k 2 gave 0.90): Mcr = 39.62 kNm, lambda 1.931, chi 0.2379, Mb,Rd 35.13. k 0.7: C1
    // 1.03 at L = 6 m: Mcr 93.09, Mb,Rd 72.90.
    const Length_case& c = GetParam();
    Set_ipe_300_section();
    Set_linear_span(-50, -50);
    ltb_k_top[1] = c.k;
    Ltb_unloaded_top(1, 3, 2);
    const double mb_rd = Ipe_300_mb_rd_by_hand(c.c1, c.length);
    EXPECT_NEAR(ltb_mbrd_top[1][3], mb_rd, 2e-4 * mb_rd);
    EXPECT_EQ(ltb_med_top[1][3], -50);
    EXPECT_NEAR(uf_ltb_top[1][3], 50 / mb_rd, 2e-4 * 50 / mb_rd);
    EXPECT_EQ(ltb_diagram_invalid[1], "False");
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, Unloaded_buckling_length,
                         testing::Values(Length_case{"k_2_doubles_the_length", 2.0f, 1.00, 12},
                                         Length_case{"k_0_7_keeps_the_span", 0.7f, 1.03, 6},
                                         Length_case{"k_1", 1.0f, 1.00, 6}),
                         [](const testing::TestParamInfo<Length_case>& info) { return std::string(info.param.name); });

TEST(LtbUnloaded, BottomFlangeOfOppositeEndMomentsShowsItsLabel)
{
    // M1 10, M2 -10: "3.1", psi -1, C1 2.60 at k 1; bottom flange MEd 10.
    Set_ipe_300_section();
    Set_linear_span(10, -10);
    Ltb_unloaded_bot(1, 1, 1);
    EXPECT_EQ(ltb_diagram_label, "3.1");
    EXPECT_EQ(Recorded_window(main_window_name).text("Lbl_ok_0"), "3.1");
    EXPECT_EQ(Recorded_window(main_window_name).fore_color("Lbl_ok_0"), 0xC000);
    EXPECT_EQ(ltb_med_bot[1][1], 10);
    EXPECT_NEAR(ltb_c1_bot[1][1], 2.60, 1e-5);
    EXPECT_EQ(ltb_c2_bot[1][1], 0);
    EXPECT_GT(uf_ltb_bot[1][1], 0);
}

TEST(LtbUnloaded, EachFlangeMcrReferredToTheMomentThatCompressesIt)
{
    // Reverse curvature, M1 100 kNm (bottom flange compressed at the start), M2 -50 kNm (top flange at the
    // end): psi = -0.5, the bottom flange with k 1, the top flange with k 0.5. The table's Mcr belongs to the
    // larger end moment; at the same load factor the top flange, compressed by half of it, buckles at half
    // that moment. By hand over L = 6 m (M0 = pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) = 90.38
    // kNm): bottom C1 2.35, Mcr 212.4 kNm; top C1 2.42 at k 0.5, Mcr 2.42 x 90.38 x 50 / 100 = 109.4 kNm,
    // lambda 1.162, chi 0.554, Mb,Rd 81.9 kNm, utilisation 0.611 (0.432 referred to the larger moment).
    Set_ipe_300_section();
    Set_linear_span(100, -50);
    ltb_k_bot[1] = 1;
    ltb_k_top[1] = 0.5f;
    Ltb_unloaded_bot(1, 1, 1);
    Ltb_unloaded_top(1, 1, 2);
    EXPECT_EQ(ltb_med_bot[1][1], 100);
    EXPECT_EQ(ltb_med_top[1][1], -50);
    const double bottom_mb_rd = Ipe_300_mb_rd_by_hand(2.35, 6);
    const double top_mb_rd = Ipe_300_mb_rd_by_hand(2.42 * 50 / 100, 6);
    EXPECT_NEAR(ltb_mbrd_bot[1][1], bottom_mb_rd, 2e-4 * bottom_mb_rd);
    EXPECT_NEAR(ltb_mbrd_top[1][1], top_mb_rd, 2e-4 * top_mb_rd);
    EXPECT_NEAR(uf_ltb_top[1][1], 0.611, 0.001);
    EXPECT_NEAR(uf_ltb_bot[1][1], 100 / bottom_mb_rd, 2e-4 * 100 / bottom_mb_rd);
}

TEST(LtbCheckSpan, AllMomentsZeroChecksNothing)
{
    Set_ipe_300_section();
    Set_linear_span(0, 0);
    Ltb_check_span(1, 1);
    EXPECT_TRUE(span_no_positive_moment[1]);
    EXPECT_TRUE(span_no_negative_moment[1]);
    EXPECT_EQ(uf_ltb_top[1][1], 0);
    EXPECT_EQ(uf_ltb_bot[1][1], 0);
    EXPECT_EQ(ltb_mbrd_top[1][1], 0);
    EXPECT_FALSE(ltb_top_not_verifiable[1]);
    EXPECT_EQ(ltb_pass, 2);
}

TEST(LtbCheckSpan, UnloadedSpanChecksEachCompressedFlange)
{
    // 10 to -10: both flanges compressed somewhere; bottom MEd 10, top MEd -10, same Mb,Rd (psi -1).
    Set_ipe_300_section();
    Set_linear_span(10, -10);
    Ltb_check_span(1, 2);
    EXPECT_FALSE(span_no_positive_moment[1]);
    EXPECT_FALSE(span_no_negative_moment[1]);
    EXPECT_EQ(ltb_med_bot[1][2], 10);
    EXPECT_EQ(ltb_med_top[1][2], -10);
    EXPECT_GT(uf_ltb_bot[1][2], 0);
    EXPECT_NEAR(uf_ltb_bot[1][2], uf_ltb_top[1][2], 1e-6);
}

TEST(LtbCheckSpan, ContinuouslyRestrainedFlangeIsNeverCheckedButItsFlagIsSet)
{
    Set_ipe_300_section();
    Set_linear_span(10, -10);
    top_flange_restrained[1] = -1;
    ltb_restraints_top[1] = 2;
    Ltb_check_span(1, 1);
    EXPECT_FALSE(span_no_negative_moment[1]);
    EXPECT_EQ(uf_ltb_top[1][1], 0);
    EXPECT_FALSE(ltb_top_not_verifiable[1]);
    EXPECT_GT(uf_ltb_bot[1][1], 0);
}

}
