// Moment factors of loaded spans: the formula sets by end conditions, load shape and k; the load-shape test;
// the driver's labels, verdicts and factors for the usual diagrams; and their independence of the order
// in which spans are checked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/load_shape.h"
#include "checks/loaded_span_factors.h"
#include "checks/ltb_span_fixture.h"
#include "checks/moment_factors_loaded.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

struct Factor_case {
    const char* name;
    int spans, span;
    const char* start;
    const char* end;
    bool uniform;
    float k;
    float c1, c2, c3;
};

class Factors_by_supports : public testing::TestWithParam<Factor_case> {};

TEST_P(Factors_by_supports, FormulaSetByEndConditionsLoadShapeAndK)
{
    const Factor_case& c = GetParam();
    span_count = static_cast<int16_t>(c.spans);
    n_nodes = static_cast<int16_t>(c.spans + 1);
    node_support_code[1] = c.start;
    node_support_code[n_nodes] = c.end;
    diag_load_uniform = c.uniform;
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_by_supports(c.span, c.k, c1, c2, c3);
    EXPECT_NEAR(c1, c.c1, 1e-5);
    EXPECT_NEAR(c2, c.c2, 1e-5);
    EXPECT_NEAR(c3, c.c3, 1e-5);
}

// Table values at k = 1 and k = 0.5; k 0.7 is x = 0.6 along the line (1.12 - 0.15 x = 1.03, 0.45 - 0.09 x =
// 0.396, 0.525 - 0.047 x = 0.4968); pinned-fixed is 0.6 pinned + 0.4 fixed (0.6 x 1.12 + 0.4 x 1.285 =
// 1.186, ...); the cantilever takes the pinned lines at k / 2; k 2 extends a line to x = -2 (C3 = 2.645 -
// 2.16 x 2 = -1.675, C1 = 1.565 + 0.627 x 2 = 2.819, C2 = 1.267 + 0.552 x 2 = 2.371).
INSTANTIATE_TEST_SUITE_P(
    Sets, Factors_by_supports,
    testing::Values(
        Factor_case{"pinned_uniform", 1, 1, "R", "R", true, 1, 1.12f, 0.45f, 0.525f},
        Factor_case{"pinned_concentrated", 1, 1, "R", "R", false, 1, 1.35f, 0.59f, 0.411f},
        Factor_case{"pinned_uniform_k05", 1, 1, "R", "R", true, 0.5f, 0.97f, 0.36f, 0.478f},
        Factor_case{"pinned_uniform_k07", 1, 1, "R", "R", true, 0.7f, 1.03f, 0.396f, 0.4968f},
        Factor_case{"interior_span_uniform", 3, 2, "R", "R", true, 1, 1.285f, 1.562f, 0.753f},
        Factor_case{"interior_span_of_fixed_beam", 3, 2, "I", "F", false, 0.5f, 0.938f, 0.715f, 4.805f},
        Factor_case{"pinned_fixed_uniform", 1, 1, "R", "I", true, 1, 1.186f, 0.8948f, 0.6162f},
        Factor_case{"pinned_fixed_concentrated", 1, 1, "I", "R", false, 1, 1.436f, 0.8608f, 1.3046f},
        Factor_case{"last_span_simple_end", 2, 2, "F", "R", false, 1, 1.436f, 0.8608f, 1.3046f},
        Factor_case{"cantilever_concentrated_k2", 1, 1, "I", "F", false, 2, 1.35f, 0.59f, 0.411f},
        Factor_case{"cantilever_concentrated_k1", 1, 1, "F", "I", false, 1, 1.05f, 0.48f, 0.338f},
        Factor_case{"first_span_free_start", 2, 1, "F", "R", true, 2, 1.12f, 0.45f, 0.525f},
        Factor_case{"fixed_fixed_concentrated_k2", 1, 1, "I", "I", false, 2, 2.819f, 2.371f, -1.675f},
        Factor_case{"first_span_fixed_start", 2, 1, "I", "R", true, 1, 1.285f, 1.562f, 0.753f}),
    [](const testing::TestParamInfo<Factor_case>& info) { return std::string(info.param.name); });

