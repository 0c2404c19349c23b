// The point-load readers: positions against the span and its supports, two loads at one position, and the
// extra calculation points of every accepted load.
#include <gtest/gtest.h>

#include <cmath>

#include "input/concentrated_loads.h"
#include "input/load_case_reading.h"
#include "input/point_loads.h"
#include "load_dialog_fixture.h"
#include "model/calc_points.h"

namespace {
struct Position_case {
    const char* label;
    const char* x;
    const char* start_support;  // node 1
    const char* end_support;    // node 3
    int span;
    const char* message;  // empty: accepted
};

class Point_positions : public testing::TestWithParam<Position_case> {};

// Two spans of 5 m. Without a free end next to it a load must stand more than 0.001 m from both supports
// (0.001 < x < 5 - 0.001 = 4.999); x = 5 is on the support (170), not beyond the span (168). Next to a free
// end there is no support, so any x from 0 to L is accepted. A negative x lies outside the span (168).
TEST_P(Point_positions, SupportDistanceAndSpanLength)
{
    const Position_case& c = GetParam();
    Make_beam(2, 5.0f);
    node_support_code[1] = c.start_support;
    node_support_code[3] = c.end_support;
    Type_row(Load_case::g, Load_kind::point, 0, {std::to_string(c.span), "10", c.x});

    Read_point_loads_g();

    Recorded_form& form = Dialog(Load_case::g);
    if (std::string(c.message).empty()) {
        EXPECT_FALSE(load_input_error);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
        EXPECT_EQ(form.back_color("TxtcE_0"), color_white);
        return;
    }
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(form.focused_control(), "TxtcE_0");
    EXPECT_EQ(form.back_color("TxtcE_0"), color_bright_green);
}

const char* on_support = "c = 0 or c = lenght of span, load on support";
const char* beyond = "c > lenght of span";

INSTANTIATE_TEST_SUITE_P(
    Table, Point_positions,
    testing::Values(Position_case{"near_start", "0.0005", "R", "R", 1, on_support},
                    Position_case{"at_limit_start", "0.001", "R", "R", 1, on_support},
                    Position_case{"clear_of_start", "0.002", "R", "R", 1, ""},
                    Position_case{"near_end", "4.9995", "R", "R", 1, on_support},
                    Position_case{"at_end", "5", "R", "R", 1, on_support},
                    Position_case{"beyond_end", "5.01", "R", "R", 1, beyond},
                    Position_case{"negative", "-0.5", "R", "R", 1, beyond},
                    Position_case{"fixed_start_near", "0.0005", "I", "R", 1, on_support},
                    Position_case{"free_start_near", "0.0005", "F", "R", 1, ""},
                    Position_case{"free_start_clear", "0.002", "F", "R", 1, ""},
                    Position_case{"free_start_near_end", "4.9995", "F", "R", 1, ""},
                    Position_case{"free_start_at_end", "5", "F", "R", 1, ""},
                    Position_case{"free_start_beyond", "5.01", "F", "R", 1, beyond},
                    Position_case{"free_end_near_start", "0.0005", "R", "F", 2, ""},
                    Position_case{"free_end_clear", "0.002", "R", "F", 2, ""},
                    Position_case{"free_end_near", "4.9995", "R", "F", 2, ""},
                    Position_case{"free_end_at_end", "5", "R", "F", 2, ""},
                    Position_case{"free_end_other_span", "0.0005", "R", "F", 1, on_support},
                    Position_case{"free_end_negative", "-0.001", "R", "F", 2, beyond}),
    [](const testing::TestParamInfo<Position_case>& info) { return std::string(info.param.label); });

// 1.5 and 1.50 are one position: both span fields turn green and the focus stays where it was.
TEST(Point_same_position, BothSpanFieldsGreenFocusUnmoved)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::q1, Load_kind::point, 0, {"2", "5", "1.5"});
    Type_row(Load_case::q1, Load_kind::point, 1, {"1", "5", "1.5"});
    Type_row(Load_case::q1, Load_kind::point, 3, {"2", "3", "1.50"});
    Recorded_form& form = Dialog(Load_case::q1);
    form.set_focus("Cmdok_n");

    Read_point_loads_q1();

    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Point loads defined at same point on same span "});
    EXPECT_EQ(form.focused_control(), "Cmdok_n");
    EXPECT_EQ(form.back_color("TxtfeltN_p_0"), color_bright_green);
    EXPECT_EQ(form.back_color("TxtfeltN_p_3"), color_bright_green);
    EXPECT_EQ(form.back_color("TxtfeltN_p_1"), color_white);
    EXPECT_TRUE(same_position_error);
}

TEST(Point_same_position, NearbyPositionsAndOtherSpansAreAccepted)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::g, Load_kind::point, 0, {"2", "5", "1.5"});
    Type_row(Load_case::g, Load_kind::point, 1, {"2", "5", "1.51"});
    Type_row(Load_case::g, Load_kind::point, 2, {"1", "5", "1.5"});

    Read_point_loads_g();

    EXPECT_FALSE(load_input_error);
    EXPECT_EQ(n_load_g_point, 3);
}

struct Point_row_case {
    const char* label;
    std::vector<std::string> row;
    std::string message;
};

class Point_row_checks : public testing::TestWithParam<Point_row_case> {};

