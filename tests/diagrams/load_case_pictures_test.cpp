// The load diagrams drawn by their drivers on recorded pictures: the base lines of the rows, the load areas
// with their arrows, the point and moment symbols and the value labels. Positions are worked out by hand
// from the margin of 2 (96 units for the beam), the span lengths and the pixel mapping of the picture
// (x W / 100 across, H - y H / 100 down). Areas, arrows and the uniform, trapezoid and moment labels are
// drawn in pixels; the point shafts and labels in diagram units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagrams/load_case_pictures.h"
#include "diagrams/load_case_state.h"
#include "model/model.h"
#include "load_lists.h"
#include "recorded_items.h"
#include "support/label_clearance.h"

namespace {
void make_beam(const std::vector<float>& lengths)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= span_count; ++s)
        span_length[s] = lengths[static_cast<size_t>(s - 1)];
}

// Two spans of 5 m, the margin and the lowest base lines the readers give, a 500 x 100 px picture: 5 px per
// unit across and 1 px per unit down.
class LoadDiagram : public testing::Test {
protected:
    void SetUp() override
    {
        make_beam({5, 5});
        sketch_margin = 2;
        case_diagram_y_g = 20;
        case_diagram_y_q = 10;
        picture.set_pixel_size(500, 100);
    }
    void draw_g() { Draw_case_g(picture, sketch_margin, case_diagram_y_g); }
    void draw_q1() { Draw_case_q1(picture, sketch_margin, case_diagram_y_q); }

    // The lines with this x at both ends, from y1 to y2 (either way).
    const Recorded_item* shaft(double x, double y1, double y2) { return Find_line(picture, x, y1, x, y2, 1e-3); }

    Recorded_picture picture;
};
}

TEST_F(LoadDiagram, UniformLoadsOfBothSignsScaleToTheLargest)
{
    Add_uniform(load_state.g, 1, -3);
    Add_uniform(load_state.g, 2, 6);

    draw_g();

    // h = 10 for 6 kN/m: 3 kN/m is 5 high. Span 1 from x 2 (10 px) 48 wide (240 px), span 2 from 50 (250 px);
    // base line 20 at 80 px.
    const auto areas = Polygons_filled(picture, color_light_grey);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(Corners_of(areas[0]), (Corners{{10, 80}, {250, 80}, {250, 75}, {10, 75}}));
    EXPECT_EQ(Corners_of(areas[1]), (Corners{{250, 80}, {490, 80}, {490, 70}, {250, 70}}));
    for (int j = 0; j <= 4; ++j) {
        // Span 1: upward arrows at x 2 + 12 j, tips on the top edge at y 25 (75 px), shafts down to the base
        // line; the head 4 px wide and high.
        const double x1 = 10 + 60 * j;
        EXPECT_NE(shaft(x1, 75, 80), nullptr) << j;
        // Span 2: downward arrows at 50 + 12 j, tips on the base line, shafts 10 high.
        const double x2 = 250 + 60 * j;
        EXPECT_NE(shaft(x2, 80, 70), nullptr) << j;
    }
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 10u);
    EXPECT_EQ(Corners_of(heads[0]), (Corners{{10, 75}, {12, 79}, {8, 79}}));
    EXPECT_EQ(Corners_of(heads[5]), (Corners{{250, 80}, {252, 76}, {248, 76}}));
    // Labels at 41.25 % of the span: 2 + 1.65 x 12 = 21.8 (109 px) and 69.8 (349 px), hanging from the base
    // line, the absolute value with two blanks after it.
    const auto left = Texts_reading(picture, "3.00  ");
    const auto right = Texts_reading(picture, "6.00  ");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(left[0].coords[0], 109, 1e-3);
    EXPECT_NEAR(left[0].coords[1], 80, 1e-3);
    EXPECT_NEAR(right[0].coords[0], 349, 1e-3);
    EXPECT_NEAR(right[0].coords[1], 80, 1e-3);
    EXPECT_EQ(left[0].fore_color, color_blue);
    EXPECT_EQ(left[0].font.name, "Arial");
    EXPECT_EQ(left[0].font.size, 7);
    EXPECT_EQ(picture.fore_color(), color_black);
}

namespace {
struct Trapezoid_case {
    const char* label;
    float q1, q2;
    bool downward;
    const char *text1, *text2;
};
void PrintTo(const Trapezoid_case& c, std::ostream* os)
{
    *os << c.label;
}

class TrapezoidRow : public LoadDiagram, public testing::WithParamInterface<Trapezoid_case> {};
}