// Simply supported span of 6 m: uniform load 10 kN/m (M = -5 x (6 - x), -45 kNm at midspan), or a central
// point load of 20 kN (M = -10 x up to midspan, -30 kNm there), with the analysis' pair of points at the load.
void Set_simple_span_uniform()
{
    Set_span(1, 6, [](float x) { return -5 * x * (6 - x); });
}

void Set_simple_span_point_load()
{
    Set_span(1, 6, [](float x) { return x <= 3 ? -10 * x : -10 * (6 - x); }, {2.999f, 3.0f});
}

struct Driver_case {
    const char* name;
    void (*set_span)();
    const char* label;
    bool uniform;
    float c1, c2, c3;
};

class Loaded_span_factors : public testing::TestWithParam<Driver_case> {};

TEST_P(Loaded_span_factors, LabelLoadShapeVerdictAndFactors)
{
    const Driver_case& c = GetParam();
    c.set_span();
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(1, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, c.label);
    EXPECT_EQ(ltb_diagram_invalid[1], "False");
    EXPECT_EQ(diag_load_uniform, c.uniform);
    EXPECT_EQ(diag_extreme_x, 3.0f);  // midspan, in m after the load-shape test
    EXPECT_NEAR(c1, c.c1, 1e-6);
    EXPECT_NEAR(c2, c.c2, 1e-6);
    EXPECT_NEAR(c3, c.c3, 1e-6);
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_EQ(main.text("Lbl_ok_0"), c.label);
    EXPECT_EQ(main.fore_color("Lbl_ok_0"), 0xC000);
}

// Uniform: the mid point at 0.26 L has M = -0.0962 q L^2, below the line value -0.077 q L^2; point load:
// M = -0.13 P L and -0.12 P L at the mid points, above the lines -0.154 P L and -0.146 P L.
INSTANTIATE_TEST_SUITE_P(
    SimpleSpan, Loaded_span_factors,
    testing::Values(Driver_case{"uniform_load", Set_simple_span_uniform, "1.4", true, 1.12f, 0.45f, 0.525f},
                    Driver_case{"central_point_load", Set_simple_span_point_load, "1.4", false, 1.35f, 0.59f,
                                0.411f}),
    [](const testing::TestParamInfo<Driver_case>& info) { return std::string(info.param.name); });

// Moment diagrams of a 6 m span (kNm, x in m): an upward uniform load and an upward central point load
// (2.x family, peak +45 and +30 kNm at midspan), and a span hogging everywhere, 100 kNm at both fixed ends
// and 40 kNm at midspan, curved (uniform load) or straight (point load) in between ("1.3").
float Upward_uniform(float x)
{
    return 5 * x * (6 - x);
}

float Upward_point(float x)
{
    return x <= 3 ? 10 * x : 10 * (6 - x);
}

float Hogging_curved(float x)
{
    return 40 + 60 * ((x - 3) / 3) * ((x - 3) / 3);
}

float Hogging_straight(float x)
{
    return 40 + 60 * std::fabs(x - 3) / 3;
}

struct Shape_case {
    const char* name;
    float (*moment)(float);
    const char* supports;  // start and end letters
    const char* label;
    bool uniform;
    float c1, c2, c3;
};

class Load_shape_of_family : public testing::TestWithParam<Shape_case> {};

TEST_P(Load_shape_of_family, ChordLinesOfEachFamily)
{
    const Shape_case& c = GetParam();
    node_support_code[1] = std::string(1, c.supports[0]);
    node_support_code[2] = std::string(1, c.supports[1]);
    Set_span(1, 6, c.moment);
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(1, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, c.label);
    EXPECT_EQ(ltb_diagram_invalid[1], "False");
    EXPECT_EQ(diag_load_uniform, c.uniform);
    EXPECT_NEAR(c1, c.c1, 1e-6);
    EXPECT_NEAR(c2, c.c2, 1e-6);
    EXPECT_NEAR(c3, c.c3, 1e-6);
}

