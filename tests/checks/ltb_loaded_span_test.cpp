// Lateral-torsional buckling of loaded spans: the negligible design moment, the design moment by the user's
// choice and the cantilever rows, the load level zg, the buckling length k L against a hand calculation,
// typed moment factors, and the routing of the span check to the loaded-span and restraint procedures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/ltb_check.h"
#include "checks/ltb_loaded_span.h"
#include "checks/ltb_span_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {

struct Negligible_case {
    const char* name;
    float peak;  // the most negative moment of the span, kNm
    bool max_abs_option;
    bool checked;
};

class Negligible_moment : public testing::TestWithParam<Negligible_case> {};

TEST_P(Negligible_moment, AtMostOneHundredthKnmIsNotChecked)
{
    const Negligible_case& c = GetParam();
    Set_ipe_300_section();
    Set_span(1, 6, [&](float x) { return x == 3.0f ? c.peak : c.peak / 2; });
    ltb_max_abs_moment = c.max_abs_option;
    Ltb_loaded_top(1, 1, 2);
    EXPECT_EQ(uf_ltb_top[1][1] > 0, c.checked);
    EXPECT_EQ(ltb_c1_top[1][1] > 0, c.checked);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Negligible_moment,
    testing::Values(Negligible_case{"exactly_0_01", -0.01f, false, false},
                    Negligible_case{"exactly_0_01_largest_abs", -0.01f, true, false},
                    Negligible_case{"just_above", -0.0101f, false, true},
                    Negligible_case{"just_above_largest_abs", -0.0101f, true, true}),
    [](const testing::TestParamInfo<Negligible_case>& info) { return std::string(info.param.name); });

struct Level_case {
    const char* name;
    int type;
    int option;
    bool upward;  // the span's resultant load acts upward
    float zg_top, zg_bot;
    const char* shown;
    int option_after;
};

class Load_level : public testing::TestWithParam<Level_case> {};

TEST_P(Load_level, ZgOfBothFlangesAndTheTypedHeightKept)
{
    // I section h 300 (z = +-150 at the flanges); singly symmetric I of h 400 with its centroid 150 above
    // the bottom face and its shear centre 60 above the centroid: top face z = 250, zg = 250 - 60 = 190,
    // bottom face z = -150, zg = -210. A load above the shear centre destabilises whichever flange is
    // compressed, so both flanges take the same zg; an upward resultant (shear rising from -10 kN at the
    // span start to +10 kN at its end: V1 - V2 = -20 kN) turns both signs. The user's typed height stays
    // 77 mm in the model.
    const Level_case& c = GetParam();
    Set_span(1, 6, [](float) { return 0.0f; });
    readback_shear[1][1] = c.upward ? -10.0f : 10.0f;
    readback_shear[1][2] = c.upward ? 10.0f : -10.0f;
    section_type = static_cast<int16_t>(c.type);
    sec_h = c.type == section_mono_i ? 400.0f : 300.0f;
    sec_z_elastic = 150;
    sec_z_shear_centre = 60;
    load_level_option = static_cast<int16_t>(c.option);
    load_level_z = 77;
    const float z = Load_level_zg(1, -100);
    Load_level_zg(1, 100);
    EXPECT_EQ(load_level_zg_top, c.zg_top);
    EXPECT_EQ(load_level_zg_bot, c.zg_bot);
    EXPECT_EQ(Format_number(z, "0"), c.shown);
    EXPECT_EQ(load_level_z, 77);
    EXPECT_EQ(load_level_option, c.option_after);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Load_level,
    testing::Values(Level_case{"top_flange", section_ipe, 1, false, 150, 150, "150", 1},
                    Level_case{"centroid", section_ipe, 2, false, 0, 0, "0", 2},
                    Level_case{"bottom_flange", section_ipe, 3, false, -150, -150, "-150", 3},
                    Level_case{"typed", section_ipe, 4, false, 77, 77, "77", 4},
                    Level_case{"singly_symmetric_top", section_mono_i, 1, false, 190, 190, "250", 1},
                    Level_case{"singly_symmetric_bottom", section_mono_i, 3, false, -210, -210, "-150", 3},
                    Level_case{"singly_symmetric_typed", section_mono_i, 4, false, 17, 17, "77", 4},
                    Level_case{"general_section", section_general, 1, false, 0, 0, "0", 2},
                    Level_case{"top_flange_upward_load", section_ipe, 1, true, -150, -150, "150", 1},
                    Level_case{"bottom_flange_upward_load", section_ipe, 3, true, 150, 150, "-150", 3},
                    Level_case{"singly_symmetric_bottom_upward_load", section_mono_i, 3, true, 210, 210, "-150", 3},
                    Level_case{"general_section_upward_load", section_general, 3, true, 0, 0, "0", 2}),
    [](const testing::TestParamInfo<Level_case>& info) { return std::string(info.param.name); });

