// The moment-load readers: fixed ends, moments on both sides of one support, two moments at one
// position, and the extra calculation points.
#include <gtest/gtest.h>

#include "input/load_case_reading.h"
#include "input/moment_loads.h"
#include "load_dialog_fixture.h"
#include "model/calc_points.h"

namespace {
struct Moment_case {
    const char* label;
    const char* start_support;  // node 1
    const char* end_support;    // node 3
    std::vector<std::vector<std::string>> rows;  // {span, M, x}
    std::string message;                         // empty: accepted
    std::vector<int> marked_rows;                // one row: its span field takes the focus; two: a pair
    bool marks_x = false;
};

class Moment_checks : public testing::TestWithParam<Moment_case> {};

TEST_P(Moment_checks, MessageAndMarkedFields)
{
    const Moment_case& c = GetParam();
    Make_beam(2, 5.0f);
    node_support_code[1] = c.start_support;
    node_support_code[3] = c.end_support;
    for (size_t row = 0; row < c.rows.size(); ++row)
        Type_row(Load_case::g, Load_kind::moment, static_cast<int>(row), c.rows[row]);
    Recorded_form& form = Dialog(Load_case::g);
    form.set_focus("Cmdok_e");

    Read_moment_loads_g();

    if (c.message.empty()) {
        EXPECT_FALSE(load_input_error);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
        EXPECT_EQ(n_load_g_moment, static_cast<int16_t>(c.rows.size()));
        return;
    }
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Last_title(), "Moment loads  ");
    if (c.marked_rows.size() == 2) {
        EXPECT_EQ(form.focused_control(), "Cmdok_e");
        for (int row : c.marked_rows)
            EXPECT_EQ(form.back_color(Control_name("TxtfeltE_m", row)), color_bright_green) << row;
    } else {
        const std::string marked = Control_name(c.marks_x ? "TxtdE" : "TxtfeltE_m", c.marked_rows.at(0));
        EXPECT_EQ(form.focused_control(), marked);
        EXPECT_EQ(form.back_color(marked), color_bright_green);
    }
}

using R = std::vector<std::vector<std::string>>;
const std::string fixed = "Moment defined on a fixed support";
const std::string across = "Moment loads defind on same the suppport between two span";

// Two spans of 5 m. A moment within 0.001 m of a fixed end goes into the support (196); at a simple end or
// an interior support it is accepted. A moment at the right end of span 1 above one at the left end of
// span 2 sits twice on the interior support (194); the other row order is no pair.
INSTANTIATE_TEST_SUITE_P(
    Table, Moment_checks,
    testing::Values(
        Moment_case{"fixed_start", "I", "R", R{{"1", "10", "0"}}, fixed, {0}},
        Moment_case{"fixed_start_within_1mm", "I", "R", R{{"1", "10", "0.001"}}, fixed, {0}},
        Moment_case{"fixed_start_clear", "I", "R", R{{"1", "10", "0.002"}}, "", {}},
        Moment_case{"simple_start", "R", "R", R{{"1", "10", "0"}}, "", {}},
        Moment_case{"fixed_end", "R", "I", R{{"2", "10", "5"}}, fixed, {0}},
        Moment_case{"fixed_end_within_1mm", "R", "I", R{{"2", "-10", "4.9995"}}, fixed, {0}},
        Moment_case{"interior_support", "I", "I", R{{"1", "10", "5"}}, "", {}},
        Moment_case{"free_end", "R", "F", R{{"2", "10", "5"}}, "", {}},
        Moment_case{"across_support", "R", "R", R{{"1", "10", "5"}, {"2", "10", "0"}}, across, {0, 1}},
        Moment_case{"across_support_reversed", "R", "R", R{{"2", "10", "0"}, {"1", "10", "5"}}, "", {}},
        Moment_case{"across_support_later_row", "R", "R", R{{"1", "10", "5"}, {"1", "10", "2.00"}, {"2", "10", "0"}},
                    across, {0, 2}},
        Moment_case{"no_pair", "R", "R", R{{"1", "10", "5"}, {"1", "10", "0"}, {"2", "10", "2.00"}}, "", {}},
        Moment_case{"same_position", "R", "R", R{{"1", "10", "2.00"}, {"1", "-5", "2"}},
                    "Moment loads defind on same the point on the same span", {0, 1}},
        Moment_case{"nearby_positions", "R", "R", R{{"1", "10", "2.00"}, {"1", "-5", "2.01"}}, "", {}},
        Moment_case{"span_count", "R", "R", R{{"3", "10", "1"}}, "Span nr. > number of spans", {0}},
        Moment_case{"no_moment", "R", "R", R{{"1", "", "1"}}, "Span number given without loads", {0}},
        Moment_case{"beyond_span", "R", "R", R{{"1", "10", "5.01"}}, "d > lenght of span", {0}, true},
        Moment_case{"negative_x", "R", "R", R{{"1", "10", "-0.2"}}, "d > lenght of span", {0}, true}),
    [](const testing::TestParamInfo<Moment_case>& info) { return std::string(info.param.label); });

// Q1 and Q2 moments on one span: each case keeps its own extra points, 2 - 0.001 and 2 for Q1, 3 - 0.001
// and 3 for Q2.
TEST(Moment_extra_points, EachVariableCaseKeepsItsOwnList)
{
    Make_beam(1, 5.0f);
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", "4", "2"});
    Type_row(Load_case::q2, Load_kind::moment, 0, {"1", "4", "3"});

    Read_all_load_cases();

    ASSERT_FALSE(load_input_error);
    ASSERT_EQ(load_points_q1_moment_n[1], 2);
    EXPECT_EQ(load_points_q1_moment[1][1], 1.999f);
    EXPECT_EQ(load_points_q1_moment[1][2], 2.0f);
    ASSERT_EQ(load_points_q2_moment_n[1], 2);
    EXPECT_EQ(load_points_q2_moment[1][1], 2.999f);
    EXPECT_EQ(load_points_q2_moment[1][2], 3.0f);
}

TEST(Find_moments_across_support, RightEndOfOneSpanThenLeftEndOfTheNext)
{
    Make_beam(3, 4.0f);
    const int16_t spans[] = {0, 2, 1, 3};
    const float x[] = {0, 3.9995f, 2, 0.0005f};
    int16_t i = 0, j = 0;
    Find_moments_across_support(3, spans, x, i, j);
    EXPECT_TRUE(support_moment_twice);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 3);
    Find_moments_across_support(1, spans, x, i, j);
    EXPECT_FALSE(support_moment_twice);
}
}
