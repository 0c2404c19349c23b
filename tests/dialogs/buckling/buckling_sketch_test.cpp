// The buckling sketch on the main window's recorded picture Picbuck (400 x 200 pixels, user scale 0..100
// across and up, x0 1.5, y0 30): span widths, the band, the supports, every detail of a span, the state the
// picture is left in, and stored values that cannot be drawn; and crowded sketches at the size the started
// main window gives the picture, their labels clear of one another and of the drawing.
//
// Hand figures: the band covers 100 - 1.8 x 1.5 = 97.3 units from x 1.5 to 98.8; a position p (m) on a
// single span of length L lies at 1.5 + 97.3 p / L; a support at user x lies at pixel 4 x, the band's
// bottom edge at pixel row 200 - 2 x 30 = 140.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "dialogs/buckling/sketch_items.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"
#include "support/label_clearance.h"
#include "support/left_out_list_lines.h"
#include "support/temp_config_folder.h"

namespace {
using Item = Recorded_picture::Item;

constexpr Bgr_color grey = 0x00C0C0C0;
constexpr Bgr_color blue = 0x00FF0000;
constexpr Bgr_color magenta = 0x00FF00FF;
constexpr double tolerance = 1e-4;
// 8 sin 60 degrees = 6.92820.
constexpr double pin_height = 6.928203;

Recorded_picture& sketch()
{
    return Buckling_sketch_picture();
}

std::vector<Item> items_of(const std::string& kind)
{
    return Sketch_items_of(kind);
}

std::vector<Item> lines_in(Bgr_color color)
{
    std::vector<Item> found;
    for (const Item& item : items_of("line"))
        if (item.color == color)
            found.push_back(item);
    return found;
}

// The lines that are neither band edges nor web stiffeners: support symbols and end posts.
std::vector<Item> black_lines()
{
    std::vector<Item> found;
    for (const Item& item : items_of("line"))
        if (item.color != blue && item.color != magenta)
            found.push_back(item);
    return found;
}

void expect_coords(const Item& item, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(item.coords.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(item.coords[i], expected[i], tolerance) << what << " coordinate " << i;
}

// One span of `length` m on simple supports, the buckling check on.
void one_span(float length)
{
    span_count = 1;
    n_nodes = 2;
    span_length[1] = length;
    web_stiffener_spacing[1] = length * 1000.0f;
}

class BucklingSketch : public testing::Test {
protected:
    void SetUp() override
    {
        one_span(5.0f);
        Main_form().set_enabled("cmd_lat_buck", true);
        sketch().set_pixel_size(400, 200);
        Set_picture_scale(sketch(), 0, 100, 100, 0);
    }
    static void draw() { Draw_buckling_sketch(sketch(), 1.5f, 30.0f); }
};
}

TEST_F(BucklingSketch, SpansOfFiveAndTenMetresShareTheBandByLength)
{
    span_count = 2;
    n_nodes = 3;
    span_length[2] = 10.0f;

    draw();

    // 97.3 x 5 / 15 and 97.3 x 10 / 15.
    EXPECT_NEAR(buck_sketch_span_width[1], 32.4333, tolerance);
    EXPECT_NEAR(buck_sketch_span_width[2], 64.8667, tolerance);
    const std::vector<Item> boxes = items_of("box");
    ASSERT_EQ(boxes.size(), 2u);
    expect_coords(boxes[0], {1.5, 30, 33.9333, 55}, "span 1");
    expect_coords(boxes[1], {33.9333, 30, 98.8, 55}, "span 2");
}

TEST_F(BucklingSketch, OneSpanIsAGreyBoxWithBlueFlanges)
{
    draw();

    const std::vector<Item> boxes = items_of("box");
    ASSERT_EQ(boxes.size(), 1u);
    expect_coords(boxes[0], {1.5, 30, 98.8, 55}, "band");
    EXPECT_EQ(boxes[0].color, boxes[0].fore_color) << "outlined in the fore colour";
    EXPECT_EQ(boxes[0].fill, grey);
    EXPECT_EQ(boxes[0].draw_width, 1);

    const std::vector<Item> edges = lines_in(blue);
    ASSERT_EQ(edges.size(), 2u);
    expect_coords(edges[0], {1.5, 30, 98.8, 30}, "bottom flange");
    expect_coords(edges[1], {1.5, 55, 98.8, 55}, "top flange");
    for (const Item& edge : edges)
        EXPECT_EQ(edge.draw_width, 2);
}

TEST_F(BucklingSketch, SimpleStartSupportIsAFilledTriangleOnABaseLine)
{
    node_support_code[2] = "F";

    draw();

    const std::vector<Item> triangles = items_of("polygon");
    ASSERT_EQ(triangles.size(), 1u);
    // Apex at the support point (6, 140), the base 8 pixels wide 7 pixels below it.
    expect_coords(triangles[0], {6, 140, 10, 147, 2, 147}, "triangle");
    EXPECT_EQ(triangles[0].fill, color_black);
    EXPECT_EQ(triangles[0].color, triangles[0].fore_color);
    const std::vector<Item> lines = black_lines();
    ASSERT_EQ(lines.size(), 1u);
    expect_coords(lines[0], {-2, 140 + pin_height, 14, 140 + pin_height}, "base line");
    EXPECT_EQ(lines[0].draw_width, 1);
}

namespace {
struct Fixed_case {
    const char* label;
    const char* start;
    const char* end;
    double wall_x;  // pixels
    double tick_end_x;
};
void PrintTo(const Fixed_case& c, std::ostream* os)
{
    *os << c.label;
}

class FixedEnd : public BucklingSketch, public testing::WithParamInterface<Fixed_case> {};
}

// A wall from 10 pixels below to 30 above the support point, with nine 5-pixel ticks on its outer side
// every 5 pixels.
TEST_P(FixedEnd, IsAWallWithNineTicksOutward)
{
    const Fixed_case& c = GetParam();
    node_support_code[1] = c.start;
    node_support_code[2] = c.end;

    draw();

    EXPECT_TRUE(items_of("polygon").empty());
    const std::vector<Item> lines = black_lines();
    ASSERT_EQ(lines.size(), 10u);
    expect_coords(lines[0], {c.wall_x, 150, c.wall_x, 110}, "wall");
    for (int k = 0; k < 9; ++k) {
        const double y = 110 + 5 * k;
        expect_coords(lines[1 + k], {c.wall_x, y, c.tick_end_x, y}, "tick " + std::to_string(k));
        EXPECT_EQ(lines[1 + k].draw_width, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, FixedEnd,
                         testing::Values(Fixed_case{"start_ticks_left", "I", "F", 6, 1},
                                         // 4 x 98.8 = 395.2
                                         Fixed_case{"end_ticks_right", "F", "I", 395.2, 400.2}),
                         [](const auto& info) { return std::string(info.param.label); });

// The shortest and the longest spans the boxes take, beside a span of 5 m, with a fixed start: the wall at
// the start and a triangle at every other node, at 4 x (1.5 + 97.3 x the lengths up to the node / 2005.002 m)
// pixels, the spans of 1 mm narrower than a pixel.
TEST_F(BucklingSketch, ExtremeSpansKeepEverySupportSymbol)
{
    const float lengths[] = {1000, 0.001f, 5, 1000, 0.001f};
    span_count = 5;
    n_nodes = 6;
    for (int s = 1; s <= 5; ++s)
        span_length[s] = lengths[s - 1];
    node_support_code[1] = "I";

    draw();

    const std::vector<Item> lines = black_lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const Item& line) { return line.coords == std::vector<double>{6, 150, 6, 110}; }),
              lines.end())
        << "the wall at the start";
    const std::vector<Item> triangles = items_of("polygon");
    ASSERT_EQ(triangles.size(), 5u);
    double up_to_node = lengths[0];
    for (size_t k = 0; k < triangles.size(); ++k) {
        if (k > 0)
            up_to_node += lengths[k];
        const double apex_x = 4 * (1.5 + 97.3 * up_to_node / 2005.002);
        EXPECT_NEAR(triangles[k].coords[0], apex_x, 1.0) << "node " << k + 2;
        EXPECT_EQ(triangles[k].coords[1], 140) << "node " << k + 2;
    }
}

