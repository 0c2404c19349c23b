// The point sets: equal divisions, the extra points of concentrated loads, merging and sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "model/model.h"

namespace {
// Three point-load cases and one moment case are enough to show that every list feeds the same
// analysis set.
enum class Load_kind { g_point, q1_point, q2_point, g_moment };

struct Concentrated_load {
    Load_kind kind;
    float x;
};

// What the load readers do for every accepted row: rebuild both sets, add the load's pair, append the
// lists to the analysis set; then the case reader tidies the analysis set.
void read_loads(const std::vector<Concentrated_load>& loads)
{
    // Both sets are rebuilt for every load, so earlier appends are discarded. The pair lists keep
    // growing, though, so the last append brings in the pairs of all loads read so far.
    for (const auto& load : loads) {
        Make_calc_points(n_calc_points, 50, calc_point_x);
        Make_calc_points(n_table_points, 10, table_point_x);
        switch (load.kind) {
        case Load_kind::g_point:
            // Every load goes on span 1 at the next 1-based index of its list.
            ++n_load_g_point;
            load_g_point_span[n_load_g_point] = 1;
            load_g_point_x[n_load_g_point] = load.x;
            Add_load_point_pair(load_points_g_point, load_points_g_point_n, load_g_point_span, load_g_point_x,
                                n_load_g_point);
            break;
        case Load_kind::q1_point:
            ++n_load_q1_point;
            load_q1_point_span[n_load_q1_point] = 1;
            load_q1_point_x[n_load_q1_point] = load.x;
            Add_load_point_pair(load_points_q1_point, load_points_q1_point_n, load_q1_point_span,
                                load_q1_point_x, n_load_q1_point);
            break;
        case Load_kind::q2_point:
            ++n_load_q2_point;
            load_q2_point_span[n_load_q2_point] = 1;
            load_q2_point_x[n_load_q2_point] = load.x;
            Add_load_point_pair(load_points_q2_point, load_points_q2_point_n, load_q2_point_span,
                                load_q2_point_x, n_load_q2_point);
            break;
        case Load_kind::g_moment:
            ++n_load_g_moment;
            load_g_moment_span[n_load_g_moment] = 1;
            load_g_moment_x[n_load_g_moment] = load.x;
            Add_load_point_pair(load_points_g_moment, load_points_g_moment_n, load_g_moment_span,
                                load_g_moment_x, n_load_g_moment);
            break;
        }
        Append_load_points(n_calc_points, calc_point_x);
    }
    // Tidying happens once, after the last load, as in the case reader.
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
}

// A linear scan of span s's points for one within the tolerance of x.
bool has_point(int s, double x, double tolerance = 1e-6)
{
    for (int j = 1; j <= n_calc_points[s]; ++j)
        if (std::abs(calc_point_x[s][j] - x) <= tolerance)
            return true;
    return false;
}

struct Point_case {
    const char* name;
    std::vector<Concentrated_load> loads;
    int expected_count;
    std::vector<double> present;  // positions that must be points
    std::vector<double> absent;   // positions that must not be points
};

// Worked counts: a load at 1.234 adds 1.233 and 1.234, giving 53. A load at 3.70005 adds 3.69905,
// while 3.70005 lies within 0.0001 of 3.7 and is dropped, giving 52. A moment at 0 adds -0.001 and
// 0, both not right of the support, so the count stays 51.
class Analysis_set : public testing::TestWithParam<Point_case> {};

// Counts by hand: 51 equal-division points, plus two per load, minus those within 0.0001 m of an
// earlier point or not right of the left support.
const Point_case point_cases[] = {
    {"no_concentrated_loads", {}, 51, {0.1, 2.5, 4.9}, {}},
    {"point_load_at_division_point", {{Load_kind::g_point, 2.5f}}, 52, {2.499, 2.5}, {}},
    {"point_load_off_division_point", {{Load_kind::g_point, 1.234f}}, 53, {1.233, 1.234}, {}},
    {"load_within_0_0001_of_division_point", {{Load_kind::q1_point, 3.70005f}}, 52, {3.69905, 3.7}, {3.70005}},
    {"point_load_next_to_left_support", {{Load_kind::g_point, 0.0005f}}, 52, {0.0005}, {-0.0005}},
    {"moment_at_left_support", {{Load_kind::g_moment, 0.0f}}, 51, {}, {-0.001}},
    {"same_position_in_two_cases", {{Load_kind::g_point, 1.234f}, {Load_kind::q2_point, 1.234f}}, 53,
     {1.233, 1.234}, {}},
    {"moment_gets_a_pair_like_a_point_load", {{Load_kind::g_moment, 3.333f}}, 53, {3.332, 3.333}, {}},
};
}

