// The main window's beam sketch on a 300 x 100 px recorded picture, positions worked out by hand: margin 10
// and base line 90 put node 1 at x 10 and the beam line at y 85, every span 16 wide ((100 - 2 x 10) / 5);
// in pixels (3 px per unit across, 1 px per unit down from the top edge) node 1 lies at (30, 15) and the
// node of a one-span beam's end at (78, 15).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/beam_sketch.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "recorded_items.h"
#include "support/comma_locale.h"

namespace {
void make_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= span_count; ++s)
        span_length[s] = lengths[static_cast<size_t>(s - 1)];
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = "R";
    node_support_code[1] = start_support_code = start;
    node_support_code[n_nodes] = end_support_code = end;
}

// 8 sin 60 degrees: the height of a support triangle 8 px wide.
const double triangle_height = 8 * std::sin(3.14159265358979 / 3);

class BeamSketch : public testing::Test {
protected:
    void SetUp() override
    {
        picture.set_pixel_size(300, 100);
        Set_picture_scale(picture, 0, 100, 100, 0);
    }
    // As the main window's callers draw it, through their shared margin and base line.
    void draw()
    {
        sketch_margin = 10;
        sketch_base_y = 90;
        Draw_beam_sketch(picture, sketch_margin, sketch_base_y);
    }
    // The one text reading `text`, at (x, y) of the scale it was printed in.
    void expect_text_at(const std::string& text, double x, double y)
    {
        const auto found = Texts_reading(picture, text);
        ASSERT_EQ(found.size(), 1u) << "'" << text << "'";
        EXPECT_NEAR(found[0].coords[0], x, 1e-4) << "'" << text << "'";
        EXPECT_NEAR(found[0].coords[1], y, 1e-4) << "'" << text << "'";
    }
    void expect_line(double x1, double y1, double x2, double y2)
    {
        EXPECT_NE(Find_line(picture, x1, y1, x2, y2, 1e-4), nullptr) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
    Recorded_picture picture;
};
}

TEST_F(BeamSketch, OneSpanOnTwoSimpleSupports)
{
    make_beam({5}, "R", "R");
    draw();

    // Span line and number; the number's top would be 85 + 18 = 103, above the top edge: it stands at 100.
    expect_line(10, 85, 26, 85);
    // " 1 " is both the span number and node 1's number.
    const auto ones = Texts_reading(picture, " 1 ");
    ASSERT_EQ(ones.size(), 2u);
    EXPECT_NEAR(ones[0].coords[0], 18, 1e-4);
    EXPECT_NEAR(ones[0].coords[1], 100, 1e-4);
    // Dimension line at 38 + 2, its ticks from 36 to 44, upright and slanted 0.7 each side.
    expect_line(10, 40, 26, 40);
    expect_line(10, 36, 10, 44);
    expect_line(26, 36, 26, 44);
    expect_line(9.3, 36, 10.7, 44);
    expect_line(25.3, 36, 26.7, 44);
    // The beam's whole length at ((10 + 26) / 2 - 4, 38 + 18).
    expect_text_at(" 5.000 ", 14, 56);

    // Triangles in pixels, apex on the node, base 8 wide and round(6.93) = 7 lower, filled black; ground
    // lines 20 px long at the true height; the node numbers 5 px left of the node and 2 px under that line.
    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(Corners_of(triangles[0]), (Corners{{30, 15}, {34, 22}, {26, 22}}));
    EXPECT_EQ(Corners_of(triangles[1]), (Corners{{78, 15}, {82, 22}, {74, 22}}));
    expect_line(20, 15 + triangle_height, 40, 15 + triangle_height);
    expect_line(68, 15 + triangle_height, 88, 15 + triangle_height);
    expect_text_at(" 2 ", 73, 17 + triangle_height);
    EXPECT_NEAR(ones[1].coords[0], 25, 1e-4);
    EXPECT_NEAR(ones[1].coords[1], 17 + triangle_height, 1e-4);
    // Nothing else: 1 span line, 5 dimension lines, 2 ground lines, 2 triangles and 4 texts.
    EXPECT_EQ(Items_of(picture, "line").size(), 8u);
    EXPECT_EQ(picture.items.size(), 14u);

    // Everything in the picture's fore colour and font; the numbers are not given a font of their own.
    for (const Recorded_item& item : picture.items) {
        EXPECT_EQ(item.color, color_system_window_text) << item.kind;
        if (item.kind == "text") {
            EXPECT_EQ(item.font.name, "MS Sans Serif") << item.text;
            EXPECT_EQ(item.font.size, 8.25) << item.text;
        }
    }

    // The caller's margin and base line keep their values; one span's width is set; the picture is back in
    // the user scale, with solid black fill.
    EXPECT_EQ(sketch_span_width[1], 16.0f);
    EXPECT_EQ(sketch_margin, 10.0f);
    EXPECT_EQ(sketch_base_y, 90.0f);
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_EQ(picture.scale_left(), 0.0f);
    EXPECT_EQ(picture.scale_top(), 100.0f);
    EXPECT_EQ(picture.scale_width(), 100.0f);
    EXPECT_EQ(picture.scale_height(), -100.0f);
    EXPECT_EQ(picture.fill_style(), Fill_style::solid);
    EXPECT_EQ(picture.fill_color(), color_black);
}

