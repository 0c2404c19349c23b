// Extreme values of lists and tables, and the drawing scale.
#include <gtest/gtest.h>

#include "analysis/extreme_values.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/recorded_picture.h"

namespace {
using Span_table = float[max_spans + 1][212];

TEST(ExtremeValues, ListMaximum)
{
    float list[4] = {0, -3, 2, 0};
    float result = -1;
    // The list is read from index 1: with a count of 2 only -3 and 2 count, giving 3; list[0] is
    // never read.
    Max_abs_of_list(list, result, 2);
    EXPECT_EQ(result, 3);
    float single[2] = {0, -4};
    Max_abs_of_list(single, result, 1);
    EXPECT_EQ(result, 4);
    // A count of 0 sets the result to 0 rather than leaving the 4 from the call before.
    Max_abs_of_list(list, result, 0);
    EXPECT_EQ(result, 0);
}

TEST(ExtremeValues, InSpanFamily)
{
    // Static, so the table starts at zero. Row 2 is reused by every case: a shorter case leaves
    // earlier values beyond its count, which the expectations show are not read.
    static Span_table t = {};
    struct Case {
        std::vector<float> values;
        // The extremes start from 0: with no negative value the most negative is 0, and with no
        // positive value the maximum positive is 0.
        float most_negative, max_positive, max_abs;
    } cases[] = {
        {{5, -2, -7, 1}, -7, 5, 7},
        {{5, -2, 1}, -2, 5, 5},
        {{5, 1}, 0, 5, 5},
        {{-5, 3}, -5, 3, 5},
        {{-5, -3}, -5, 0, 5},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.values.size(); ++i)
            t[2][i + 1] = c.values[i];
        const auto n = static_cast<int16_t>(c.values.size());
        // Starting at 99 shows that each call overwrites the result.
        float r = 99;
        Most_negative_in_span(t, r, 2, n);
        EXPECT_EQ(r, c.most_negative);
        Max_positive_in_span(t, r, 2, n);
        EXPECT_EQ(r, c.max_positive);
        Max_abs_in_span(t, r, 2, n);
        EXPECT_EQ(r, c.max_abs);
    }
}

// In row 1, |-0.8| at column 2 ties with 0.8 at column 3; the later column wins and its signed
// value is kept.
TEST(ExtremeValues, PerSpanTakesTheLaterOfEqualValues)
{
    static float t[max_spans + 1][51] = {};
    t[1][1] = 0.5f;
    t[1][2] = -0.8f;
    t[1][3] = 0.8f;
    float row_max[max_spans + 1] = {};
    int16_t row_col[max_spans + 1] = {};
    Max_abs_per_span(t, 2, 3, row_max, row_col);
    EXPECT_EQ(row_max[1], 0.8f);
    EXPECT_EQ(row_col[1], 3);
    EXPECT_EQ(row_max[2], 0.0f);  // a row of zeros: 0 at the last column
    EXPECT_EQ(row_col[2], 3);
}

TEST(ExtremeValues, AllSpansUsesEachSpansPointCount)
{
    static Span_table t = {};
    // Span 1 is read over 2 points and span 2 over 3, so the 100 at t[1][3] is skipped and the
    // result is 6 from span 2, not the 4 of span 1.
    int16_t counts[max_spans + 1] = {0, 2, 3};
    span_count = 2;
    t[1][2] = -4;
    t[1][3] = 100;  // beyond span 1's points
    t[2][3] = 6;
    float r = 0;
    Max_abs_all_spans(t, r, counts);
    EXPECT_EQ(r, 6);
}

TEST(PictureScale, PrintedPageGrowsUpwards)
{
    Recorded_picture page;
    // A top of 290 with a height of -290 puts y = 0 at the bottom of the page and makes y grow
    // upward.
    Set_picture_scale(page, 0, 290, 200, 0);
    EXPECT_EQ(page.scale_left(), 0);
    EXPECT_EQ(page.scale_top(), 290);
    EXPECT_EQ(page.scale_width(), 200);
    EXPECT_EQ(page.scale_height(), -290);
}
}
