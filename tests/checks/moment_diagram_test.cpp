// Moment-diagram classification of loaded spans: the labels at and around their thresholds, the extreme
// searches and the test for a concentrated moment inside the span.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/scratch_files.h"
#include "checks/ltb_span_fixture.h"
#include "checks/moment_diagram.h"
#include "model/model.h"

namespace {

// Span 1 of 6 m on the grid: the interior moments are `interior` everywhere except `extreme` at midspan
// (point 27), so the extreme and its tenth t are exact; M51, the last interior point, is `interior`.
void Set_threshold_span(float m1, float m2, float interior, float extreme)
{
    Set_span(1, 6, [&](float x) { return x == 3.0f ? extreme : interior; });
    readback_moment[1][1] = m1;
    readback_moment[1][2] = m2;
}

struct Label_case {
    const char* name;
    bool falls;  // the 1.x classifier, else the 2.x one
    float m1, m2, interior, extreme;
    const char* label;
};

class Diagram_label : public testing::TestWithParam<Label_case> {};

TEST_P(Diagram_label, ThresholdCases)
{
    const Label_case& c = GetParam();
    Set_threshold_span(c.m1, c.m2, c.interior, c.extreme);
    std::string label = "unchanged";
    if (c.falls)
        Classify_diagram_1x(1, label);
    else
        Classify_diagram_2x(1, label);
    EXPECT_EQ(label, c.label);
}

// 1.x rows: interior -50, extreme -100, so t = 10; 2.x rows: interior 50, extreme 100, so T = 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, Diagram_label,
    testing::Values(
        Label_case{"hogging_both_ends", true, 20, 20, -50, -100, "1.1"},
        Label_case{"end_at_t_takes_the_later_rule", true, 20, 10, -50, -100, "1.2"},
        Label_case{"end_at_minus_t_takes_the_later_rule", true, 20, -10, -50, -100, "1.11"},
        Label_case{"end_zero", true, 20, 0, -50, -100, "1.2"},
        Label_case{"start_at_t_block_b_replaces", true, 10, 0, -50, -100, "1.4"},
        Label_case{"start_at_t_end_above_t", true, 10, 20, -50, -100, "1.5"},
        Label_case{"both_ends_zero", true, 0, 0, -50, -100, "1.4"},
        Label_case{"end_between_0_1_and_t", true, 0, 5, -50, -100, "1.5"},
        Label_case{"start_zero_end_sagging", true, 0, -20, -50, -100, "1.7"},
        Label_case{"start_sagging_end_zero", true, -20, 0, -50, -100, "1.8"},
        Label_case{"both_ends_sagging", true, -20, -20, -50, -100, "1.7"},
        Label_case{"start_sagging_end_hogging", true, -20, 20, -50, -100, "1.10"},
        Label_case{"end_equal_to_m51", true, 20, -50, -50, -100, "1.6"},
        Label_case{"no_negative_moment", true, 20, 6, 5, 5, "1.3"},
        // t = 0.05 < 0.1: an end moment of 0.08 is above t and not above 0.1: no rule applies.
        Label_case{"small_t_gap", true, 0, 0.08f, -0.25f, -0.5f, "unchanged"},
        Label_case{"sagging_both_ends", false, -20, -20, 50, 100, "2.1"},
        Label_case{"end_at_minus_t", false, -20, -10, 50, 100, "2.2"},
        Label_case{"end_at_t", false, -20, 10, 50, 100, "2.11"},
        Label_case{"rising_both_zero", false, 0, 0, 50, 100, "2.4"},
        Label_case{"start_zero_end_sagging_2x", false, 0, -20, 50, 100, "2.5"},
        Label_case{"start_zero_end_hogging", false, 0, 20, 50, 100, "2.7"},
        Label_case{"start_hogging_end_zero", false, 20, 0, 50, 100, "2.8"},
        Label_case{"hogging_both_ends_2x", false, 20, 20, 50, 100, "2.7"},
        Label_case{"start_hogging_end_sagging", false, 20, -20, 50, 100, "2.10"},
        Label_case{"end_equal_to_m51_2x", false, 20, 50, 50, 100, "2.20"},
        Label_case{"no_positive_moment", false, -6, -6, -5, -5, "2.3"}),
    [](const testing::TestParamInfo<Label_case>& info) { return std::string(info.param.name); });

TEST(DiagramLabel, ShapeOneSixIsValidAndItsJumpFormIsNot)
{
    Set_threshold_span(20, -50, -50, -100);
    std::string label;
    ltb_diagram_invalid[1] = "";
    Classify_diagram_1x(1, label);
    EXPECT_EQ(label, "1.6");
    EXPECT_EQ(ltb_diagram_invalid[1], "False");
}