TEST_F(BucklingSketch, FreeEndsHaveNoSymbolAndInteriorSupportsAlwaysTriangles)
{
    span_count = 3;
    n_nodes = 4;
    span_length[2] = 5.0f;
    span_length[3] = 5.0f;
    node_support_code[1] = "F";
    node_support_code[4] = "F";

    draw();

    // Interior nodes at 1.5 + 97.3 / 3 = 33.9333 and 66.3667: pixels 135.733 and 265.467.
    const std::vector<Item> triangles = items_of("polygon");
    ASSERT_EQ(triangles.size(), 2u);
    expect_coords(triangles[0], {136, 140, 140, 147, 132, 147}, "node 2");
    expect_coords(triangles[1], {265, 140, 269, 147, 261, 147}, "node 3");
    EXPECT_EQ(black_lines().size(), 2u) << "two base lines and nothing at the free ends";
}

namespace {
struct Text_at {
    const char* text;
    double x, y;
};

struct Detail_case {
    const char* label;
    void (*set_up)();
    std::vector<double> stiffener_x;  // magenta lines of width 2 from y 32 to 55
    std::vector<Text_at> texts;       // every text, in the order drawn
    std::vector<double> dot_x;        // restraint and continuous-restraint dots, in the order drawn
    double dot_radius;
    double dot_y;
    std::vector<double> end_post_x;  // lines of width 2 from y 30 to 55 in the fore colour
    bool lat_buck_enabled;
};
void PrintTo(const Detail_case& c, std::ostream* os)
{
    *os << c.label;
}

// Each label's name, then its value: 6 units right of the name, or right behind a name wider than that. At 4
// pixels a unit, "k-top= " is 7 x 0.5 x 7.5 pt = 35 pixels (8.75 units) and "k-bot=" 30 (7.5 units) wide, so
// their values stand at 45.15 + 8.75 and 45.15 + 7.5; "aw =" is 20 pixels, 5 units, as its value's place.
const std::vector<Text_at> k_labels = {
    {"k-top= ", 45.15, 85}, {" 1.00", 53.9, 85}, {"k-bot=", 45.15, 25}, {" 1.00", 52.65, 25}};

std::vector<Text_at> with_k_labels(std::vector<Text_at> texts)
{
    texts.insert(texts.end(), k_labels.begin(), k_labels.end());
    return texts;
}

// Dots k L / (n + 1) along the single span: x = 1.5 + 97.3 k / (n + 1).
std::vector<double> dots(int n)
{
    std::vector<double> x;
    for (int k = 1; k <= n; ++k)
        x.push_back(1.5 + 97.3 * k / (n + 1));
    return x;
}

void stiffeners_at(float length, float spacing)
{
    one_span(length);
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = spacing;
}

const Detail_case detail_cases[] = {
    // 5 / 1.5 rounded up: 4 panels of 1.25 m, lines at 1.25, 2.5 and 3.75 m.
    // The label, from 46.15 to 51.15 + 5 x 0.5 x 7.5 pt (6.25 units at 4 pixels a unit), would cross the
    // stiffener at 50.15 under the top flange; mirrored above the flange, its line 1.107 x 7.5 pt high (5.535
    // units at 2 pixels a unit) standing on it, it is free.
    {"web_stiffeners_at_1500", [] { stiffeners_at(5.0f, 1500); }, {25.825, 50.15, 74.475},
     with_k_labels({{"aw =", 46.15, 60.535}, {" 1500", 51.15, 60.535}}), {}, 0, 0, {}, true},
    // a = 1000 L: one panel, no line, but the spacing shows.
    {"spacing_of_the_span_length", [] { stiffeners_at(5.0f, 5000); }, {},
     with_k_labels({{"aw =", 46.15, 55}, {" 5000", 51.15, 55}}), {}, 0, 0, {}, true},
    // What a new length of 5.3 m stores: 5.3 x 1000 as a single, one panel in single precision.
    {"spacing_of_a_span_length_not_exact_in_binary", [] { stiffeners_at(5.3f, 5.3f * 1000.0f); }, {},
     with_k_labels({{"aw =", 46.15, 55}, {" 5300", 51.15, 55}}), {}, 0, 0, {}, true},
    // 6 / 2 = 3 panels exactly: lines at 2 and 4 m, 1.5 + 97.3 / 3 and 1.5 + 2 x 97.3 / 3.
    {"spacing_dividing_the_span", [] { stiffeners_at(6.0f, 2000); }, {33.9333, 66.3667},
     with_k_labels({{"aw =", 46.15, 55}, {" 2000", 51.15, 55}}), {}, 0, 0, {}, true},
    {"spacing_zero", [] { stiffeners_at(5.0f, 0); }, {},
     with_k_labels({{"aw =", 46.15, 55}, {" 00", 51.15, 55}}), {}, 0, 0, {}, true},
    // 5000 / 10 = 500 panels, beyond the 100 the sketch draws.
    {"spacing_of_500_panels", [] { stiffeners_at(5.0f, 10); }, {},
     with_k_labels({{"aw =", 46.15, 55}, {" 10", 51.15, 55}}), {}, 0, 0, {}, true},
    // Only flag 1 stands for stiffeners; any positive flag shows the spacing.
    {"flag_2_shows_the_label_only", [] {
         stiffeners_at(5.0f, 1500);
         web_stiffener_flag[1] = 2;
     }, {}, with_k_labels({{"aw =", 46.15, 55}, {" 1500", 51.15, 55}}), {}, 0, 0, {}, true},
    // 6 m, points at 1.5, 3.0 and 4.5 m.
    {"three_restraint_points_on_the_top_flange", [] {
         one_span(6.0f);
         ltb_restraints_top[1] = 3;
     }, {}, k_labels, {25.825, 50.15, 74.475}, 0.5, 55, {}, true},
    {"one_restraint_point_on_the_bottom_flange", [] { ltb_restraints_bot[1] = 1; }, {}, k_labels, {50.15}, 0.5,
     30, {}, true},
    {"six_restraint_points", [] { ltb_restraints_bot[1] = 6; }, {}, k_labels, dots(6), 0.5, 30, {}, true},
    {"seven_restraint_points_from_a_damaged_file", [] { ltb_restraints_top[1] = 7; }, {}, k_labels, {}, 0, 0, {},
     true},
    {"negative_restraint_count", [] { ltb_restraints_top[1] = -1; }, {}, k_labels, {}, 0, 0, {}, true},
    // Dots at k L / 31, k = 1..30.
    {"bottom_flange_continuously_restrained", [] { bot_flange_restrained[1] = -1; }, {}, k_labels, dots(30), 0.3,
     30, {}, true},
    {"top_flange_continuously_restrained", [] { top_flange_restrained[1] = -1; }, {}, k_labels, dots(30), 0.3, 55,
     {}, true},
    {"k_factors_shown_with_two_decimals", [] {
         ltb_k_top[1] = 0.7f;
         ltb_k_bot[1] = 2.0f;
     }, {}, {{"k-top= ", 45.15, 85}, {" 0.70", 53.9, 85}, {"k-bot=", 45.15, 25}, {" 2.00", 52.65, 25}}, {}, 0, 0,
     {}, true},
    // Without the check everything but the k labels and the continuous restraints is still drawn. Above the
    // top flange the restraint point at 50.15 (a dot of radius 2 pixels on the flange) reaches into the
    // label's figures, so it moves under the flange in steps of 1 mm (3.78 pixels, 0.945 units), right
    // before left: 5 mm to the right, from 50.874, it is free of the stiffener at 50.15 and of the next.
    {"check_off", [] {
         stiffeners_at(5.0f, 1500);
         ltb_check_off = true;
         ltb_restraints_top[1] = 3;
         bot_flange_restrained[1] = -1;
         top_flange_restrained[1] = -1;
         end_stiffener_type[1] = 1;
     }, {25.825, 50.15, 74.475}, {{"aw =", 50.8744, 55}, {" 1500", 55.8744, 55}}, {25.825, 50.15, 74.475}, 0.5, 55,
     {2.5, 1.5, 98.8, 97.8}, false},
    {"rigid_end_post", [] { end_stiffener_type[1] = 1; }, {}, k_labels, {}, 0, 0, {2.5, 1.5, 98.8, 97.8}, true},
};

class SpanDetail : public BucklingSketch, public testing::WithParamInterface<Detail_case> {};
}