TEST_P(Analysis_set, ExtraPointsOfConcentratedLoads)
{
    const Point_case& c = GetParam();
    span_count = 1;
    span_length[1] = 5.0f;
    // The set is built once here, so the case with no loads still has its 51 points.
    Make_calc_points(n_calc_points, 50, calc_point_x);
    read_loads(c.loads);

    EXPECT_EQ(n_calc_points[1], c.expected_count);
    // Position 1 holds the left support 0 and position 2 the span length. Interior points start at
    // 3, which is why the ordering check starts at 4.
    EXPECT_EQ(calc_point_x[1][1], 0.0f);
    EXPECT_EQ(calc_point_x[1][2], 5.0f);
    for (double x : c.present)
        EXPECT_TRUE(has_point(1, x, 1.2e-5)) << x;
    for (double x : c.absent)
        EXPECT_FALSE(has_point(1, x, 1e-7)) << x;
    for (int j = 4; j <= n_calc_points[1]; ++j)
        EXPECT_LT(calc_point_x[1][j - 1], calc_point_x[1][j]) << "point " << j;
    EXPECT_GT(calc_point_x[1][3], 0.0f);
    EXPECT_LT(calc_point_x[1][n_calc_points[1]], 5.0f);
}

INSTANTIATE_TEST_SUITE_P(CalcPoints, Analysis_set, testing::ValuesIn(point_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcPoints, EqualDivisionsOfFiveMetreSpan)
{
    span_count = 2;
    span_length[1] = 5.0f;
    span_length[2] = 3.0f;
    // A stale count for a span beyond span_count must be zeroed by the rebuild.
    n_calc_points[3] = 99;  // a span removed by a span-count change
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);

    EXPECT_EQ(n_calc_points[1], 51);
    EXPECT_EQ(n_calc_points[2], 51);
    EXPECT_EQ(n_calc_points[3], 0);
    EXPECT_EQ(calc_point_x[1][1], 0.0f);
    EXPECT_EQ(calc_point_x[1][2], 5.0f);
    // 0.1, 0.2 ... 4.9 by repeated addition of 0.1: k additions stray at most k half-ulps (2.4e-7 near 5)
    // from k/10, so the last point lies measurably off 4.9 rather than on its nearest single.
    for (int k = 1; k <= 49; ++k)
        EXPECT_NEAR(calc_point_x[1][k + 2], 0.1 * k, 1.2e-5) << k;
    EXPECT_NE(calc_point_x[1][51], 4.9f);
    // Ten divisions on 5 m give 11 points, with interior steps of 0.5.
    EXPECT_EQ(n_table_points[1], 11);
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(table_point_x[1][k + 2], 0.5 * k, 1e-6) << k;
    // The 3 m span is divided into steps of 0.06, so its 49th interior point is 49 x 0.06 = 2.94.
    EXPECT_NEAR(calc_point_x[2][51], 2.94, 1.2e-5);
}

TEST(CalcPoints, SpanWithOnlyDivisionPointsIsNotMerged)
{
    span_count = 1;
    span_length[1] = 0.004f;  // divisions 0.00008 m apart: merging them would remove every other one
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
    // With no load points appended, tidying leaves the 51 points alone.
    EXPECT_EQ(n_calc_points[1], 51);
}