TEST(ExtremeSearch, FirstOfEqualMomentsWinsAndStartCanBeTheSmallest)
{
    // Interior -50 with two equal minima -100 at 2.88 m (point 26) and 3.0 m (point 27).
    Set_span(1, 6, [](float x) { return x == 2.88f || x == 3.0f ? -100.0f : -50.0f; });
    int16_t point = 0;
    float moment = 0;
    Min_moment_interior(1, point, moment);
    EXPECT_EQ(point, 26);
    EXPECT_EQ(moment, -100);
    readback_moment[1][1] = -120;
    Min_moment_all(1, point, moment);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(moment, -120);
    Max_moment_all(1, point, moment);
    EXPECT_EQ(point, 1);  // nothing above 0: the point is left as it was
    EXPECT_EQ(moment, 0);
}

// Span 1 of 3.125 m on a grid of 0.0625 m (all positions exact in binary) with one extra point 1/1024 m
// (0.977 mm) after 1.5 m: the slope before the pair is s0, between the pair s1 (kNm per mm), and s0 again
// after it. Every figure is exact, so a ratio of 10 is exactly 10.
void Set_jump_span(double s0, double s1)
{
    const float pair_end = 1.5f + 1.0f / 1024;
    const double step = s1 * (pair_end - 1.5) * 1000;
    auto m = [&](float x) {
        const double x_mm = x * 1000.0;
        if (x <= 1.5f)
            return static_cast<float>(s0 * x_mm);
        return static_cast<float>(s0 * 1500 + step + s0 * (x_mm - pair_end * 1000.0));
    };
    Set_span(1, 3.125f, m, {pair_end});
}

struct Jump_case {
    const char* name;
    double s0, s1;
    bool jump;
};

class Moment_jump : public testing::TestWithParam<Jump_case> {};

TEST_P(Moment_jump, SlopeRatioAboveTenBetweenClosePoints)
{
    const Jump_case& c = GetParam();
    Set_jump_span(c.s0, c.s1);
    EXPECT_EQ(Has_moment_jump(1), c.jump);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, Moment_jump,
    testing::Values(Jump_case{"ratio_exactly_10", 1.0 / 64, 10.0 / 64, false},
                    Jump_case{"ratio_11", 1.0 / 64, 11.0 / 64, true},
                    Jump_case{"ratio_minus_11", 1.0 / 64, -11.0 / 64, true},
                    Jump_case{"ratio_9", 1.0 / 64, 9.0 / 64, false},
                    Jump_case{"flat_before_then_step", 0, 1.0 / 64, true},
                    Jump_case{"flat_before_and_between", 0, 0, false}),
    [](const testing::TestParamInfo<Jump_case>& info) { return std::string(info.param.name); });

struct Pair_spacing_case {
    const char* name;
    float pair_end;  // the pair starts at 1.5 m; a moment load of 20 kNm acts from pair_end on
    bool jump;
};

class Pair_spacing : public testing::TestWithParam<Pair_spacing_case> {};

TEST_P(Pair_spacing, OnlyPointsCloserThanTwoMillimetresAreExamined)
{
    const Pair_spacing_case& c = GetParam();
    Set_span(1, 6, [&](float x) { return x < c.pair_end ? x : x + 20; }, {1.5f, c.pair_end});
    EXPECT_EQ(Has_moment_jump(1), c.jump);
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, Pair_spacing,
    testing::Values(Pair_spacing_case{"one_mm", 1.501f, true}, Pair_spacing_case{"1_9_mm", 1.5019f, true},
                    Pair_spacing_case{"2_1_mm", 1.5021f, false}),
    [](const testing::TestParamInfo<Pair_spacing_case>& info) { return std::string(info.param.name); });

TEST(MomentJump, TwoPointsAtOnePositionAreSkipped)
{
    // The extra point lies exactly on the grid point 1.5 m with another moment: no slope, no jump, no NaN.
    Set_span(1, 3.125f, [](float x) { return x; });
    std::vector<float> x(calc_point_x[1] + 3, calc_point_x[1] + n_calc_points[1] + 1);
    std::vector<float> m(readback_moment[1] + 3, readback_moment[1] + n_calc_points[1] + 1);
    const auto at = std::find(x.begin(), x.end(), 1.5f) - x.begin();
    x.insert(x.begin() + at + 1, 1.5f);
    m.insert(m.begin() + at + 1, 40.0f);
    Set_span_points(1, 3.125f, x, m, 0, 3.125f);
    EXPECT_FALSE(Has_moment_jump(1));
}

