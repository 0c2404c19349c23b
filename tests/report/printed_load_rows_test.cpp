// The printed load rows on the recorded page: three spans of 4, 6 and 7 m (170 / 17 = 10 page units per
// metre: nodes at 15, 55, 115 and 185), each row at (15, 100) with the report's load-drawing layout (largest
// distributed load 3 high, point arrows 4 long, moment radius 4, heads of 1, 2 and 2). Positions by hand.
//
// An arrowhead of side s is an equilateral triangle of height s sin 60 = s x 0.8660254: 0.866 for the heads
// of distributed loads (s = 1), 1.732 for point loads and moments (s = 2).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "diagrams/load_lists.h"
#include "model/model.h"
#include "report/printed_beam.h"
#include "report/printed_beam_fixture.h"
#include "report/printed_load_rows.h"
#include "report/report_driver.h"

namespace {
constexpr double h1 = 0.8660254;  // head of side 1
constexpr double h2 = 1.7320508;  // head of side 2
constexpr float row_y = 100;

struct Mark {
    double x1, y1, x2, y2;
    int width;
};

struct Row_case {
    const char* name;
    std::function<void(Case_load_lists&)> load;
    std::function<void(Printer_page&, const Case_load_lists&)> draw;
    std::vector<Mark> lines;          // each drawn once, at its width
    std::vector<std::string> labels;  // every text of the row, "text@x,y", in order
    std::vector<std::vector<double>> arcs;
};
void PrintTo(const Row_case& c, std::ostream* os)
{
    *os << c.name;
}

void uniform_row(Printer_page& page, const Case_load_lists& loads)
{
    Print_uniform_loads(page, 15, row_y, loads.uniform);
}
void trapezoid_row(Printer_page& page, const Case_load_lists& loads)
{
    Print_trapezoid_loads(page, 15, row_y, loads.trapezoid);
}
void point_row(Printer_page& page, const Case_load_lists& loads)
{
    Print_point_loads(page, 15, row_y, loads.point);
}
void moment_row(Printer_page& page, const Case_load_lists& loads)
{
    Print_moment_loads(page, 15, row_y, loads.moment);
}

// The head of a downward arrow at x with its apex on y, its outline at `width`; the first of its fill's 20
// strokes (at h / 20 below the base, d = (h / 20) / sqrt 3 in from each side) at 5; the shaft at 1.
std::vector<Mark> down_arrow(double x, double y, double top, double s, double h, int width)
{
    const double e = h / 20, d = e / 1.7320508;
    return {{x, y, x - s / 2, y + h, width},
            {x - s / 2, y + h, x + s / 2, y + h, width},
            {x + s / 2, y + h, x, y, width},
            {x - s / 2 + d, y + h - e, x + s / 2 - d, y + h - e, 5},
            {x, y + h, x, top, 1}};
}
// An upward arrow from `base` with its apex at (x, top): its outline; the first of the support hatching's
// strokes (e = h / 20 above the head's base) at 5; the shaft up to the head's base at 1.
std::vector<Mark> up_arrow(double x, double base, double top, double s, double h, int width)
{
    const double e = h / 20, t = e / 1.7320508;
    return {{x, top, x + s / 2, top - h, width},
            {x + s / 2, top - h, x - s / 2, top - h, width},
            {x - s / 2, top - h, x, top, width},
            {x - s / 2 + t, top - h + e, x + s / 2 - t, top - h + e, 5},
            {x, base, x, top - h, 1}};
}
std::vector<Mark> joined(std::vector<std::vector<Mark>> parts)
{
    std::vector<Mark> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The block's four sides through its corners: bottom and top thin, the uprights 2 wide.
std::vector<Mark> outline(double xa, double ya, double xb, double yb, double ta, double tb)
{
    return {{xa, ya, xb, yb, 1}, {xb, yb, xb, tb, 2}, {xb, tb, xa, ta, 1}, {xa, ta, xa, ya, 2}};
}

class PrintedLoadRows : public PrintedBeamPage, public testing::WithParamInterface<Row_case> {
protected:
    void SetUp() override
    {
        PrintedBeamPage::SetUp();
        Set_printed_beam({4, 6, 7}, {"R", "R", "R", "R"});
        Set_print_span_widths();
        Set_load_drawing_layout();
    }
};
}

TEST_P(PrintedLoadRows, DrawnAsItsLoadsSay)
{
    const Row_case& c = GetParam();
    Case_load_lists loads;
    c.load(loads);

    c.draw(page, loads);

    for (const Mark& m : c.lines)
        expect_line(m.x1, m.y1, m.x2, m.y2, m.width);
    EXPECT_EQ(Placed_texts(page), c.labels);
    for (const Page_item& text : Items_of_kind(page, "text")) {
        EXPECT_EQ(text.font.name, "Ms Sans Serif");
        EXPECT_EQ(text.font.size, 7);
        EXPECT_FALSE(text.font.bold);
    }
    const std::vector<Page_item> arcs = Items_of_kind(page, "arc");
    ASSERT_EQ(arcs.size(), c.arcs.size());
    for (size_t i = 0; i < arcs.size(); ++i)
        for (size_t k = 0; k < c.arcs[i].size(); ++k)
            EXPECT_NEAR(arcs[i].coords[k], c.arcs[i][k], 1e-4) << "arc " << i << " value " << k;
    EXPECT_EQ(page.draw_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, PrintedLoadRows,
    testing::Values(
        // Span 2 from 55 to 115, the block 1 above the row and 3 high; arrows at the quarter points 70, 85
        // and 100, the first one's head outlined at the block's width 2, the others at 1.
        Row_case{"uniform_5_on_span_2", [](Case_load_lists& l) { Add_uniform(l, 2, 5); }, uniform_row,
                 joined({outline(55, 101, 115, 101, 104, 104), down_arrow(70, 101, 104, 1, h1, 2),
                         down_arrow(85, 101, 104, 1, h1, 1), down_arrow(100, 101, 104, 1, h1, 1)}),
                 {"5.00@85.0,100.0"}, {}},
        // Scale 3 / 4: the 2 kN/m block 1.5 high over span 1 (arrows 25, 35, 45), the -4 one 3 high over span 3
        // (arrows 132.5, 150, 167.5, pointing up to its top), labelled without sign under their middles.
        Row_case{"uniform_2_and_minus_4",
                 [](Case_load_lists& l) {
                     Add_uniform(l, 1, 2);
                     Add_uniform(l, 3, -4);
                 },
                 uniform_row,
                 joined({outline(15, 101, 55, 101, 102.5, 102.5), down_arrow(25, 101, 102.5, 1, h1, 2),
                         down_arrow(45, 101, 102.5, 1, h1, 1), outline(115, 101, 185, 101, 104, 104),
                         up_arrow(132.5, 101, 104, 1, h1, 2), up_arrow(150, 101, 104, 1, h1, 1),
                         up_arrow(167.5, 101, 104, 1, h1, 1)}),
                 {"2.00@35.0,100.0", "4.00@150.0,100.0"}, {}},
        // From 1 to 5 m into span 2: 65 to 105, scale 3 / 6, ends 1.5 and 3 high on the row; the arrows at
        // 75, 85, 95 reach the sloping top at 101.875, 102.25, 102.625; "6.00", with the decimals of the start,
        // 4 left of the right end.
        Row_case{"trapezoid_3_to_6", [](Case_load_lists& l) { Add_trapezoid(l, 2, 3, 6, 1, 5); }, trapezoid_row,
                 joined({outline(65, 100, 105, 100, 101.5, 103), down_arrow(75, 100, 101.875, 1, h1, 2),
                         down_arrow(85, 100, 102.25, 1, h1, 1), down_arrow(95, 100, 102.625, 1, h1, 1)}),
                 {"3.00@65.0,99.8", "6.00@101.0,99.8"}, {}},
        // A load rising from 0 acts downward: its arrows point down.
        Row_case{"trapezoid_0_to_6", [](Case_load_lists& l) { Add_trapezoid(l, 2, 0, 6, 1, 5); }, trapezoid_row,
                 joined({outline(65, 100, 105, 100, 100, 103), down_arrow(75, 100, 100.75, 1, h1, 2),
                         down_arrow(85, 100, 101.5, 1, h1, 1), down_arrow(95, 100, 102.25, 1, h1, 1)}),
                 {"0.00@65.0,99.8", "6.00@101.0,99.8"}, {}},
        // From -2 to -1 over the whole of span 1 (15 to 55): scale 3 / 2, ends 3 and 1.5 high; the arrows at
        // 25, 35, 45 point up to the top at 102.625, 102.25, 101.875; the labels keep their signs.
        Row_case{"trapezoid_minus_2_to_minus_1", [](Case_load_lists& l) { Add_trapezoid(l, 1, -2, -1, 0, 4); },
                 trapezoid_row,
                 joined({outline(15, 100, 55, 100, 103, 101.5), up_arrow(25, 100, 102.625, 1, h1, 2),
                         up_arrow(35, 100, 102.25, 1, h1, 1), up_arrow(45, 100, 101.875, 1, h1, 1)}),
                 {"-2.00@15.0,99.8", "-1.00@51.0,99.8"}, {}},
        // 2 m into span 1: xp = 35; the arrow from 97 to 101 with its head up at 101; the label 3 left of it,
        // 4 above the row. A load of 10 kN points down, its apex at 97.
        Row_case{"point_loads_minus_10_and_10",
                 [](Case_load_lists& l) {
                     Add_point(l, 1, -10, 2);
                     Add_point(l, 3, 10, 0.5f);
                 },
                 point_row, joined({up_arrow(35, 97, 101, 2, h2, 1), down_arrow(120, 97, 101, 2, h2, 1)}),
                 {"10.00@32.0,104.0", "10.00@117.0,104.0"}, {}},
        // 3.5 m into span 3: xm = 150; the head hangs from the arc's right end, apex on the row at 154; the
        // arc the upper half of the circle of radius 4 round (150, 100 + 1.732).
        Row_case{"moment_15", [](Case_load_lists& l) { Add_moment(l, 3, 15, 3.5f); }, moment_row,
                 {{154, 100, 153, 100 + h2, 1}, {153, 100 + h2, 155, 100 + h2, 1}, {155, 100 + h2, 154, 100, 1}},
                 {"15.00@156.5,102.0"}, {{150, 100 + h2, 4, 0, 3.14}}},
        Row_case{"moment_minus_15", [](Case_load_lists& l) { Add_moment(l, 3, -15, 3.5f); }, moment_row,
                 {{146, 100, 145, 100 + h2, 1}, {145, 100 + h2, 147, 100 + h2, 1}, {147, 100 + h2, 146, 100, 1}},
                 {"15.00@156.5,102.0"}, {{150, 100 + h2, 4, 0, 3.14}}}),
    [](const testing::TestParamInfo<Row_case>& info) { return std::string(info.param.name); });

// A load on a span the beam does not have is not drawn; the others of the row are.
TEST_F(PrintedBeamPage, LoadOnASpanOutsideTheBeamIsNotDrawn)
{
    Set_printed_beam({4, 6, 7}, {"R", "R", "R", "R"});
    Set_print_span_widths();
    Set_load_drawing_layout();
    Case_load_lists loads;
    for (int span : {0, 4, -1, 6})
        Add_uniform(loads, span, 10);
    Add_uniform(loads, 2, 5);
    Add_trapezoid(loads, 4, 1, 2, 0, 1);
    Add_point(loads, 0, 1, 1);
    Add_moment(loads, 9, 1, 1);

    Print_uniform_loads(page, 15, row_y, loads.uniform);
    Print_trapezoid_loads(page, 15, row_y, loads.trapezoid);
    Print_point_loads(page, 15, row_y, loads.point);
    Print_moment_loads(page, 15, row_y, loads.moment);

    // Only span 2's load, on the row's scale of 10 kN/m: 1.5 high.
    EXPECT_EQ(Placed_texts(page), std::vector<std::string>{"5.00@85.0,100.0"});
    for (const Page_item& line : Items_of_kind(page, "line")) {
        EXPECT_GE(std::min(line.coords[0], line.coords[2]), 55 - 1e-3);
        EXPECT_LE(std::max(line.coords[0], line.coords[2]), 115 + 1e-3);
        EXPECT_LE(std::max(line.coords[1], line.coords[3]), 102.5 + 1e-3);
    }
    EXPECT_TRUE(Items_of_kind(page, "arc").empty());
}

// A distributed row whose values are all 0 has no scale: nothing is drawn, and nothing divides by 0.
TEST_F(PrintedBeamPage, DistributedRowOfZerosDrawsNothing)
{
    Set_printed_beam({4, 6, 7}, {"R", "R", "R", "R"});
    Set_print_span_widths();
    Set_load_drawing_layout();
    Case_load_lists loads;
    Add_uniform(loads, 1, 0);
    Add_trapezoid(loads, 2, 0, 0, 1, 2);

    Print_uniform_loads(page, 15, row_y, loads.uniform);
    Print_trapezoid_loads(page, 15, row_y, loads.trapezoid);

    EXPECT_TRUE(page.items.empty());
}

// The fill of a downward head: 20 strokes from h / 20 under its base to the apex, where the last has no
// length; for a head of side 2 with its base at 50, t = 1.7320508 / 20 and d = i t / sqrt 3 = i / 20.
TEST_F(PrintedBeamPage, ArrowheadFillNarrowsToTheApex)
{
    page.set_draw_width(5);

    Print_arrowhead_fill(page, 100, 50, 2, static_cast<float>(h2));

    const std::vector<Page_item> strokes = Items_of_kind(page, "line");
    ASSERT_EQ(strokes.size(), 20u);
    for (size_t i = 0; i < strokes.size(); ++i) {
        const double k = static_cast<double>(i + 1);
        EXPECT_NEAR(strokes[i].coords[1], 50 - k * h2 / 20, 1e-5);
        EXPECT_NEAR(strokes[i].coords[3], 50 - k * h2 / 20, 1e-5);
        EXPECT_NEAR(strokes[i].coords[0], 99 + k / 20, 1e-5);
        EXPECT_NEAR(strokes[i].coords[2], 101 - k / 20, 1e-5);
        EXPECT_EQ(strokes[i].draw_width, 5);
    }
    EXPECT_NEAR(strokes.back().coords[0], strokes.back().coords[2], 1e-5);
}

// The block's outline leaves its width 2 in force; an arrow leaves 1.
TEST_F(PrintedBeamPage, OutlineAndArrowLeaveTheirWidths)
{
    Print_load_outline(page, 10, 10, 20, 10, 20, 12, 10, 12);
    EXPECT_EQ(page.draw_width(), 2);
    Print_load_arrow(page, 30, 10, 14, 2, Load_arrow::up);
    EXPECT_EQ(page.draw_width(), 1);
    Print_moment_arrowhead(page, 40, 10, 2);
    EXPECT_EQ(page.draw_width(), 1);
    // The moment head is a head alone: its outline and fill, no shaft.
    std::vector<Page_item> at_40;
    for (const Page_item& line : Items_of_kind(page, "line"))
        if (line.coords[0] > 38 && line.coords[0] < 42)
            at_40.push_back(line);
    EXPECT_EQ(at_40.size(), 23u);
}
