// The beam under the G diagram on a 500 x 100 px recorded picture: span lines, lengths, tenth-point ticks and
// the support symbols, positions worked out by hand from the span widths (96 units between the margins of 2)
// and the pixel mapping (5 px per unit across, 1 px per unit down from the top edge).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagrams/case_beam.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "recorded_items.h"

namespace {
// Spans of these lengths (m) with the end supports given; the table points as the analysis places them:
// 0, L, then L/10 .. 9L/10.
void make_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= span_count; ++s) {
        span_length[s] = lengths[static_cast<size_t>(s - 1)];
        n_table_points[s] = 11;
        table_point_x[s][1] = 0;
        table_point_x[s][2] = span_length[s];
        for (int p = 3; p <= 11; ++p)
            table_point_x[s][p] = span_length[s] * static_cast<float>(p - 2) / 10;
    }
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = "R";
    node_support_code[1] = start_support_code = start;
    node_support_code[n_nodes] = end_support_code = end;
}

class CaseBeam : public testing::Test {
protected:
    void SetUp() override { picture.set_pixel_size(500, 100); }
    void draw()
    {
        float margin = 2, base_y = 10;
        Draw_case_beam(picture, margin, base_y);
        EXPECT_EQ(margin, 2.0f);
        EXPECT_EQ(base_y, 10.0f);
    }
    Recorded_picture picture;
};
}

TEST_F(CaseBeam, OneSpanOfFiveMetres)
{
    make_beam({5}, "R", "R");
    // A scale left by an earlier drawing does not move the beam.
    picture.set_scale(0, 0, 7, 3);

    draw();

    // The first item is the span line, across the picture between the margins.
    ASSERT_FALSE(picture.items.empty());
    const Recorded_item& beam = picture.items.front();
    EXPECT_EQ(beam.kind, "line");
    EXPECT_EQ(beam.coords, (std::vector<double>{2, 10, 98, 10}));
    // The length hangs from (2 + 96 / 2 - 1.8, 10 - 2).
    const auto length = Texts_reading(picture, "5.000");
    ASSERT_EQ(length.size(), 1u);
    EXPECT_NEAR(length[0].coords[0], 48.2, 1e-4);
    EXPECT_NEAR(length[0].coords[1], 8, 1e-6);
    EXPECT_EQ(length[0].font.size, 7);
    EXPECT_EQ(length[0].font.name, "arial");
    // Ticks at the tenth points, 9.6 apart: 1.2 below to 1.5 above the line; mid-span 1.5 below and twice as
    // wide; the line width back to 1 after each.
    for (int k = 1; k <= 9; ++k) {
        const double x = 2 + 9.6 * k;
        const double below = k == 5 ? 8.5 : 8.8;
        const Recorded_item* tick = Find_line(picture, x, below, x, 11.5, 1e-4);
        ASSERT_NE(tick, nullptr) << k;
        EXPECT_EQ(tick->draw_width, k == 5 ? 2 : 1) << k;
    }
    EXPECT_EQ(picture.draw_width(), 1);
    // Nodes at x 2 and 98: pixels (10, 90) and (490, 90). A 6 px triangle with its apex on the node, its base
    // round(6 sin 60) = 5 px lower, filled black; the ground line at the true height 5.196 px, 20 px long.
    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(Corners_of(triangles[0]), (Corners{{10, 90}, {13, 95}, {7, 95}}));
    EXPECT_EQ(Corners_of(triangles[1]), (Corners{{490, 90}, {493, 95}, {487, 95}}));
    EXPECT_NE(Find_line(picture, 0, 95.196, 20, 95.196), nullptr);
    EXPECT_NE(Find_line(picture, 480, 95.196, 500, 95.196), nullptr);
    // The picture is left in diagram units.
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_EQ(picture.scale_top(), 100.0f);
    EXPECT_EQ(picture.scale_height(), -100.0f);
}

// Spans of 4, 6 and 2 m: 96 / 12 = 8 units per metre, widths 32, 48 and 16, nodes at 2, 34, 82 and 98
// (pixels 10, 170, 410 and 490).
TEST_F(CaseBeam, FreeStartAndFixedEnd)
{
    make_beam({4, 6, 2}, "F", "I");

    draw();

    EXPECT_FLOAT_EQ(case_beam_span_width[1], 32);
    EXPECT_FLOAT_EQ(case_beam_span_width[2], 48);
    EXPECT_FLOAT_EQ(case_beam_span_width[3], 16);
    EXPECT_NE(Find_line(picture, 2, 10, 34, 10, 1e-4), nullptr);
    EXPECT_NE(Find_line(picture, 34, 10, 82, 10, 1e-4), nullptr);
    EXPECT_NE(Find_line(picture, 82, 10, 98, 10, 1e-4), nullptr);
    // Triangles at the interior nodes only: nothing at the free end.
    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(Corners_of(triangles[0]).front(), (std::pair<double, double>{170, 90}));
    EXPECT_EQ(Corners_of(triangles[1]).front(), (std::pair<double, double>{410, 90}));
    EXPECT_EQ(Find_line(picture, 0, 95.196, 20, 95.196), nullptr);
    // The wall right of the last node: 20 px high, five strokes of 5 px to x + 5.
    EXPECT_NE(Find_line(picture, 490, 80, 490, 100), nullptr);
    for (double d = -10; d <= 10; d += 5)
        EXPECT_NE(Find_line(picture, 490, 90 + d, 495, 90 + d), nullptr) << d;
}