TEST_P(Point_row_checks, RefusedOnTheSpanField)
{
    const Point_row_case& c = GetParam();
    Make_beam(2, 5.0f);
    Type_row(Load_case::q2, Load_kind::point, 0, c.row);

    Read_point_loads_q2();

    EXPECT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Dialog(Load_case::q2).focused_control(), "TxtfeltN_2_p_0");
}

// Span 3 of two: 163. A span without P: 172 (a P of 0 is a load of 0 and accepted). A span of 0 that its
// field refused: 102.
INSTANTIATE_TEST_SUITE_P(Table, Point_row_checks,
                         testing::Values(Point_row_case{"span_count", {"3", "5", "2"}, "Span nr. > number of spans"},
                                         Point_row_case{"no_load", {"1", "", "2"}, "Span number given without loads"},
                                         Point_row_case{"span_zero", {"0", "5", "2"}, "Number is  <= 0 "}),
                         [](const testing::TestParamInfo<Point_row_case>& info) { return std::string(info.param.label); });

// Under Norwegian a point row beyond the beam is refused in Norwegian, as a uniform row is, under the
// point loads' title, and the field is marked.
TEST(Point_row_checks_norwegian, SpanCountMarksWithTheNorwegianMessage)
{
    language_code = "Nor";
    Make_beam(1, 5.0f);
    Type_row(Load_case::g, Load_kind::point, 0, {"2", "5", "2"});

    Read_point_loads_g();

    EXPECT_TRUE(load_input_error);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Punkt laster  ");
    EXPECT_EQ(shown[0].text, "Felt nr. > antall felt");
    EXPECT_EQ(Dialog(Load_case::g).focused_control(), "TxtfeltE_p_0");
}

bool has_point(int span, float x)
{
    for (int k = 1; k <= n_calc_points[span]; ++k)
        if (calc_point_x[span][k] == x)
            return true;
    return false;
}

// A load at 2 m adds 2 - 0.001 = 1.999 (formed in double, stored as a single) and 2 itself.
TEST(Point_extra_points, LoadAtTwoMetresAddsPointsJustBeforeAndAtIt)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "2"});

    Read_point_loads_g();

    ASSERT_EQ(load_points_g_point_n[1], 2);
    EXPECT_EQ(load_points_g_point[1][1], 1.999f);
    EXPECT_EQ(load_points_g_point[1][2], 2.0f);
    EXPECT_EQ(load_points_g_point_n[2], 0);
    // 51 points of 50 equal divisions plus the two extra ones, before tidying.
    EXPECT_EQ(n_calc_points[1], 53);
    EXPECT_EQ(n_calc_points[2], 51);
    EXPECT_TRUE(has_point(1, 1.999f));
    EXPECT_TRUE(has_point(1, 2.0f));
    EXPECT_EQ(n_table_points[1], 11);
}

// Six Q1 and five Q2 point loads on one span: 22 extra points, more than one list of 20 holds. Each case
// keeps its own list, so both hold exactly their own pairs and nothing spills over.
TEST(Point_extra_points, ElevenLoadsOfQ1AndQ2OnOneSpanOverflowNothing)
{
    Make_beam(2, 6.0f);
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    load_factor_q2_610a = 1.5f;
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});
    for (int k = 0; k < 6; ++k)
        Type_row(Load_case::q1, Load_kind::point, k, {"1", "3", std::to_string(0.5 + 0.5 * k)});
    for (int k = 0; k < 5; ++k)
        Type_row(Load_case::q2, Load_kind::point, k, {"1", "4", std::to_string(3.25 + 0.5 * k)});

    Read_all_load_cases();

    ASSERT_FALSE(load_input_error);
    ASSERT_EQ(load_points_q1_point_n[1], 12);
    ASSERT_EQ(load_points_q2_point_n[1], 10);
    for (int k = 0; k < 6; ++k) {
        const float x = static_cast<float>(0.5 + 0.5 * k);
        EXPECT_EQ(load_points_q1_point[1][2 * k + 1], static_cast<float>(static_cast<double>(x) - 0.001));
        EXPECT_EQ(load_points_q1_point[1][2 * k + 2], x);
    }
    for (int k = 0; k < 5; ++k) {
        const float x = static_cast<float>(3.25 + 0.5 * k);
        EXPECT_EQ(load_points_q2_point[1][2 * k + 1], static_cast<float>(static_cast<double>(x) - 0.001));
        EXPECT_EQ(load_points_q2_point[1][2 * k + 2], x);
    }
    EXPECT_EQ(load_points_g_point_n[1], 0);
    EXPECT_EQ(load_points_q1_point_n[2], 0);
    EXPECT_EQ(load_points_q2_point_n[2], 0);
    EXPECT_LE(n_calc_points[1], max_calc_points);
    // The Q2 points reach the analysis set: 3.249 lies 0.009 m from the nearest division point 3.24.
    EXPECT_TRUE(has_point(1, static_cast<float>(static_cast<double>(3.25f) - 0.001)));
    EXPECT_TRUE(has_point(1, 3.25f));
}

TEST(Find_same_position, FirstEarlierLoadAtTheSamePlace)
{
    const int16_t spans[] = {0, 1, 2, 1, 1};
    const float x[] = {0, 2, 2, 3, 2};
    int16_t i = 0, j = 0;
    Find_same_position(4, spans, x, i, j);
    EXPECT_TRUE(same_position_error);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 4);
    Find_same_position(1, spans, x, i, j);
    EXPECT_FALSE(same_position_error);
}
}