TEST_P(SpanDetail, IsDrawnWhereItsPositionLies)
{
    const Detail_case& c = GetParam();
    c.set_up();

    draw();

    const std::vector<Item> stiffeners = lines_in(magenta);
    ASSERT_EQ(stiffeners.size(), c.stiffener_x.size());
    for (size_t k = 0; k < stiffeners.size(); ++k) {
        expect_coords(stiffeners[k], {c.stiffener_x[k], 32, c.stiffener_x[k], 55}, "stiffener " + std::to_string(k));
        EXPECT_EQ(stiffeners[k].draw_width, 2);
    }

    const std::vector<Item> texts = items_of("text");
    ASSERT_EQ(texts.size(), c.texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(texts[k].text, c.texts[k].text) << k;
        expect_coords(texts[k], {c.texts[k].x, c.texts[k].y}, c.texts[k].text);
        EXPECT_EQ(texts[k].font.name, "arial");
        EXPECT_DOUBLE_EQ(texts[k].font.size, 7.5);
    }

    const std::vector<Item> dots_drawn = items_of("circle");
    ASSERT_EQ(dots_drawn.size(), c.dot_x.size());
    for (size_t k = 0; k < dots_drawn.size(); ++k) {
        expect_coords(dots_drawn[k], {c.dot_x[k], c.dot_y, c.dot_radius}, "dot " + std::to_string(k));
        EXPECT_EQ(dots_drawn[k].color, color_black);
        EXPECT_EQ(dots_drawn[k].fill, color_black);
    }

    std::vector<Item> posts;
    for (const Item& line : black_lines())
        if (line.draw_width == 2)
            posts.push_back(line);
    ASSERT_EQ(posts.size(), c.end_post_x.size());
    for (size_t k = 0; k < posts.size(); ++k) {
        expect_coords(posts[k], {c.end_post_x[k], 30, c.end_post_x[k], 55}, "end post " + std::to_string(k));
        EXPECT_EQ(posts[k].color, color_black);
    }

    EXPECT_EQ(Main_form().enabled("cmd_lat_buck"), c.lat_buck_enabled);
}