struct Typed_case {
    const char* name;
    int option;  // load level
    float c1, c2, c3;
    double mb_rd;  // kNm, hand calculation
};

class Typed_factors : public testing::TestWithParam<Typed_case> {};

TEST_P(Typed_factors, BucklingLengthIsKTimesTheSpan)
{
    // IPE 300, simply supported 6 m span under 10 kN/m (MEd = -45 kNm at midspan), top flange with k 0.7 and
    // the user's factors: the three-factor formula over L = 4.2 m with them, the load level through C2 zg.
    const Typed_case& c = GetParam();
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return -5 * x * (6 - x); });
    ltb_k_top[1] = 0.7f;
    load_level_option = static_cast<int16_t>(c.option);
    c_manual_on[1] = true;
    c_typed_top[1] = true;
    c1_manual_top[1] = c.c1;
    c2_manual_top[1] = c.c2;
    c3_manual_top[1] = c.c3;
    Ltb_loaded_top(1, 2, 2);
    EXPECT_NEAR(ltb_mbrd_top[1][2], c.mb_rd, c.mb_rd * 2e-4);
    EXPECT_FLOAT_EQ(ltb_med_top[1][2], -45);
    EXPECT_NEAR(uf_ltb_top[1][2], 45 / c.mb_rd, 45 / c.mb_rd * 2e-4);
    EXPECT_EQ(ltb_c1_top[1][2], c.c1);
    EXPECT_EQ(ltb_c2_top[1][2], c.c2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typed_factors,
    testing::Values(Typed_case{"uniform_moment", 1, 1.0f, 0, 1.0f, Ipe_300_mb_rd_by_hand(1.0, 4.2)},
                    Typed_case{"top_flange_load", 1, 1.03f, 0.396f, 0.4968f,
                               Ipe_300_mb_rd_by_hand(1.03, 4.2, 0.396, 150)},
                    Typed_case{"centroid", 2, 1.03f, 0.396f, 0.4968f, Ipe_300_mb_rd_by_hand(1.03, 4.2)}),
    [](const testing::TestParamInfo<Typed_case>& info) { return std::string(info.param.name); });

TEST(LoadedSpan, TypedFactorsNeedTheManualBoxTicked)
{
    // Typed factors without the box ticked: the span's own solution holds. The moments alone (no shear is
    // read back, so no load acts at a height) are a parabola between forks, C1 = 1.132 (Trahair, Flexural-
    // Torsional Buckling of Structures, uniform load at the shear centre; the table's 1.12 rounds it).
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return -5 * x * (6 - x); });
    c_typed_top[1] = true;
    c1_manual_top[1] = 2.5f;
    Ltb_loaded_top(1, 1, 2);
    EXPECT_NEAR(ltb_c1_top[1][1], 1.132, 0.005 * 1.132);
    EXPECT_EQ(ltb_c2_top[1][1], 0);
}

struct Design_moment_case {
    const char* name;
    int spans, span;
    const char* start;
    const char* end;
    float m_start, m_end, m_inside;  // the span is m_inside everywhere inside
    float bottom, top;
};

class Design_moment : public testing::TestWithParam<Design_moment_case> {};

