// The printed beam's scale and its support symbols on the recorded page (page units, y upwards). Figures by
// hand: a triangle of side 3 is h = 3 sin 60 = 2.5981 high; its 20 strokes are h / 20 = 0.12990 apart and
// step in by 0.12990 / sqrt 3 = 0.075 at each side.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "report/printed_beam.h"
#include "report/printed_beam_fixture.h"

namespace {
constexpr double triangle_height = 2.5980762;  // 3 sin 60
constexpr double tolerance = 1e-4;

struct Scale_case {
    const char* label;
    std::vector<float> lengths;
    float scale;
    std::vector<float> widths;
    std::vector<float> nodes;
};
void PrintTo(const Scale_case& c, std::ostream* os)
{
    *os << c.label;
}

class PrintedBeamScale : public testing::TestWithParam<Scale_case> {
protected:
    void SetUp() override { model_reset(); }
};
}

// 170 units for the whole beam: 170 / 10 m = 17, 170 / 17 m = 10, 170 / 12.5 m = 13.6 units per metre.
TEST_P(PrintedBeamScale, WholeBeamIs170WideFromTheLeftMargin)
{
    const Scale_case& c = GetParam();
    Set_printed_beam(c.lengths, std::vector<std::string>(c.lengths.size() + 1, "R"));

    Set_print_span_widths();

    EXPECT_NEAR(print_length_scale, c.scale, tolerance);
    for (size_t i = 0; i < c.widths.size(); ++i)
        EXPECT_NEAR(print_span_width[i + 1], c.widths[i], tolerance) << "span " << i + 1;
    for (size_t k = 0; k < c.nodes.size(); ++k)
        EXPECT_NEAR(Printed_node_x(15, static_cast<int>(k + 1)), c.nodes[k], tolerance) << "node " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Spans, PrintedBeamScale,
    testing::Values(Scale_case{"four_and_six_m", {4, 6}, 17, {68, 102}, {15, 83, 185}},
                    Scale_case{"two_three_five_seven_m", {2, 3, 5, 7}, 10, {20, 30, 50, 70}, {15, 35, 65, 115, 185}},
                    Scale_case{"one_span", {12.5f}, 13.6f, {170}, {15, 185}}),
    [](const testing::TestParamInfo<Scale_case>& info) { return std::string(info.param.label); });

// A beam whose lengths add up to nothing, or to no finite number, keeps the scale it had: nothing is divided
// by it, and no width becomes 0 x infinity.
TEST(PrintedBeamScaleGuard, TotalThatIsNotPositiveKeepsTheScale)
{
    model_reset();
    for (const std::vector<float>& lengths : std::vector<std::vector<float>>{
             {0, 0}, {-3, 2}, {std::numeric_limits<float>::quiet_NaN()}, {std::numeric_limits<float>::infinity(), 4}}) {
        Set_printed_beam(lengths, std::vector<std::string>(lengths.size() + 1, "R"));
        print_length_scale = 17;
        print_span_width[1] = 68;
        print_span_width[2] = 102;

        Set_print_span_widths();

        EXPECT_EQ(print_length_scale, 17.0f) << lengths.size();
        EXPECT_EQ(print_span_width[1], 68.0f);
        EXPECT_EQ(print_span_width[2], 102.0f);
    }
}

// Hatching alone: 20 strokes at the width in force, the last on the apex with no length, the base not drawn.
TEST_F(PrintedBeamPage, HatchingFillsTheTriangleWithTwentyStrokes)
{
    page.set_draw_width(5);

    Print_support_hatching(page, 100, 50, 3, static_cast<float>(triangle_height));

    const std::vector<Page_item> strokes = Items_of_kind(page, "line");
    ASSERT_EQ(strokes.size(), 20u);
    for (int i = 1; i <= 20; ++i) {
        const auto& c = strokes[static_cast<size_t>(i - 1)].coords;
        EXPECT_NEAR(c[1], 47.4019238 + 0.1299038 * i, tolerance) << i;
        EXPECT_NEAR(c[3], c[1], tolerance) << i;
        EXPECT_NEAR(c[0], 98.5 + 0.075 * i, tolerance) << i;
        EXPECT_NEAR(c[2], 101.5 - 0.075 * i, tolerance) << i;
        EXPECT_EQ(strokes[static_cast<size_t>(i - 1)].draw_width, 5) << i;
    }
    EXPECT_NEAR(strokes.back().coords[0], strokes.back().coords[2], tolerance);
    EXPECT_NEAR(strokes.back().coords[1], 50, tolerance);
    EXPECT_EQ(page.draw_width(), 5);
}