INSTANTIATE_TEST_SUITE_P(Details, SpanDetail, testing::ValuesIn(detail_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BucklingSketch, HundredPanelsAreTheMostDrawn)
{
    // 5000 / 50 = 100 panels: 99 lines, the first at 1.5 + 97.3 / 100, the last at 1.5 + 99 x 97.3 / 100.
    stiffeners_at(5.0f, 50);

    draw();

    const std::vector<Item> stiffeners = lines_in(magenta);
    ASSERT_EQ(stiffeners.size(), 99u);
    EXPECT_NEAR(stiffeners.front().coords[0], 2.473, tolerance);
    EXPECT_NEAR(stiffeners.back().coords[0], 97.827, tolerance);
}

TEST_F(BucklingSketch, NeverEnablesTheBucklingInputButton)
{
    Main_form().set_enabled("cmd_lat_buck", false);

    draw();

    EXPECT_FALSE(Main_form().enabled("cmd_lat_buck"));
}

// The stiffener labels come first: printed in the fore colour the picture has, which they leave black for
// the k labels and for the next sketch.
TEST_F(BucklingSketch, LabelsTakeThePicturesForeColourAndLeaveItBlack)
{
    stiffeners_at(5.0f, 1500);
    ltb_check_off = true;

    draw();
    ASSERT_EQ(items_of("text").size(), 2u);
    for (const Item& text : items_of("text"))
        EXPECT_EQ(text.color, color_system_window_text) << text.text;
    ltb_check_off = false;
    draw();
    ASSERT_EQ(items_of("text").size(), 6u);
    for (const Item& text : items_of("text"))
        EXPECT_EQ(text.color, color_black) << text.text;
}

TEST_F(BucklingSketch, LeavesArial75BlackSolidWidthOneInTheUserScale)
{
    sketch().set_font_bold(true);
    sketch().set_fore_color(0x00123456);
    sketch().set_draw_width(3);

    draw();

    const Recorded_picture& picture = sketch();
    EXPECT_EQ(picture.font().name, "arial");
    EXPECT_DOUBLE_EQ(picture.font().size, 7.5);
    EXPECT_TRUE(picture.font().bold) << "name and size only";
    EXPECT_EQ(picture.fore_color(), color_black);
    EXPECT_EQ(picture.fill_color(), color_black);
    EXPECT_EQ(picture.fill_style(), Fill_style::solid);
    EXPECT_EQ(picture.draw_width(), 1);
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_FLOAT_EQ(picture.scale_left(), 0);
    EXPECT_FLOAT_EQ(picture.scale_top(), 100);
    EXPECT_FLOAT_EQ(picture.scale_width(), 100);
    EXPECT_FLOAT_EQ(picture.scale_height(), -100);
}

TEST_F(BucklingSketch, ClearsTheDrawingBefore)
{
    draw();
    const size_t once = sketch().items.size();
    const int clears = sketch().clear_count;

    draw();

    EXPECT_EQ(sketch().items.size(), once);
    EXPECT_EQ(sketch().clear_count, clears + 1);
}

namespace {
struct Empty_case {
    const char* label;
    float length1, length2;
};
void PrintTo(const Empty_case& c, std::ostream* os)
{
    *os << c.label;
}

class EmptySketch : public BucklingSketch, public testing::WithParamInterface<Empty_case> {};
}

// Lengths whose sum gives the band no scale leave the cleared picture empty, in the state of a sketch.
TEST_P(EmptySketch, LeavesTheClearedPictureEmpty)
{
    span_count = 2;
    n_nodes = 3;
    span_length[2] = 5.0f;
    ltb_check_off = true;
    ltb_restraints_top[1] = 3;
    draw();
    ASSERT_FALSE(sketch().items.empty());
    span_length[1] = GetParam().length1;
    span_length[2] = GetParam().length2;

    draw();

    EXPECT_TRUE(sketch().items.empty());
    EXPECT_FALSE(Main_form().enabled("cmd_lat_buck"));
    EXPECT_EQ(sketch().fore_color(), color_black);
    EXPECT_EQ(sketch().scale_mode(), Scale_mode::user);
}

INSTANTIATE_TEST_SUITE_P(Lengths, EmptySketch,
                         testing::Values(Empty_case{"both_zero", 0, 0}, Empty_case{"sum_negative", 2, -3},
                                         Empty_case{"not_a_number", 5, std::nanf("")},
                                         Empty_case{"sum_beyond_a_single", 3e38f, 3e38f}),
                         [](const auto& info) { return std::string(info.param.label); });

// A span of no length next to a real one: its width is 0 and nothing is placed along it.
TEST_F(BucklingSketch, SpanOfNoLengthHasNoPositions)
{
    span_count = 2;
    n_nodes = 3;
    span_length[2] = 0.0f;
    for (int s = 1; s <= 2; ++s) {
        ltb_restraints_top[s] = 1;
        web_stiffener_flag[s] = 1;
        web_stiffener_spacing[s] = 2500;
    }
    bot_flange_restrained[2] = -1;

    draw();

    EXPECT_NEAR(buck_sketch_span_width[2], 0.0, tolerance);
    // Span 1 alone: 2 panels of 2.5 m, its line and its dot at 1.5 + 97.3 / 2.
    const std::vector<Item> stiffeners = lines_in(magenta);
    ASSERT_EQ(stiffeners.size(), 1u);
    EXPECT_NEAR(stiffeners[0].coords[0], 50.15, tolerance);
    const std::vector<Item> dots_drawn = items_of("circle");
    ASSERT_EQ(dots_drawn.size(), 1u);
    EXPECT_NEAR(dots_drawn[0].coords[0], 50.15, tolerance);
}

// On a system with a decimal comma the labels show it; the places are the same.
TEST_F(BucklingSketch, LabelsShowTheSystemsDecimalMark)
{
    decimal_comma = 1;  // as start-up finds it on such a system
    stiffeners_at(5.0f, 1500);
    ltb_k_top[1] = 0.7f;

    draw();

    const std::vector<Item> texts = items_of("text");
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, " 1500");
    EXPECT_EQ(texts[3].text, " 0,70");
    EXPECT_EQ(texts[5].text, " 1,00");
    expect_coords(texts[3], {53.9, 85}, "k of the top flange");
}