TEST_P(Design_moment, MomentOfTheFlangesSign)
{
    const Design_moment_case& c = GetParam();
    for (int s = 1; s <= c.spans; ++s)
        Set_span(s, 5, [&](float x) { return x == 0 ? c.m_start : x == 5 ? c.m_end : c.m_inside; });
    node_support_code[1] = c.start;
    node_support_code[n_nodes] = c.end;
    EXPECT_EQ(Ltb_design_moment_bot(c.span), c.bottom);
    EXPECT_EQ(Ltb_design_moment_top(c.span), c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Design_moment,
    testing::Values(
        Design_moment_case{"fixed_start_free_end", 1, 1, "I", "F", -40, 0, -10, 0, -40},
        Design_moment_case{"free_start_fixed_end", 1, 1, "F", "I", 0, 30, 10, 30, 0},
        // A cantilever's flange compressed away from the support counts as well: a moment load can put the
        // largest moment that compresses it anywhere along the cantilever.
        Design_moment_case{"first_span_free_start", 2, 1, "F", "R", 0, -40, 5, 5, -40},
        Design_moment_case{"last_span_free_end", 3, 3, "R", "F", -40, 0, 5, 5, -40},
        Design_moment_case{"last_span_free_end_hogging_support", 3, 3, "R", "F", 25, 0, -5, 25, -5},
        Design_moment_case{"cantilever_larger_inside_than_at_support", 2, 2, "R", "F", 25, 0, 60, 60, 0},
        Design_moment_case{"simple_span", 1, 1, "R", "R", 0, 0, -12, 0, -12},
        Design_moment_case{"interior_span", 3, 2, "F", "F", 20, 30, -12, 30, -12}),
    [](const testing::TestParamInfo<Design_moment_case>& info) { return std::string(info.param.name); });

TEST(LoadedSpan, LargestAbsoluteMomentForBothFlanges)
{
    // Moments from -5 to +100 kNm: with the option of the largest |M| both flanges use 100 kNm.
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return -5 + 17.5f * x; });
    ltb_max_abs_moment = true;
    Ltb_loaded_bot(1, 1, 1);
    Ltb_loaded_top(1, 1, 2);
    EXPECT_EQ(ltb_med_bot[1][1], 100);
    EXPECT_EQ(ltb_med_top[1][1], 100);
}

struct Routing_case {
    const char* name;
    bool loaded;
    bool self_weight;
    int16_t restraints_bot;
};

class Ltb_routing : public testing::TestWithParam<Routing_case> {};

TEST_P(Ltb_routing, EachFlangeGoesToItsProcedure)
{
    // Sagging bottom flange: M linear from 10 to 0 kNm; a loaded span gets the loaded-span check (a diagram
    // label of the 1.x or 2.x family), a flange with restraint points the governing segment, an unloaded span
    // neither (the labels 3.x of a span without load).
    const Routing_case& c = GetParam();
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return 10 - 10 * x / 6; });
    span_loaded[1] = c.loaded;
    self_weight_on = c.self_weight;
    self_weight_span[1] = 0.42f;
    ltb_restraints_bot[1] = c.restraints_bot;
    Ltb_check_span(1, 1);
    EXPECT_FALSE(ltb_bot_not_verifiable[1]);
    EXPECT_GT(uf_ltb_bot[1][1], 0);
    EXPECT_EQ(ltb_diagram_label.rfind("3.", 0) == 0, c.restraints_bot == 0 && !c.loaded && !c.self_weight);
    EXPECT_EQ(ltb_c1_bot[1][1] > 0, c.restraints_bot == 0);
    EXPECT_EQ(ltb_seg_bot[1][1], c.restraints_bot > 0 ? 1 : 0);
    EXPECT_TRUE(span_no_negative_moment[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ltb_routing,
                         testing::Values(Routing_case{"loaded_span", true, false, 0},
                                         Routing_case{"self_weight_only", false, true, 0},
                                         Routing_case{"unloaded_span", false, false, 0},
                                         Routing_case{"restraint_points", true, false, 2}),
                         [](const testing::TestParamInfo<Routing_case>& info) { return std::string(info.param.name); });

}
