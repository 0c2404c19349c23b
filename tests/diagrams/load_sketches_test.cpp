// The load dialogs' explanatory sketches on a recorded picture of 200 x 100 px in the user scale 0..100
// across and 0..100 up, positions worked out by hand: (u, v) lies at the pixel (2 u, 100 - v), so the beam
// line at y 50 runs along pixel row 50 and x 40 is pixel 80.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/load_sketches.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "recorded_items.h"

namespace {
constexpr Bgr_color beam_blue = 0xFA0000;      // &H00FA0000&
constexpr Bgr_color dimension_red = 0x0000FA;  // &H000000FA&
constexpr Bgr_color load_grey = 0x808080;      // &H00808080&

struct Line {
    double x1, y1, x2, y2;
};
struct Label {
    const char* text;
    double x, y;
};
struct Sketch_case {
    const char* name;
    void (*draw)(Picture&);
    std::vector<Line> red_lines;  // in the order drawn
    std::vector<Label> labels;
};

const Sketch_case sketch_cases[] = {
    {"trapezoid",
     Draw_trapezoid_sketch,
     {{5, 35, 25, 35}, {5, 20, 5, 65}, {25, 30, 25, 40}, {5, 20, 70, 20}, {70, 15, 70, 25}},
     {{"x1", 17, 52}, {"x2", 45, 40}, {"q1", 17, 85}, {"q2", 74, 88}}},
    // x measured from the reference line at the span start to 40; the tick 5 each side of the dimension line
    // (at 30) for the point load, 10 each side (at 25) for the moment.
    {"point", Draw_point_load_sketch, {{5, 30, 40, 30}, {5, 15, 5, 60}, {40, 25, 40, 35}}, {{"x", 25, 47}, {"P", 30, 85}}},
    {"moment", Draw_moment_load_sketch, {{5, 25, 40, 25}, {5, 10, 5, 55}, {40, 15, 40, 35}}, {{"x", 25, 50}, {"+M", 37, 85}}},
};

class LoadSketch : public testing::Test {
protected:
    void use_picture(double width, double height)
    {
        picture.set_pixel_size(width, height);
        Set_picture_scale(picture, 0, 100, 100, 0);
    }
    void SetUp() override { use_picture(200, 100); }
    Recorded_picture picture;
};

class LoadSketchLines : public LoadSketch, public testing::WithParamInterface<Sketch_case> {};

std::vector<Recorded_item> lines_in(const Recorded_picture& picture, Bgr_color color)
{
    std::vector<Recorded_item> found;
    for (const Recorded_item& item : Items_of(picture, "line"))
        if (item.color == color)
            found.push_back(item);
    return found;
}

void expect_user_scale(const Picture& picture)
{
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_EQ(picture.scale_top(), 100.0f);
    EXPECT_EQ(picture.scale_height(), -100.0f);
    EXPECT_EQ(picture.scale_width(), 100.0f);
}
}

TEST_P(LoadSketchLines, BeamDimensionsAndLabels)
{
    const Sketch_case& c = GetParam();
    c.draw(picture);

    // The beam line first, blue, from (5, 50) to (90, 50).
    ASSERT_FALSE(picture.items.empty());
    const Recorded_item& beam = picture.items.front();
    EXPECT_EQ(beam.kind, "line");
    EXPECT_EQ(beam.color, beam_blue);
    EXPECT_EQ(beam.coords, (std::vector<double>{5, 50, 90, 50}));
    EXPECT_EQ(lines_in(picture, beam_blue).size(), 1u);

    const auto red = lines_in(picture, dimension_red);
    ASSERT_EQ(red.size(), c.red_lines.size());
    for (size_t i = 0; i < red.size(); ++i) {
        const Line& l = c.red_lines[i];
        EXPECT_EQ(red[i].coords, (std::vector<double>{l.x1, l.y1, l.x2, l.y2})) << i;
    }

    const auto texts = Items_of(picture, "text");
    ASSERT_EQ(texts.size(), c.labels.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Label& l = c.labels[i];
        EXPECT_EQ(texts[i].text, l.text);
        EXPECT_EQ(texts[i].coords, (std::vector<double>{l.x, l.y})) << l.text;
        EXPECT_EQ(texts[i].font.name, "arial") << l.text;
        EXPECT_EQ(texts[i].font.size, 8) << l.text;
        EXPECT_EQ(texts[i].color, color_system_window_text) << l.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Sketches, LoadSketchLines, testing::ValuesIn(sketch_cases),
                         [](const testing::TestParamInfo<Sketch_case>& info) { return info.param.name; });

TEST_F(LoadSketch, TrapezoidBlockStandsOnTheBeamInGrey)
{
    Draw_trapezoid_sketch(picture);

    // (25, 55), (70, 55), (70, 95), (25, 75) in sketch units: 5 above the beam, 20 high at q1 and 40 at q2.
    const auto blocks = Polygons_filled(picture, load_grey);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Corners_of(blocks[0]), (Corners{{50, 45}, {140, 45}, {140, 5}, {50, 25}}));
    EXPECT_EQ(blocks[0].color, color_system_window_text);
    EXPECT_EQ(blocks[0].fill_style, Fill_style::solid);
    EXPECT_EQ(blocks[0].draw_width, 1);
    EXPECT_EQ(picture.items.size(), 11u);  // beam, 5 dimension lines, 4 labels, the block
    // Left in pixels with solid grey fill; the caller sets the user scale again.
    EXPECT_EQ(picture.scale_mode(), Scale_mode::pixels);
    EXPECT_EQ(picture.fill_color(), load_grey);
}