// A 5 m span with web stiffeners at 1250 (lines at 1.25, 2.5 and 3.75 m, one under the middle where "aw ="
// stands), rigid end posts, a restraint point in the middle of each flange and k 1.25: no text rectangle is
// crossed by a drawn line or dot.
TEST_F(BucklingSketch, NoTextIsCrossedByALineOrADot)
{
    stiffeners_at(5.0f, 1250);
    end_stiffener_type[1] = 1;
    ltb_restraints_top[1] = 1;
    ltb_restraints_bot[1] = 1;
    ltb_k_top[1] = 1.25f;

    draw();

    const Pixel_point origin = sketch().to_pixels(0, 0), unit = sketch().to_pixels(1, 1);
    const double unit_x = std::fabs(unit.x - origin.x), unit_y = std::fabs(unit.y - origin.y);
    const std::vector<Item> texts = items_of("text");
    ASSERT_EQ(texts.size(), 6u);
    for (const Item& text : texts) {
        sketch().set_font(text.font.name, text.font.size, text.font.bold);
        const double left = text.coords[0], top = text.coords[1];
        const double right = left + sketch().text_width(text.text), bottom = top - sketch().text_height(text.text);
        for (const Item& line : items_of("line")) {
            // The lines drawn in the user scale, two pixels wide: band edges, stiffeners, end posts.
            if (line.draw_width != 2)
                continue;
            const double x1 = std::min(line.coords[0], line.coords[2]), x2 = std::max(line.coords[0], line.coords[2]);
            const double y1 = std::min(line.coords[1], line.coords[3]), y2 = std::max(line.coords[1], line.coords[3]);
            const bool crosses = x1 < right && x2 > left && y1 < top && y2 > bottom &&
                                 (x1 == x2 ? x1 > left && x1 < right : y1 > bottom && y1 < top);
            EXPECT_FALSE(crosses) << "\"" << text.text << "\" at " << left << ", " << top << " and the line at "
                                  << line.coords[0] << ", " << line.coords[1];
        }
        for (const Item& dot : items_of("circle")) {
            const double r = dot.coords[2], ry = r * unit_x / unit_y;
            const bool touches = dot.coords[0] - r < right && dot.coords[0] + r > left && dot.coords[1] - ry < top &&
                                 dot.coords[1] + ry > bottom;
            EXPECT_FALSE(touches) << "\"" << text.text << "\" at " << left << ", " << top << " and the dot at "
                                  << dot.coords[0] << ", " << dot.coords[1];
        }
    }
    const auto aw = std::find_if(texts.begin(), texts.end(), [](const Item& t) { return t.text == "aw ="; });
    ASSERT_NE(aw, texts.end());
    EXPECT_NE(aw->coords[0], 46.15) << "moved off the middle stiffener";
}