// 2.x lines start at the span ends with 1.25 times the chord slope 15 kNm/m: at the mid points 1.56 m and
// 4.56 m l1 = 1.25 x 15 x 1.56 = 29.25 and l2 = 1.25 x 15 x 1.44 = 27; the uniform load has M(1.56) = 34.63
// above l1 (uniform), the point load 15.6 and 14.4 (concentrated). "1.3": chord slope (100 - 40) / 3 = 20,
// l1 = 40 + 0.8 x 20 x 1.44 = 63.04 = l2; curved M(1.56) = 53.82 (uniform), straight 68.8 and 71.2
// (concentrated).
INSTANTIATE_TEST_SUITE_P(
    Families, Load_shape_of_family,
    testing::Values(Shape_case{"rising_uniform", Upward_uniform, "RR", "2.4", true, 1.12f, 0.45f, 0.525f},
                    Shape_case{"rising_point", Upward_point, "RR", "2.4", false, 1.35f, 0.59f, 0.411f},
                    Shape_case{"hogging_curved", Hogging_curved, "II", "1.3", true, 1.285f, 1.562f, 0.753f},
                    Shape_case{"hogging_straight", Hogging_straight, "II", "1.3", false, 1.565f, 1.267f, 2.645f}),
    [](const testing::TestParamInfo<Shape_case>& info) { return std::string(info.param.name); });

struct Zone_case {
    const char* name;
    float extreme_x;  // m, on a 6 m span: 0.05 L = 0.3 m, 0.95 L = 5.7 m
    const char* label;
    const char* invalid;
};

class Extreme_zone : public testing::TestWithParam<Zone_case> {};

TEST_P(Extreme_zone, BoundsBelongToTheCentralZone)
{
    // Ends 0, interior -50 kNm, the extreme -100 kNm at the position of the row (a point-load position).
    const Zone_case& c = GetParam();
    Set_span(1, 6, [&](float x) { return x == c.extreme_x ? -100.0f : x == 0 || x == 6 ? 0.0f : -50.0f; },
             {c.extreme_x});
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(1, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, c.label);
    EXPECT_EQ(ltb_diagram_invalid[1], c.invalid);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Extreme_zone,
                         testing::Values(Zone_case{"at_0_05_l", 0.3f, "1.4", "False"},
                                         Zone_case{"at_0_95_l", 5.7f, "1.4", "False"},
                                         Zone_case{"before_0_05_l", 0.24f, "1.4_o", "True "},
                                         Zone_case{"beyond_0_95_l", 5.76f, "1.4_o", "True "}),
                         [](const testing::TestParamInfo<Zone_case>& info) { return std::string(info.param.name); });

TEST(LoadedSpanFactors, EqualStartAndFirstInteriorMomentIsTheRisingFamily)
{
    // M(1) = M(3) = -10 kNm, rising to +50 kNm at midspan and back to -10: the 2.x classifier gives "2.1"
    // (the 1.x one would give "1.6", the end moment being below M51).
    Set_span(1, 6, [](float x) { return x == 0.12f ? -10.0f : -10 + 60 * x * (6 - x) / 9; });
    ASSERT_EQ(readback_moment[1][1], readback_moment[1][3]);
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(1, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, "2.1");
}

TEST(LoadedSpanFactors, InteriorSpanUnderUniformLoadIsShapeOneOneWithFixedFixedFactors)
{
    // Span 2 of 3, hogging 30 kNm at both supports, -15 kNm at midspan.
    Set_span(1, 6, [](float x) { return x; });
    Set_span(3, 6, [](float x) { return x; });
    Set_span(2, 6, [](float x) { return 30 - 5 * x * (6 - x); });
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(2, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, "1.1");
    EXPECT_TRUE(diag_load_uniform);
    EXPECT_NEAR(c1, 1.285f, 1e-6);
    EXPECT_NEAR(c2, 1.562f, 1e-6);
    EXPECT_NEAR(c3, 0.753f, 1e-6);
}

struct Verdict_case {
    const char* name;
    const char* language;
    const char* label;
    const char* caption;
    const char* invalid;
    float c1;  // 1.12 (uniform-load factors, simple span, k 1) or 0.5 without a label
};

class Invalid_diagram : public testing::TestWithParam<Verdict_case> {};

