// The label checks the drawing tests rely on, on hand-made recordings: which lines they see across a text's
// figures and which they let pass through the rest of its box, so that an empty answer means a clear label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/label_clearance.h"

namespace {
using Item = Recorded_picture::Item;

// "12.5" with its box from (10, 20), 30 x 10 pixels: by hand its figures stand from 20 + 10 x 0.196 = 21.96
// to 20 + 10 x 0.8175 = 28.18 pixels down.
Item label()
{
    Item text;
    text.kind = "text";
    text.text = "12.5";
    text.pixels = {10, 20, 30, 10};
    return text;
}

Item shape(const char* kind, std::vector<double> pixels, int page = 1)
{
    Item item;
    item.kind = kind;
    item.pixels = std::move(pixels);
    item.page = page;
    return item;
}

struct Crossing_case {
    const char* name;
    Item line;
    bool crossed;
};

class Label_crossing : public testing::TestWithParam<Crossing_case> {};

TEST_P(Label_crossing, SeesOnlyLinesAcrossTheFigures)
{
    const Crossing_case& c = GetParam();
    const std::vector<Crossed_text> crossed = Texts_crossed_by_lines({label(), c.line});
    ASSERT_EQ(crossed.size(), c.crossed ? 1u : 0u);
    if (c.crossed) {
        EXPECT_EQ(crossed[0].text, "12.5");
        EXPECT_EQ(crossed[0].line_kind, c.line.kind);
        EXPECT_EQ(crossed[0].line_index, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Label_crossing,
    testing::Values(
        Crossing_case{"through_the_middle", shape("line", {0, 25, 100, 25}), true},
        Crossing_case{"above_the_figures", shape("line", {0, 21.5, 100, 21.5}), false},
        Crossing_case{"through_the_descent", shape("line", {0, 29, 100, 29}), false},
        Crossing_case{"drop_line_on_the_left_edge", shape("line", {10, 0, 10, 100}), false},
        Crossing_case{"a_fifth_of_a_pixel_inside", shape("line", {10.2, 0, 10.2, 100}), true},
        Crossing_case{"ending_inside", shape("line", {80, 24, 39, 24}), true},
        Crossing_case{"ending_short_of_it", shape("line", {80, 24, 40.5, 24}), false},
        // From (5, 22.5) down at 45 degrees: at x = 10.05 it is 27.55 down, inside the figures' corner.
        Crossing_case{"across_a_corner", shape("line", {5, 22.5, 12, 29.5}), true},
        Crossing_case{"past_a_corner", shape("line", {0, 30, 10, 20}), false},
        Crossing_case{"box_edge_across", shape("box", {30, 0, 60, 100}), true},
        Crossing_case{"box_around_it", shape("box", {0, 0, 100, 100}), false},
        Crossing_case{"polygon_edge_across", shape("polygon", {20, 10, 30, 40, 0, 40}), true},
        // A circle of radius 8 about (25, 25): its top at 17 and its bottom at 33, past the figures, but its
        // sides at 17 and 33 across, through them.
        Crossing_case{"circle_through_it", shape("circle", {25, 25, 8}), true},
        Crossing_case{"circle_around_it", shape("circle", {25, 25, 40}), false},
        Crossing_case{"on_another_page", shape("line", {0, 25, 100, 25}, 2), false}),
    [](const testing::TestParamInfo<Crossing_case>& info) { return std::string(info.param.name); });

TEST(LabelClearance, TextLeavesTheFrameOnlyWithItsFigures)
{
    // The frame from (0, 0) to (100, 28.5): the descent of "12.5" reaches 30 but its figures end at 28.18;
    // with the frame's bottom at 27 its figures leave it; its box, ending at 40, runs past a frame ending at
    // 39.4 by more than the half pixel allowed.
    EXPECT_TRUE(Texts_outside({label()}, 0, 0, 100, 28.5).empty());
    EXPECT_EQ(Texts_outside({label()}, 0, 0, 100, 27), std::vector<std::string>{"12.5"});
    EXPECT_EQ(Texts_outside({label()}, 0, 0, 39.4, 100), std::vector<std::string>{"12.5"});
}
}