namespace {
struct Crowded_sketch {
    const char* label;
    std::vector<float> lengths;
    float stiffener_spacing;  // 0: no web stiffeners
};
void PrintTo(const Crowded_sketch& c, std::ostream* os)
{
    *os << c.label;
}

// The sketch as the started main window shows it, at the size the window gives its picture, with the check
// on and every span's k labels.
class CrowdedSketch : public testing::TestWithParam<Crowded_sketch> {
protected:
    void SetUp() override
    {
        Main_form_load();
        const Crowded_sketch& c = GetParam();
        span_count = static_cast<int16_t>(c.lengths.size());
        n_nodes = static_cast<int16_t>(span_count + 1);
        for (int i = 1; i <= span_count; ++i) {
            span_length[i] = c.lengths[i - 1];
            web_stiffener_flag[i] = c.stiffener_spacing > 0 ? 1 : 0;
            web_stiffener_spacing[i] = c.stiffener_spacing > 0 ? c.stiffener_spacing : span_length[i] * 1000;
        }
        for (int j = 1; j <= n_nodes; ++j)
            node_support_code[j] = "R";
        for (int i = 1; i <= span_count; ++i)
            ltb_k_top[i] = ltb_k_bot[i] = 1;
        ltb_check_off = false;
    }

    Temp_config_folder config;
};
}