// The simple support of side 3 at (100, 50): outline at width 3, strokes at 5, the ground line reaching 3.5
// to the left and 4 to the right at width 3, width 1 afterwards. Both names draw the same symbol, the plot's
// from the current position.
TEST_F(PrintedBeamPage, SimpleSupportOfSideThree)
{
    for (const bool from_position : {false, true}) {
        SCOPED_TRACE(from_position ? "Print_plot_simple_support" : "Print_simple_support");
        page.items.clear();
        page.set_draw_width(6);
        page.set_current_x(100);
        page.set_current_y(50);
        if (from_position)
            Print_plot_simple_support(page, 3);
        else
            Print_simple_support(page, 100, 50, 3);

        const double base = 50 - triangle_height;
        const std::vector<Page_item> drawn = Items_of_kind(page, "line");
        ASSERT_EQ(drawn.size(), 24u);
        expect_line(98.5, base, 101.5, base, 3);
        expect_line(101.5, base, 100, 50, 3);
        expect_line(100, 50, 98.5, base, 3);
        for (int i = 1; i <= 20; ++i) {
            const double yi = base + 0.1299038 * i;
            EXPECT_EQ(lines(98.5 + 0.075 * i, yi, 101.5 - 0.075 * i, yi, tolerance).size(), 1u) << i;
            EXPECT_EQ(drawn[static_cast<size_t>(2 + i)].draw_width, 5) << i;
        }
        expect_line(96.5, base, 104, base, 3);
        EXPECT_EQ(drawn.back().coords[0], 96.5);
        EXPECT_EQ(page.draw_width(), 1);
    }
}

// The beam drawing's wall stands 3 above and below the node with five strokes of 2; the plot's from 3 below
// to 6 above, past the beam body, with seven. Each at width 2, its strokes at 1, away from the beam; nothing
// at the interior node.
TEST_F(PrintedBeamPage, FixedEndWallsOfTheDrawingAndOfThePlot)
{
    Set_printed_beam({4, 6}, {"I", "R", "I"});
    Set_print_span_widths();
    const struct {
        const char* label;
        void (*wall)(Printer_page&, float, float, int16_t);
        std::vector<double> strokes;
    } walls[] = {{"beam drawing", Print_fixed_end, {-3, -1.5, 0, 1.5, 3}},
                 {"restraint plot", Print_plot_fixed_support, {-3, -1.5, 0, 1.5, 3, 4.5, 6}}};
    for (const auto& w : walls) {
        SCOPED_TRACE(w.label);
        page.items.clear();
        for (int16_t node = 1; node <= 3; ++node)
            w.wall(page, Printed_node_x(15, node), 100, node);

        EXPECT_EQ(Items_of_kind(page, "line").size(), 2 * (1 + w.strokes.size()));
        expect_line(15, 97, 15, 100 + w.strokes.back(), 2);
        expect_line(185, 97, 185, 100 + w.strokes.back(), 2);
        for (double d : w.strokes) {
            expect_line(15, 100 + d, 13, 100 + d, 1);
            expect_line(185, 100 + d, 187, 100 + d, 1);
        }
        EXPECT_TRUE(items_at_x("line", 83).empty());
        EXPECT_EQ(page.draw_width(), 1);
    }
}

namespace {
struct Support_row_case {
    const char* label;
    std::vector<std::string> codes;
    std::vector<double> triangles;  // apexes at these nodes' x
    std::vector<double> walls;      // walls at these
    std::vector<double> bare;       // nothing at these
};
void PrintTo(const Support_row_case& c, std::ostream* os)
{
    *os << c.label;
}

class PlotSupportRow : public PrintedBeamPage, public testing::WithParamInterface<Support_row_case> {};
}

// Spans 4 and 6 m: nodes at 15, 83 and 185; the row on the beam level 223.
TEST_P(PlotSupportRow, OneSymbolPerNodeByItsCode)
{
    const Support_row_case& c = GetParam();
    Set_printed_beam({4, 6}, c.codes);
    Set_print_span_widths();

    Print_plot_supports(page, 15, 223);

    const double base = 223 - triangle_height;
    for (double x : c.triangles) {
        SCOPED_TRACE(x);
        expect_line(x, 223, x - 1.5, base, 3);
        expect_line(x - 3.5, base, x + 4, base, 3);
        EXPECT_EQ(items_at_x("line", x).size(), 3u);  // the two sides meet at the apex, and the last stroke
    }
    for (double x : c.walls) {
        SCOPED_TRACE(x);
        expect_line(x, 220, x, 229, 2);
        EXPECT_EQ(items_at_x("line", x).size(), 8u);
    }
    for (double x : c.bare)
        EXPECT_TRUE(items_at_x("line", x, 4.5).empty()) << x;
    const size_t expected = 24 * c.triangles.size() + 8 * c.walls.size();
    EXPECT_EQ(Items_of_kind(page, "line").size(), expected);
    EXPECT_EQ(page.draw_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PlotSupportRow,
    testing::Values(Support_row_case{"cantilever_at_the_start", {"F", "R", "R"}, {83, 185}, {}, {15}},
                    Support_row_case{"fixed_both_ends", {"I", "R", "I"}, {83}, {15, 185}, {}},
                    Support_row_case{"simple_both_ends", {"R", "R", "R"}, {15, 83, 185}, {}, {}},
                    Support_row_case{"unknown_codes", {"X", "R", ""}, {83}, {}, {15, 185}}),
    [](const testing::TestParamInfo<Support_row_case>& info) { return std::string(info.param.label); });