// Alone in G, over the whole of span 1: base line 20 (80 px), h = 10 for the larger end. The arrows follow
// the sign of the load: down onto the base line, or up with their tips on the sloping top edge.
TEST_P(TrapezoidRow, ArrowsAndLabels)
{
    const Trapezoid_case& c = GetParam();
    Add_trapezoid(load_state.g, 1, c.q1, c.q2, 0, 5);

    draw_g();

    const auto areas = Polygons_filled(picture, color_light_grey);
    ASSERT_EQ(areas.size(), 1u);
    // From 0 at x 2 (10 px) to 10 high at x 50 (250 px).
    EXPECT_EQ(Corners_of(areas[0]), (Corners{{10, 80}, {250, 80}, {250, 70}, {10, 80}}));
    for (int j = 0; j <= 4; ++j) {
        const double x = 10 + 60 * j, length = 2.5 * j;
        // Each shaft runs from the tip of its head: on the base line, or on the top edge.
        const Recorded_item* s = c.downward ? shaft(x, 80, 80 - length) : shaft(x, 80 - length, 80);
        ASSERT_NE(s, nullptr) << j;
        EXPECT_NEAR(s->coords[1], c.downward ? 80 : 80 - length, 1e-4) << j;
    }
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 5u);
    for (const auto& head : heads) {
        const Corners corners = Corners_of(head);
        // The tip, first corner, below the base for a downward head, above it for an upward one.
        if (c.downward)
            EXPECT_LT(corners[1].second, corners[0].second);
        else
            EXPECT_GT(corners[1].second, corners[0].second);
    }
    // Labels: the usual places put |q1| from x 2 - 0.5 (7.5 px) and |q2| from 2 + 48 - 4 = 46 (230 px), their tops
    // one unit under the base line: y 19, 81 px. Each is 6 characters of 3.5 pt (4.67 px), its figures the four
    // between its blanks. The first's figures begin at 12.2 px, inside the span from 10 px (only its blank
    // reaches past the edge): it keeps its place. The second's end at 253.3 px, past the span's end at 250: it
    // moves one 1 mm (3.78 px) step to the left, and no line crosses them there.
    const auto first = Texts_reading(picture, c.text1);
    const auto second = Texts_reading(picture, c.text2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    const double step = 96 / 25.4;
    EXPECT_NEAR(first[0].coords[0], 7.5, 1e-3);
    EXPECT_NEAR(second[0].coords[0], 230 - step, 1e-3);
    EXPECT_TRUE(Texts_crossed_by_lines(picture.items).empty());
    EXPECT_EQ(first[0].fore_color, color_blue);
}

INSTANTIATE_TEST_SUITE_P(Table, TrapezoidRow,
                         testing::Values(Trapezoid_case{"zero_to_five", 0, 5, true, " 0.00 ", " 5.00 "},
                                         // Upward although q1 is 0: the load is the sign of its ends' sum.
                                         Trapezoid_case{"zero_to_minus_four", 0, -4, false, " 0.00 ", " 4.00 "}),
                         [](const auto& info) { return std::string(info.param.label); });

// Minus two to minus four from 1 to 4 m on span 2: 9.6 units per metre, so from x 50 + 9.6 = 59.6 (298 px),
// 28.8 wide (144 px); the left end h / 2 = 5 high. Arrows at 298 + 36 j px with their tips on the top edge,
// at 80 - (5 + 1.25 j) px.
TEST_F(LoadDiagram, UpwardTrapezoidTipsFollowTheSlopingTop)
{
    Add_trapezoid(load_state.g, 2, -2, -4, 1, 4);

    draw_g();

    const auto areas = Polygons_filled(picture, color_light_grey);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(Corners_of(areas[0]), (Corners{{298, 80}, {442, 80}, {442, 70}, {298, 75}}));
    for (int j = 0; j <= 4; ++j) {
        const double tip = 80 - (5 + 1.25 * j);
        EXPECT_NE(shaft(298 + 36 * j, tip, 80), nullptr) << j;
    }
    // From 59.6 - 0.5 (295.5 px) and 59.6 + 28.8 - 4 = 84.4 (422 px), one unit under the base line.
    const auto first = Texts_reading(picture, " 2.00 ");
    const auto second = Texts_reading(picture, " 4.00 ");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].coords[0], 295.5, 1e-3);
    EXPECT_NEAR(second[0].coords[0], 422, 1e-3);
    EXPECT_NEAR(second[0].coords[1], 81, 1e-3);
}