TEST(CalcPoints, MergeKeepsTheEarlierOfCloseAndDropsNonPositivePoints)
{
    // Entry 0 is not read; entries 1 to 7 are merged. 0.50005 and 0.50009 lie within 0.0001 of the
    // kept 0.5, and -0.1 and 0.0 are not positive, so 0.5, 0.2 and 0.7 remain. Their order is
    // unchanged because merging does not sort. `kept` is preset to -1 so the test shows it is
    // written.
    Point_list points = {0, 0.5f, 0.50005f, 0.2f, -0.1f, 0.7f, 0.0f, 0.50009f};
    int16_t kept = -1;
    Merge_close_points(points, 7, kept);
    ASSERT_EQ(kept, 3);
    EXPECT_EQ(points[1], 0.5f);
    EXPECT_EQ(points[2], 0.2f);
    EXPECT_EQ(points[3], 0.7f);
}

TEST(CalcPoints, SortOrdersInteriorPoints)
{
    // Only entries 1 to 5 are sorted, and the duplicate 1.0 is kept.
    Point_list points = {0, 3.0f, 1.0f, 2.5f, 1.0f, 0.25f};
    Sort_points(points, 5);
    const std::vector<float> sorted(points + 1, points + 6);
    EXPECT_EQ(sorted, (std::vector<float>{0.25f, 1.0f, 1.0f, 2.5f, 3.0f}));
}

TEST(CalcPoints, AppendTakesTheSixListsInOrder)
{
    span_count = 2;
    span_length[2] = 4.0f;
    // Ten divisions give span 2 eleven points, so the appended points start at 12.
    Make_calc_points(n_calc_points, 10, calc_point_x);
    load_points_q2_moment_n[2] = 2;
    load_points_q2_moment[2][1] = 0.6f;
    load_points_q2_moment[2][2] = 0.7f;
    load_points_g_point_n[2] = 2;
    load_points_g_point[2][1] = 1.9f;
    load_points_g_point[2][2] = 2.0f;
    // The g point list comes before the q2 moment list even though it was filled second. Appending
    // neither sorts nor merges.
    Append_load_points(n_calc_points, calc_point_x);
    ASSERT_EQ(n_calc_points[2], 15);
    EXPECT_EQ(calc_point_x[2][12], 1.9f);
    EXPECT_EQ(calc_point_x[2][13], 2.0f);
    EXPECT_EQ(calc_point_x[2][14], 0.6f);
    EXPECT_EQ(calc_point_x[2][15], 0.7f);
}

// Each pair is computed in double as (x - 0.001, x) and stored in single precision. Pairs for the
// same span accumulate in load order, so two loads on span 3 leave 4 entries.
TEST(CalcPoints, LoadPairLiesOneMillimetreLeftOfAndAtTheLoad)
{
    load_q1_moment_span[1] = 3;
    load_q1_moment_x[1] = 2.0f;
    load_q1_moment_span[2] = 3;
    load_q1_moment_x[2] = 1.0f;
    Add_load_point_pair(load_points_q1_moment, load_points_q1_moment_n, load_q1_moment_span, load_q1_moment_x,
                        int16_t{1});
    Add_load_point_pair(load_points_q1_moment, load_points_q1_moment_n, load_q1_moment_span, load_q1_moment_x,
                        int16_t{2});
    EXPECT_EQ(load_points_q1_moment_n[3], 4);
    EXPECT_EQ(load_points_q1_moment[3][1], static_cast<float>(2.0 - 0.001));
    EXPECT_EQ(load_points_q1_moment[3][2], 2.0f);
    EXPECT_EQ(load_points_q1_moment[3][3], static_cast<float>(1.0 - 0.001));
    EXPECT_EQ(load_points_q1_moment[3][4], 1.0f);
}