TEST_P(Invalid_diagram, RedVerdictFactorsStillGiven)
{
    const Verdict_case& c = GetParam();
    language_code = c.language;
    const std::string name = c.name;
    if (name.rfind("end_zone", 0) == 0) {
        // Extreme -100 kNm at 0.24 m = 0.04 L, interior -50 kNm elsewhere.
        Set_span(1, 6, [](float x) { return x == 0.24f ? -100.0f : x == 0 || x == 6 ? 0.0f : -50.0f; });
    } else if (name == "moment_load") {
        // Uniform load with a moment load of 10 kNm at midspan: end moment 10 > 0.1 kNm gives "1.5".
        Set_span(1, 6, [](float x) { return -5 * x * (6 - x) + (x >= 3.0f ? 10.0f : 0.0f); }, {2.999f, 3.0f});
    } else if (name == "no_rule") {
        // t = 0.05: start 0, end 0.08 kNm fits no rule.
        Set_span(1, 6, [](float x) { return x == 3.0f ? -0.5f : x == 0 ? 0.0f : x == 6 ? 0.08f : -0.25f; });
    } else {
        // Marked as cantilever, hogging towards its fixed start, a moment load of 5 kNm at 3 m.
        span_cantilever_mark[1] = "cantilever";
        node_support_code[1] = "I";
        node_support_code[2] = "F";
        Set_span(1, 6, [](float x) { return 2 * (6 - x) * (6 - x) + (x >= 3.0f ? 5.0f : 0.0f); }, {2.999f, 3.0f});
    }
    float c1 = 0, c2 = 0, c3 = 0;
    C_factors_loaded_span(1, 1, 1.0f, c1, c2, c3);
    EXPECT_EQ(ltb_diagram_label, c.label);
    EXPECT_EQ(ltb_diagram_invalid[1], c.invalid);
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_EQ(main.text("Lbl_ok_0"), c.caption);
    EXPECT_EQ(main.fore_color("Lbl_ok_0"), 255);
    EXPECT_NEAR(c1, c.c1, 1e-6);
}

// The cantilever takes the pinned lines at k / 2 = 0.5 with the uniform-load set: C1 0.97.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, Invalid_diagram,
    testing::Values(Verdict_case{"end_zone", "Eng", "1.4_o", "No", "True ", 1.12f},
                    Verdict_case{"end_zone_norwegian", "Nor", "1.4_o", "Nei", "True ", 1.12f},
                    Verdict_case{"moment_load", "Eng", "1.5_m", "No", "True ", 1.12f},
                    Verdict_case{"no_rule", "Eng", "", "No", "", 0.5f},
                    Verdict_case{"cantilever_with_jump", "Eng", "1.6", "No", "True ", 0.97f}),
    [](const testing::TestParamInfo<Verdict_case>& info) { return std::string(info.param.name); });

TEST(LoadedSpanFactors, SameFactorsWhateverSpanWasCheckedBefore)
{
    // Three spans, free end at the beam end. Span 1: central point load (load-shape test: concentrated,
    // pinned-fixed 1.436, 0.8608, 1.3046). Span 2: moment load at midspan ("1.1_m", no load-shape test:
    // uniform set, fixed-fixed 1.285, 1.562, 0.753). Span 3 marked cantilever, hogging towards its support
    // ("1.6", no test: uniform set, pinned lines at k / 2: 0.97, 0.36, 0.478).
    node_support_code[1] = "R";
    node_support_code[4] = "F";
    Set_span(1, 6, [](float x) { return x <= 3 ? -10 * x : -10 * (6 - x); }, {2.999f, 3.0f});
    Set_span(2, 6, [](float x) { return 20 - 40 * x * (6 - x) / 9 + (x >= 3.0f ? 10.0f : 0.0f); }, {2.999f, 3.0f});
    Set_span(3, 6, [](float x) { return 5 * (6 - x) * (6 - x); });
    span_cantilever_mark[3] = "cantilever";
    const float expected[4][3] = {{}, {1.436f, 0.8608f, 1.3046f}, {1.285f, 1.562f, 0.753f}, {0.97f, 0.36f, 0.478f}};

    float forward[4][3] = {};
    float backward[4][3] = {};
    for (int s = 1; s <= 3; ++s)
        C_factors_loaded_span(s, 1, 1.0f, forward[s][0], forward[s][1], forward[s][2]);
    for (int s = 3; s >= 1; --s)
        C_factors_loaded_span(s, 1, 1.0f, backward[s][0], backward[s][1], backward[s][2]);
    for (int s = 1; s <= 3; ++s) {
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(forward[s][f], backward[s][f]) << "span " << s << " factor " << f + 1;
            EXPECT_NEAR(forward[s][f], expected[s][f], 1e-6) << "span " << s << " factor " << f + 1;
        }
    }
}