// Spans of 4, 6 and 2 m: 8 units per metre, span 3 from 82; 1 m into it is x 90 (450 px). G with point loads
// only: base line 20 (80 px), shafts h = 10 high.
TEST_F(LoadDiagram, UpwardPointLoadHasItsHeadAtTheTopOfTheShaft)
{
    make_beam({4, 6, 2});
    Add_point(load_state.g, 3, -10, 1);

    draw_g();

    EXPECT_NE(Find_line(picture, 90, 20, 90, 30, 1e-4), nullptr);
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 1u);
    // The top of the shaft at 80 - 10 = 70 px; a 6 px head around it pointing up.
    EXPECT_EQ(Corners_of(heads[0]), (Corners{{450, 67}, {453, 73}, {447, 73}}));
    // " #0.0" of 10 from (90 - 2, 20 + 10 + 7), diagram units, its usual place; in this picture, one
    // pixel a unit high, its text (10.3 px) reaches down over the upward head at 67 to 73 px, so it moves
    // off the head and its shaft, within span 3 (82 to 98).
    const auto label = Texts_reading(picture, " 10.0");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_TRUE(Texts_crossed_by_lines(picture.items).empty());
    EXPECT_GE(label[0].coords[0], 82);
    EXPECT_LE(label[0].coords[0] + 5 * 3.5 * 96 / 72 / 5, 98);
    EXPECT_EQ(label[0].fore_color, color_blue);
}

TEST_F(LoadDiagram, PointLoadShaftsDoNotScale)
{
    Add_point(load_state.g, 1, 1, 2.5f);
    Add_point(load_state.g, 2, 100, 2.5f);

    draw_g();

    // x 2 + 24 = 26 and 50 + 24 = 74, each shaft from the base line 20 to 30.
    EXPECT_NE(Find_line(picture, 26, 20, 26, 30, 1e-4), nullptr);
    EXPECT_NE(Find_line(picture, 74, 20, 74, 30, 1e-4), nullptr);
    // Downward heads, their tips 3 px under the base line (80 px): x 130 and 370 px.
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(Corners_of(heads[0]), (Corners{{130, 83}, {133, 77}, {127, 77}}));
    EXPECT_EQ(Corners_of(heads[1]), (Corners{{370, 83}, {373, 77}, {367, 77}}));
    EXPECT_EQ(Texts_reading(picture, " 1.0").size(), 1u);
    EXPECT_EQ(Texts_reading(picture, " 100.0").size(), 1u);
}

namespace {
struct Moment_case {
    const char* label;
    float m;
    const char* text;
    Corners head;
};
void PrintTo(const Moment_case& c, std::ostream* os)
{
    *os << c.label;
}

class MomentRow : public LoadDiagram, public testing::WithParamInterface<Moment_case> {};
}

// Q1 with a moment only, at 2.5 m on span 1: x 26 (130 px) on the base line 10 (90 px). An arc of 15 px
// over the centre (130, 87); a clockwise moment has its head at the arc's right end, anchored at (145, 90),
// an anticlockwise one at its left end, anchored at (115, 86).
TEST_P(MomentRow, ArcWithItsHeadAndLabel)
{
    const Moment_case& c = GetParam();
    Add_moment(load_state.q1, 1, c.m, 2.5f);

    draw_q1();

    const auto arcs = Items_of(picture, "arc");
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(arcs[0].coords.size(), 5u);
    const double expected[] = {130, 87, 15, 0, 3.14};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(arcs[0].coords[i], expected[i], 1e-4) << i;
    EXPECT_EQ(arcs[0].color, color_black);
    EXPECT_FALSE(arcs[0].fill.has_value());
    const auto heads = Polygons_filled(picture, color_black);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(Corners_of(heads[0]), c.head);
    // The usual place, ((26 - 2) x 5 + 2, 100 - (10 + 10)) px, lies on the arc (72 to 87 px high) in this
    // picture of one pixel a unit: the label moves off it, within span 1 (10 to 250 px).
    const auto label = Texts_reading(picture, c.text);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_TRUE(Texts_crossed_by_lines(picture.items).empty());
    EXPECT_GE(label[0].coords[0], 10);
    EXPECT_LE(label[0].coords[0], 250);
}

INSTANTIATE_TEST_SUITE_P(Table, MomentRow,
                         testing::Values(Moment_case{"zero_is_clockwise", 0, " 0.00 ", {{145, 93}, {148, 87}, {142, 87}}},
                                         Moment_case{"clockwise", 12.5f, " 12.50 ", {{145, 93}, {148, 87}, {142, 87}}},
                                         Moment_case{"anticlockwise", -4, " 4.00 ", {{115, 89}, {118, 83}, {112, 83}}}),
                         [](const auto& info) { return std::string(info.param.label); });

namespace {
struct Base_line_case {
    const char* label;
    bool g;  // else Q1
    bool uniform, trapezoid, point, moment;
    double uniform_y, trapezoid_y, point_y, moment_y;
};
void PrintTo(const Base_line_case& c, std::ostream* os)
{
    *os << c.label;
}

class RowBaseLines : public LoadDiagram, public testing::WithParamInterface<Base_line_case> {};
}