TEST_F(CaseBeam, FixedAtBothEnds)
{
    make_beam({5, 5}, "I", "I");

    draw();

    // Walls left of node 1 (x 10 px) and right of node 3 (490 px); the interior node keeps its triangle.
    for (double d = -10; d <= 10; d += 5) {
        EXPECT_NE(Find_line(picture, 10, 90 + d, 5, 90 + d), nullptr) << d;
        EXPECT_NE(Find_line(picture, 490, 90 + d, 495, 90 + d), nullptr) << d;
    }
    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(Corners_of(triangles[0]).front(), (std::pair<double, double>{250, 90}));
}

// The shortest and the longest spans the boxes take, beside a span of 5 m: a span of 1 mm is narrower than a
// pixel, so its two nodes share one, and every node still has its symbol where its share of the 96 units
// puts it (x = 2 + 96 x the lengths up to the node / 2005.002 m, 5 px per unit).
TEST_F(CaseBeam, ExtremeSpansKeepEverySupportSymbol)
{
    const std::vector<float> lengths = {1000, 0.001f, 5, 1000, 0.001f};
    make_beam(lengths, "R", "R");

    draw();

    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 6u);
    double up_to_node = 0;
    for (size_t node = 0; node < triangles.size(); ++node) {
        if (node > 0)
            up_to_node += lengths[node - 1];
        const auto apex = Corners_of(triangles[node]).front();
        EXPECT_NEAR(apex.first, 5 * (2 + 96 * up_to_node / 2005.002), 1.0) << "node " << node + 1;
        EXPECT_EQ(apex.second, 90) << "node " << node + 1;
    }
}

// The wall at an interior node would stand in the beam: nothing is drawn there. The position is left at
// the end of the last stroke, where the main-window sketch prints the node number from.
TEST_F(CaseBeam, FixedEndSymbolByNode)
{
    make_beam({5, 5}, "R", "R");
    picture.set_pixel_scale();

    Draw_fixed_end_symbol(picture, 100, 50, 2);
    EXPECT_TRUE(picture.items.empty());

    Draw_fixed_end_symbol(picture, 100, 50, 1);
    EXPECT_EQ(picture.items.size(), 6u);
    EXPECT_DOUBLE_EQ(picture.current_x(), 95);
    EXPECT_DOUBLE_EQ(picture.current_y(), 60);
    Draw_fixed_end_symbol(picture, 200, 50, 3);
    EXPECT_DOUBLE_EQ(picture.current_x(), 205);
    EXPECT_DOUBLE_EQ(picture.current_y(), 60);
    for (const auto& line : picture.items)
        EXPECT_EQ(line.color, color_system_window_text);
}

namespace {
struct Length_case {
    const char* label;
    float length;
    int decimal_comma;
    const char* text;
};
void PrintTo(const Length_case& c, std::ostream* os)
{
    *os << c.label;
}

class SpanLengthText : public testing::TestWithParam<Length_case> {};
}

TEST_P(SpanLengthText, ThreeDecimals)
{
    const Length_case& c = GetParam();
    make_beam({c.length}, "R", "R");
    decimal_comma = static_cast<int16_t>(c.decimal_comma);
    Recorded_picture picture;
    picture.set_pixel_size(500, 100);
    float margin = 2, base_y = 10;

    Draw_case_beam(picture, margin, base_y);

    EXPECT_EQ(Texts_reading(picture, c.text).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, SpanLengthText,
                         testing::Values(Length_case{"five", 5, 0, "5.000"}, Length_case{"twelve_and_a_half", 12.5f, 0, "12.500"},
                                         Length_case{"three_quarters", 0.75f, 0, "0.750"},
                                         Length_case{"twelve_and_a_half_comma", 12.5f, -1, "12,500"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A beam whose lengths add up to nothing (a damaged project) has no widths to draw with: nothing is drawn
// and nothing is divided by zero.
TEST(CaseBeamWithoutLength, DrawsNothing)
{
    make_beam({0, 0}, "R", "R");
    Recorded_picture picture;
    picture.set_pixel_size(500, 100);
    float margin = 2, base_y = 10;

    Draw_case_beam(picture, margin, base_y);

    EXPECT_TRUE(picture.items.empty());
}