TEST_F(BeamSketch, FiveSpansAreEquallyWideAndOnlyTheTotalLengthIsPrinted)
{
    make_beam({5, 5, 5, 5, 3}, "R", "R");
    draw();

    // Spans from 10 + 16 (i - 1) to 10 + 16 i: the beam ends at 90.
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(sketch_span_width[s], 16.0f) << s;
        expect_line(10 + 16 * (s - 1), 85, 10 + 16 * s, 85);
        expect_line(10 + 16 * (s - 1), 40, 10 + 16 * s, 40);
    }
    expect_line(90, 36, 90, 44);
    // 5 + 5 + 5 + 5 + 3 = 23 at ((10 + 90) / 2 - 4, 56); no span's own length.
    expect_text_at(" 23.000 ", 46, 56);
    EXPECT_TRUE(Texts_reading(picture, " 5.000 ").empty());
    EXPECT_TRUE(Texts_reading(picture, " 3.000 ").empty());
    // Six triangles, the last at (90 x 3, 15).
    const auto triangles = Polygons_filled(picture, color_black);
    ASSERT_EQ(triangles.size(), 6u);
    EXPECT_EQ(Corners_of(triangles[5]).front(), (std::pair<double, double>{270, 15}));
    expect_text_at(" 6 ", 265, 17 + triangle_height);

    // A longer span 2 (7 m) changes the total and nothing else.
    const std::vector<Recorded_item> before = picture.items;
    span_length[2] = 7;
    picture.clear();
    draw();
    ASSERT_EQ(picture.items.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const Recorded_item& was = before[i];
        const Recorded_item& is = picture.items[i];
        EXPECT_EQ(is.kind, was.kind) << i;
        EXPECT_EQ(is.coords, was.coords) << i;
        if (was.text == " 23.000 ")
            EXPECT_EQ(is.text, " 25.000 ");
        else
            EXPECT_EQ(is.text, was.text) << i;
    }
}

// Node numbers and symbols by support code; positions in pixels.
struct Support_case {
    const char* name;
    const char* start;
    const char* end;
    const char* number;
    double x, y;  // where that node number stands
    int triangles;
    double wall_x, stroke_end_x;  // the wall's line and where its strokes end; 0: no wall
};

class BeamSketchSupports : public BeamSketch, public testing::WithParamInterface<Support_case> {};

// Free end: 8 px left of the node, 2 px below the beam line. Fixed end: the wall of 20 px with strokes of
// 5 px away from the beam; the number 15 px left of and 2 px below the last stroke's end (node y + 10).
const Support_case support_cases[] = {
    {"start_free", "F", "R", " 1 ", 22, 17, 1, 0, 0},
    {"start_fixed", "I", "R", " 1 ", 10, 27, 1, 30, 25},
    {"end_fixed", "R", "I", " 2 ", 68, 27, 1, 78, 83},
};

TEST_P(BeamSketchSupports, NumberAndSymbolByCode)
{
    const Support_case& c = GetParam();
    make_beam({5}, c.start, c.end);
    draw();

    const auto numbers = Texts_reading(picture, c.number);
    ASSERT_FALSE(numbers.empty());
    EXPECT_NEAR(numbers.back().coords[0], c.x, 1e-4);
    EXPECT_NEAR(numbers.back().coords[1], c.y, 1e-4);
    EXPECT_EQ(Polygons_filled(picture, color_black).size(), static_cast<size_t>(c.triangles));
    if (c.wall_x > 0) {
        expect_line(c.wall_x, 5, c.wall_x, 25);
        for (double y = 5; y <= 25; y += 5)
            expect_line(c.wall_x, y, c.stroke_end_x, y);
    }
    // Exactly one node number per node: " 1 " also numbers the span.
    EXPECT_EQ(Texts_reading(picture, " 1 ").size(), 2u);
    EXPECT_EQ(Texts_reading(picture, " 2 ").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Codes, BeamSketchSupports, testing::ValuesIn(support_cases),
                         [](const testing::TestParamInfo<Support_case>& info) { return info.param.name; });

TEST_F(BeamSketch, UnknownCodeGetsNeitherSymbolNorNumber)
{
    make_beam({5}, "X", "R");
    draw();

    EXPECT_EQ(Polygons_filled(picture, color_black).size(), 1u);  // node 2's
    // " 1 " only as the span number, in sketch units.
    const auto ones = Texts_reading(picture, " 1 ");
    ASSERT_EQ(ones.size(), 1u);
    EXPECT_NEAR(ones[0].coords[1], 100, 1e-6);
    EXPECT_EQ(Texts_reading(picture, " 2 ").size(), 1u);
}

TEST_F(BeamSketch, SpansOfNoLengthStillDrawTheSchematic)
{
    make_beam({0, 0}, "R", "R");
    draw();

    expect_line(10, 85, 26, 85);
    expect_line(26, 85, 42, 85);
    expect_text_at(" 0.000 ", 22, 56);
    EXPECT_EQ(Polygons_filled(picture, color_black).size(), 3u);
}

// The decimal mark is the system's setting, never the process locale's.
TEST_F(BeamSketch, TotalLengthTakesTheSystemsDecimalMark)
{
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    make_beam({2.5f, 4.25f}, "R", "R");

    draw();
    expect_text_at(" 6.750 ", 22, 56);

    decimal_comma = -1;
    picture.clear();
    draw();
    expect_text_at(" 6,750 ", 22, 56);
}