TEST(MomentJump, PairNextToTheSpanStartIsComparedWithTheStart)
{
    // A simply supported span under a uniform load with a point-load pair at 1 and 2 mm: the slopes on
    // both sides of the pair are equal (q L / 2 per m), so no jump.
    const float q = 10;
    Set_span(1, 6, [&](float x) { return -q * x * (6 - x) / 2; }, {0.001f, 0.002f});
    EXPECT_FALSE(Has_moment_jump(1));
    // A moment load of 10 kNm at 2 mm: its pair is points 3 and 4, and the slope before it runs from the
    // span start (point 1), not from the span end (point 2).
    Set_span(1, 6, [&](float x) { return -q * x * (6 - x) / 2 + (x >= 0.002f ? 10.0f : 0.0f); },
             {0.001f, 0.002f});
    EXPECT_TRUE(Has_moment_jump(1));
}

TEST(MomentJump, MomentLoadInTheLastFiftiethOfTheSpanIsFound)
{
    // Moment load of 20 kNm at 5.94 m on a 6 m span: its pair (5.939, 5.94) are the last two points.
    Set_span(1, 6, [](float x) { return x < 5.94f ? 10 * x : 10 * x - 20; }, {5.939f, 5.94f});
    ASSERT_EQ(calc_point_x[1][n_calc_points[1]], 5.94f);
    EXPECT_TRUE(Has_moment_jump(1));
}

TEST(DiagramLabel, JumpTurnsTheLabelIntoItsMomentForm)
{
    // Interior span hogging 20 kNm at both ends, sagging 20 kNm at midspan, where a moment load adds 10 kNm.
    Set_span(1, 6, [](float x) { return 20 - 40 * x * (6 - x) / 9 + (x >= 3.0f ? 10.0f : 0.0f); },
             {2.999f, 3.0f});
    std::string label;
    Classify_diagram_1x(1, label);
    EXPECT_EQ(label, "1.1_m");
}

TEST(MomentJump, RoundingBetweenTwoEqualPointLoadsIsNoJump)
{
    // Regression: a simply supported 6 m span with 13.3 kN (G) at its third points has a constant moment
    // between the loads, but the stored moments at a load pair differ from their neighbours in the last
    // bit; the slope ratio of these rounding steps was taken for a jump, and the span was shown as "1.4_m",
    // not valid.
    annex_code = "Euc";
    design_situation = "610b";
    load_factor_g_610b = 1.1475f;
    load_factor_g_sls = 1.0f;
    Make_test_beam({6.0f}, "R", "R");
    Add_test_point(Test_case::g, 1, 13.3f, 2.0f);
    Add_test_point(Test_case::g, 1, 13.3f, 4.0f);
    Build_test_points();
    ASSERT_TRUE(Run_test_analysis(1));
    int16_t k = 1;
    int16_t mode = 4;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_FALSE(Has_moment_jump(1));
    std::string label;
    Classify_diagram_1x(1, label);
    EXPECT_EQ(label, "1.4");
}

struct Rounding_case {
    const char* name;
    float before, at, after;  // M(i - 1), M(i), M(i + 1) around the pair (i, i + 1) 1 mm apart
    bool jump;
};

class Rounding_steps : public testing::TestWithParam<Rounding_case> {};

TEST_P(Rounding_steps, StepsOfRoundingSizeAreFlat)
{
    // A constant moment of -94.766922 kNm (one ulp 7.6e-6) on a 6 m span with a pair at 4.199 and 4.2 m; the
    // flat limit is 1e-6 x 94.77 = 9.5e-5 kNm.
    const Rounding_case& c = GetParam();
    const float m = -94.766922f;
    Set_span(1, 6, [&](float x) { return x == 4.199f ? c.at : x == 4.2f ? c.after : x == 4.08f ? c.before : m; },
             {4.199f, 4.2f});
    EXPECT_EQ(Has_moment_jump(1), c.jump);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Rounding_steps,
    testing::Values(Rounding_case{"one_ulp_up_then_down", -94.766922f, -94.7669144f, -94.766922f, false},
                    Rounding_case{"one_ulp_on_the_pair", -94.766922f, -94.766922f, -94.7669144f, false},
                    Rounding_case{"ten_ulp_on_the_pair", -94.766922f, -94.766922f, -94.76685f, false},
                    Rounding_case{"rounding_before_real_step", -94.766922f, -94.7669144f, -94.666922f, true},
                    Rounding_case{"real_step_after_flat", -94.766922f, -94.766922f, -94.756922f, true}),
    [](const testing::TestParamInfo<Rounding_case>& info) { return std::string(info.param.name); });

}