// Stiffener lines crossed "aw = 1250" (two 5 m spans) and "aw = 1500" (a 9 m span); on short spans among
// long ones the k labels were cut at the picture's edge or covered by the support triangles. Every stiffener
// label is shown; every k label stands between its own span's supports (one of each kind to a span), or the
// list names or counts it by its kind (beside a short span it read as the neighbour's). None stands over
// another (wider than a pixel and taller than a third of the smaller), none is crossed by a line, a dot or a
// support symbol, none past the picture's edge.
TEST_P(CrowdedSketch, EveryLabelShowsClearOfTheDrawingAndTheOtherLabels)
{
    Redraw_buckling_sketch(30);
    const Recorded_picture& picture = sketch();
    const Pixel_point corner = picture.to_pixels(100, 0);
    ASSERT_GT(corner.x, 0);

    std::vector<std::string> texts;
    for (const Item& t : items_of("text"))
        texts.push_back(t.text);
    const auto count = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(count("aw ="), GetParam().stiffener_spacing > 0 ? span_count : 0);
    std::string list;
    for (const std::string& t : texts)
        if (In_left_out_list(t)) {
            list += t + "\n";
            EXPECT_TRUE(Is_whole_left_out_line(t)) << t;
            EXPECT_EQ(t.find("aw"), std::string::npos) << t;
        }
    // Each k label's span: the one its name begins over; its value must end over it too.
    const std::vector<Item> items = picture.items;
    for (const char* kind : {"k-top", "k-bot"}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string(kind) == "k-top" ? "k-top= " : "k-bot=";
        std::vector<int> drawn(static_cast<size_t>(span_count) + 1, 0);
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            if (items[i].kind != "text" || items[i].text != name)
                continue;
            const Item& value = items[i + 1];
            sketch().set_font(value.font.name, value.font.size, value.font.bold);
            const double left = items[i].coords[0], right = value.coords[0] + sketch().text_width(value.text);
            double span_start = buck_sketch_x0;
            for (int s = 1; s <= span_count; ++s) {
                const double span_end = span_start + buck_sketch_span_width[s];
                if (left >= span_start - tolerance && left < span_end) {
                    ++drawn[static_cast<size_t>(s)];
                    EXPECT_LE(right, span_end + tolerance) << "the label begun over span " << s << " ends past it";
                }
                span_start = span_end;
            }
        }
        int shown = 0;
        for (int s = 1; s <= span_count; ++s) {
            EXPECT_LE(drawn[static_cast<size_t>(s)], 1) << "span " << s;
            shown += drawn[static_cast<size_t>(s)];
            if (drawn[static_cast<size_t>(s)] == 0) {
                EXPECT_TRUE(Names_or_counts(list, kind, s)) << "span " << s << ":\n" << list;
                ++shown;
            }
        }
        EXPECT_EQ(shown, span_count);
    }

    for (const auto& [a, b] : Overlapping_texts(items, 1))
        ADD_FAILURE() << "\"" << a << "\" over \"" << b << "\"";
    for (const Crossed_text& c : Texts_crossed_by_lines(items))
        ADD_FAILURE() << "\"" << c.text << "\" crossed by a " << c.line_kind << " (item " << c.line_index << ")";
    for (const std::string& t : Texts_outside(items, 0, 0, corner.x, corner.y))
        ADD_FAILURE() << "\"" << t << "\" past the picture's edge";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdedSketch,
    testing::Values(Crowded_sketch{"two_5_m_spans_stiffened_at_1250", {5, 5}, 1250},
                    Crowded_sketch{"a_9_m_span_stiffened_at_1500", {9}, 1500},
                    Crowded_sketch{"short_spans_among_long_ones", {1.0f, 9.0f, 1.5f, 7.0f}, 0},
                    Crowded_sketch{"short_end_spans", {1.5f, 6.0f, 6.0f, 1.0f}, 0},
                    Crowded_sketch{"three_short_spans_stiffened", {1.0f, 1.5f, 1.0f}, 1000}),
    [](const testing::TestParamInfo<Crowded_sketch>& info) { return std::string(info.param.label); });