TEST(LoadShape, MidPointOnItsLineCountsAsConcentrated)
{
    // "1.4" on a span of 10 m (lengths in mm on entry): extreme -100 at 5 m, ends 0; s1 = 100 / 5 = 20 and
    // l1 = -100 + 0.8 x 20 x (5 - 2.5) = -60; s2 = 20, l2 = -100 + 0.8 x 20 x (7.5 - 5) = -60.
    diag_m_start = 0;
    diag_m_end = 0;
    diag_extreme_moment = -100;
    diag_extreme_x = 5000;
    diag_mid1_x = 2500;
    diag_mid2_x = 7500;
    diag_mid1_moment = -60;
    diag_mid2_moment = -60;
    float length = 10000;
    Load_shape_1x(length, "1.4");
    EXPECT_FALSE(diag_load_uniform);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(diag_extreme_x, 5);
    diag_extreme_x = 5000;
    diag_mid1_x = 2500;
    diag_mid2_x = 7500;
    diag_mid2_moment = -60.5f;  // one mid point beyond its line: uniform
    length = 10000;
    Load_shape_1x(length, "1.4");
    EXPECT_TRUE(diag_load_uniform);
}


// Both ends fixed (a single span held "I" at both ends, or any interior span) at shorter buckling lengths: k
// 0.5 gives the k = 0.5 column (uniform 0.712 / 0.652 / 1.07, concentrated 0.938 / 0.715 / 4.805); k 0.7 is
// x = (1 - 0.7) / 0.5 = 0.6 along the lines: uniform C1 = 1.285 - 0.573 x 0.6 = 0.9412, C2 = 1.562 - 0.91 x 0.6
// = 1.016, C3 = 0.753 + 0.317 x 0.6 = 0.9432; concentrated C1 = 1.565 - 0.627 x 0.6 = 1.1888, C2 = 1.267 -
// 0.552 x 0.6 = 0.9358, C3 = 2.645 + 2.16 x 0.6 = 3.941. One end pinned, one fixed at k 0.5 takes 0.6 of the
// pinned and 0.4 of the fixed values: uniform 0.6 x 0.97 + 0.4 x 0.712 = 0.8668, 0.6 x 0.36 + 0.4 x 0.652 =
// 0.4768, 0.6 x 0.478 + 0.4 x 1.07 = 0.7148; concentrated 0.6 x 1.05 + 0.4 x 0.938 = 1.0052, 0.6 x 0.48 + 0.4 x
// 0.715 = 0.574, 0.6 x 0.338 + 0.4 x 4.805 = 2.1248.
INSTANTIATE_TEST_SUITE_P(
    FixedEndsAtShorterBucklingLengths, Factors_by_supports,
    testing::Values(
        Factor_case{"fixed_fixed_uniform_k05", 1, 1, "I", "I", true, 0.5f, 0.712f, 0.652f, 1.07f},
        Factor_case{"fixed_fixed_uniform_k07", 1, 1, "I", "I", true, 0.7f, 0.9412f, 1.016f, 0.9432f},
        Factor_case{"fixed_fixed_concentrated_k05", 1, 1, "I", "I", false, 0.5f, 0.938f, 0.715f, 4.805f},
        Factor_case{"fixed_fixed_concentrated_k07", 1, 1, "I", "I", false, 0.7f, 1.1888f, 0.9358f, 3.941f},
        Factor_case{"interior_span_uniform_k05", 3, 2, "R", "R", true, 0.5f, 0.712f, 0.652f, 1.07f},
        Factor_case{"pinned_fixed_uniform_k05", 1, 1, "R", "I", true, 0.5f, 0.8668f, 0.4768f, 0.7148f},
        Factor_case{"pinned_fixed_concentrated_k05", 2, 2, "I", "R", false, 0.5f, 1.0052f, 0.574f, 2.1248f}),
    [](const testing::TestParamInfo<Factor_case>& info) { return std::string(info.param.name); });

}