TEST_F(LoadSketch, PointLoadArrowTipOnTheBeam)
{
    Draw_point_load_sketch(picture);

    // Reference (80, 55), 5 px below the beam line: the head from (75, 40) and (85, 40) to its tip (80, 50),
    // the shaft 20 px above it.
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(Corners_of(heads[0]), (Corners{{75, 40}, {85, 40}, {80, 50}}));
    const auto black = lines_in(picture, color_black);
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black[0].coords, (std::vector<double>{80, 40, 80, 20}));
    EXPECT_EQ(picture.items.size(), 8u);  // beam, 3 dimension lines, 2 labels, head, shaft
    expect_user_scale(picture);
    EXPECT_EQ(picture.fill_style(), Fill_style::solid);
    EXPECT_EQ(picture.fill_color(), color_black);
}

TEST_F(LoadSketch, MomentArrowheadAndClockwiseArc)
{
    Draw_moment_load_sketch(picture);

    // Reference (100, 55): the head 8 px from (96, 43) and (104, 43) to (100, 51), 1 px below the beam line.
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(Corners_of(heads[0]), (Corners{{96, 43}, {104, 43}, {100, 51}}));

    // The arc in sketch units: centre (41, 50), radius 10 along x, from 0.3 to 3 rad counter-clockwise; its
    // ends at 41 + 10 cos 0.3 = 50.55 (over the arrowhead) and 41 + 10 cos 3 = 31.10, both above the beam.
    const auto arcs = Items_of(picture, "arc");
    ASSERT_EQ(arcs.size(), 1u);
    const auto& a = arcs[0].coords;
    EXPECT_EQ(a, (std::vector<double>{41, 50, 10, 0.3, 3}));
    EXPECT_NEAR(a[0] + a[2] * std::cos(a[3]), 50.55, 0.01);
    EXPECT_NEAR(a[0] + a[2] * std::cos(a[4]), 31.10, 0.01);
    EXPECT_GT(a[2] * std::sin(a[3]), 0);
    EXPECT_GT(a[2] * std::sin(a[4]), 0);
    EXPECT_EQ(arcs[0].color, color_system_window_text);
    EXPECT_FALSE(arcs[0].fill);
    // On the 200 x 100 px picture: centre (82, 50), radius 20 px.
    const Pixel_point centre = picture.to_pixels(41, 50);
    EXPECT_DOUBLE_EQ(centre.x, 82);
    EXPECT_DOUBLE_EQ(centre.y, 50);
    EXPECT_DOUBLE_EQ(picture.to_pixels(51, 50).x - centre.x, 20);

    EXPECT_EQ(picture.items.size(), 8u);  // beam, 3 dimension lines, 2 labels, head, arc
    expect_user_scale(picture);
    EXPECT_EQ(picture.fill_style(), Fill_style::transparent);
    EXPECT_EQ(picture.fill_color(), color_black);
}

// In a wide, low picture the filled shapes keep their pixel sizes, while lines and labels scale with it.
TEST_F(LoadSketch, WidePictureKeepsThePixelSizesOfTheArrows)
{
    use_picture(800, 100);
    Draw_point_load_sketch(picture);
    // x 40 is pixel 320.
    EXPECT_EQ(Corners_of(Polygons_filled(picture, color_black).at(0)), (Corners{{315, 40}, {325, 40}, {320, 50}}));
    EXPECT_EQ(lines_in(picture, color_black).at(0).coords, (std::vector<double>{320, 40, 320, 20}));
    EXPECT_EQ(Texts_reading(picture, "P").at(0).coords, (std::vector<double>{30, 85}));

    picture.clear();
    Set_picture_scale(picture, 0, 100, 100, 0);
    Draw_moment_load_sketch(picture);
    // x 50 is pixel 400.
    EXPECT_EQ(Corners_of(Polygons_filled(picture, color_black).at(0)), (Corners{{396, 43}, {404, 43}, {400, 51}}));

    picture.clear();
    Set_picture_scale(picture, 0, 100, 100, 0);
    Draw_trapezoid_sketch(picture);
    // The block scales: 25 and 70 are pixels 200 and 560.
    EXPECT_EQ(Corners_of(Polygons_filled(picture, load_grey).at(0)), (Corners{{200, 45}, {560, 45}, {560, 5}, {200, 25}}));
}

// Corners round to the nearest whole pixel, a half to the even neighbour.
TEST(LoadSketchPoints, CornersRoundToWholePixels)
{
    EXPECT_EQ(Arrowhead_points(5), 3);
    EXPECT_EQ(load_sketch_points[2].x, 2);  // 2.5
    EXPECT_EQ(load_sketch_points[2].y, 5);
    EXPECT_EQ(Arrowhead_points(7), 3);
    EXPECT_EQ(load_sketch_points[2].x, 4);  // 3.5

    EXPECT_EQ(Trapezoid_points(90.45, 0.5, 90.5, 39.5, 0, 20.6), 4);
    const std::vector<std::pair<int, int>> corners = {
        {load_sketch_points[0].x, load_sketch_points[0].y}, {load_sketch_points[1].x, load_sketch_points[1].y},
        {load_sketch_points[2].x, load_sketch_points[2].y}, {load_sketch_points[3].x, load_sketch_points[3].y}};
    EXPECT_EQ(corners, (std::vector<std::pair<int, int>>{{0, 0}, {90, 0}, {90, -40}, {0, -21}}));
}