// The rows stack upward from the lowest base line, h + g apart (G 10 + 7, Q1 11 + 7), a trapezoidal row over
// a uniform one half a gap higher; an absent kind moves the rows above it down. On a 500 x 200 px picture,
// y lies at 200 - 2y px, so every base line falls on a whole pixel.
TEST_P(RowBaseLines, StackFromTheLowest)
{
    const Base_line_case& c = GetParam();
    picture.set_pixel_size(500, 200);
    Case_load_lists& lists = c.g ? load_state.g : load_state.q1;
    if (c.uniform)
        Add_uniform(lists, 1, 2);
    if (c.trapezoid)
        Add_trapezoid(lists, 2, 1, 3, 1, 4);
    if (c.point)
        Add_point(lists, 1, 5, 2.5f);  // x 26
    if (c.moment)
        Add_moment(lists, 2, 4, 2.5f);  // x 74, 370 px

    if (c.g)
        draw_g();
    else
        draw_q1();

    const auto areas = Polygons_filled(picture, color_light_grey);
    size_t area = 0;
    if (c.uniform) {
        ASSERT_GT(areas.size(), area);
        EXPECT_DOUBLE_EQ(areas[area++].coords[1], 200 - 2 * c.uniform_y);
    }
    if (c.trapezoid) {
        ASSERT_GT(areas.size(), area);
        EXPECT_DOUBLE_EQ(areas[area++].coords[1], 200 - 2 * c.trapezoid_y);
    }
    EXPECT_EQ(areas.size(), area);
    const double h = c.g ? 10 : 11;
    if (c.point) {
        EXPECT_NE(Find_line(picture, 26, c.point_y, 26, c.point_y + h, 1e-4), nullptr);
    }
    const auto arcs = Items_of(picture, "arc");
    ASSERT_EQ(arcs.size(), c.moment ? 1u : 0u);
    if (c.moment) {  // the arc's centre 3 px over the base line
        EXPECT_NEAR(arcs[0].coords[1], 200 - 2 * c.moment_y - 3, 1e-4);
    }
    // The caller's base line is left as it was.
    EXPECT_EQ(case_diagram_y_g, 20.0f);
    EXPECT_EQ(case_diagram_y_q, 10.0f);
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowBaseLines,
    testing::Values(Base_line_case{"G_all_four", true, true, true, true, true, 20, 40.5, 54, 71},
                    Base_line_case{"Q1_all_four", false, true, true, true, true, 10, 31.5, 46, 64},
                    Base_line_case{"G_moments_only", true, false, false, false, true, 0, 0, 0, 20},
                    Base_line_case{"Q1_moments_only", false, false, false, false, true, 0, 0, 0, 10},
                    Base_line_case{"G_trapezoid_and_point", true, false, true, true, false, 0, 20, 37, 0},
                    Base_line_case{"Q1_uniform_and_moment", false, true, false, false, true, 10, 0, 0, 28}),
    [](const auto& info) { return std::string(info.param.label); });

// A damaged list whose uniform loads are all 0 (the dialogs refuse |q| below 0.0001) draws them flat on the
// base line, without dividing by 0.
TEST_F(LoadDiagram, UniformRowOfZerosLiesFlat)
{
    Add_uniform(load_state.g, 1, 0);

    draw_g();

    const auto areas = Polygons_filled(picture, color_light_grey);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(Corners_of(areas[0]), (Corners{{10, 80}, {250, 80}, {250, 80}, {10, 80}}));
    EXPECT_EQ(Texts_reading(picture, "0.00  ").size(), 1u);
}

// A beam of no length gets no diagram (the readers draw nothing while a span length is in error); the
// drawing flag is cleared all the same.
TEST_F(LoadDiagram, BeamWithoutLengthDrawsNothing)
{
    make_beam({0, 0});
    Add_uniform(load_state.g, 1, 2);

    draw_g();

    EXPECT_TRUE(picture.items.empty());
    EXPECT_FALSE(drawing_case_g);
}

// The label's blanks stay and the decimal mark is the system's.
TEST_F(LoadDiagram, LabelsOnACommaSystem)
{
    decimal_comma = -1;
    Add_uniform(load_state.g, 1, 2);
    Add_trapezoid(load_state.g, 2, 1.5f, 3, 1, 4);
    Add_point(load_state.g, 1, 7.25f, 1);
    Add_moment(load_state.g, 2, 4, 2.5f);

    draw_g();

    for (const char* text : {"2,00  ", " 1,50 ", " 3,00 ", " 7,3", " 4,00 "})
        EXPECT_EQ(Texts_reading(picture, text).size(), 1u) << text;
}
