// The printed beam drawing on the recorded page, with its axis at y = 100 from x = 15. Positions by hand
// from the scale (170 units for the whole beam) and the offsets of the drawing: the dimension line 7 below
// the axis, the span length 4 below it, the circle 3 below it and the node numbers 3 below it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report/printed_beam.h"
#include "report/printed_beam_drawing.h"
#include "report/printed_beam_fixture.h"
#include "support/comma_locale.h"

namespace {
constexpr double tolerance = 1e-4;
constexpr float axis_y = 100;
// The last node's number ends at its node: " 2 " or " 5 " in the recording's metric, three characters of half
// an em at 7 pt, 10.5 pt = 3.7042 units of the page.
constexpr double last_number_width = 10.5 * 25.4 / 72;

class PrintedBeamDrawing : public PrintedBeamPage {
protected:
    void draw(const std::vector<float>& lengths, const std::vector<std::string>& supports)
    {
        Set_printed_beam(lengths, supports);
        Set_print_span_widths();
        Print_beam_drawing(page, 15, axis_y);
    }

    void expect_text(const std::string& text, double x, double y, size_t index = 0) const
    {
        const std::vector<Page_item> found = texts(text);
        ASSERT_GT(found.size(), index) << text;
        EXPECT_NEAR(found[index].coords[0], x, tolerance) << text;
        EXPECT_NEAR(found[index].coords[1], y, tolerance) << text;
        EXPECT_EQ(found[index].font.name, "Ms Sans Serif") << text;
        EXPECT_EQ(found[index].font.size, 7) << text;
        EXPECT_FALSE(found[index].font.bold) << text;
    }
};
}

// One 12.5 m span at 13.6 units per metre: a tenth of it is 17 units.
TEST_F(PrintedBeamDrawing, OneSpanOfTwelveAndAHalfMetres)
{
    page.set_font("Times New Roman", 8, true);
    page.set_fill_style(Fill_style::solid);

    draw({12.5f}, {"R", "R"});

    // The axis first, at width 3, from the result diagrams' routine.
    const std::vector<Page_item> all_lines = Items_of_kind(page, "line");
    ASSERT_FALSE(all_lines.empty());
    EXPECT_EQ(all_lines.front().coords, (std::vector<double>{15, 100, 185, 100}));
    EXPECT_EQ(all_lines.front().draw_width, 3);

    for (int k = 1; k <= 9; ++k) {
        const double x = 15 + 17 * k;
        expect_line(x, 99, x, 101, 1);
    }
    EXPECT_TRUE(lines(15, 99, 15, 101).empty());  // the span ends have no tenth-point tick
    EXPECT_TRUE(lines(185, 99, 185, 101).empty());

    expect_text("12.500", 100, 96);
    const std::vector<Page_item> circles = Items_of_kind(page, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].coords[0], 99, tolerance);
    EXPECT_NEAR(circles[0].coords[1], 97, tolerance);
    EXPECT_NEAR(circles[0].coords[2], 1.7, tolerance);
    EXPECT_EQ(circles[0].fill_style, Fill_style::transparent);
    EXPECT_FALSE(circles[0].fill);

    // The span number in its circle, then the node numbers under the axis: from the first node, and ending at
    // the last one, the beam's end on the frame's right edge at 185.
    ASSERT_EQ(texts(" 1 ").size(), 2u);
    expect_text(" 1 ", 97.7, 98.3, 0);
    expect_text(" 1 ", 15, 97, 1);
    expect_text(" 2 ", 185 - last_number_width, 97);

    // The dimension line at 93 with an upright tick and a slash at each node, both at width 3.
    expect_line(15, 93, 185, 93, 1);
    for (double x : {15.0, 185.0}) {
        expect_line(x, 92, x, 94, 3);
        expect_line(x - 1, 92, x + 1, 94, 3);
    }
    // A simple support under each node.
    expect_line(15 - 3.5, 100 - 2.5980762, 15 + 4, 100 - 2.5980762, 3);
    expect_line(185 - 3.5, 100 - 2.5980762, 185 + 4, 100 - 2.5980762, 3);
    // Axis, dimension line, 4 node marks, 9 ticks and two supports of 24 lines.
    EXPECT_EQ(all_lines.size(), 1u + 1 + 4 + 9 + 48);

    EXPECT_EQ(page.draw_width(), 1);
    EXPECT_EQ(page.font().name, "Ms Sans Serif");
    EXPECT_EQ(page.font().size, 7);
    EXPECT_FALSE(page.font().bold);
    EXPECT_EQ(page.fill_style(), Fill_style::transparent);
}

// 2 + 3 + 5 + 7 = 17 m at 10 units per metre: nodes at 15, 35, 65, 115 and 185, the middles at 25, 50, 90, 150.
TEST_F(PrintedBeamDrawing, FourSpansEachWithItsLengthAndNumber)
{
    draw({2, 3, 5, 7}, {"R", "R", "R", "R", "R"});

    const double nodes[] = {15, 35, 65, 115, 185};
    const double middles[] = {25, 50, 90, 150};
    const char* const lengths[] = {"2.000", "3.000", "5.000", "7.000"};
    for (int i = 0; i < 4; ++i) {
        expect_text(lengths[i], middles[i], 96);
        expect_line(nodes[i], 93, nodes[i + 1], 93, 1);
        expect_line(nodes[i], 100, nodes[i + 1], 100, 3);
    }
    for (int k = 0; k < 5; ++k) {
        const std::string number = " " + std::to_string(k + 1) + " ";
        const std::vector<Page_item> numbers = texts(number);
        ASSERT_FALSE(numbers.empty()) << number;
        EXPECT_NEAR(numbers.back().coords[0], k == 4 ? nodes[k] - last_number_width : nodes[k], tolerance) << number;
        EXPECT_NEAR(numbers.back().coords[1], 97, tolerance) << number;
        expect_line(nodes[k], 92, nodes[k], 94, 3);
    }
    for (int i = 0; i < 4; ++i) {
        const std::vector<Page_item> numbers = texts(" " + std::to_string(i + 1) + " ");
        EXPECT_NEAR(numbers.front().coords[0], middles[i] - 2.3, tolerance) << i + 1;
    }
    // Nine tenth-point ticks per span: on span 3 (5 m from 65) every 5 units.
    EXPECT_EQ(lines(70, 99, 70, 101).size(), 1u);
    EXPECT_EQ(lines(110, 99, 110, 101).size(), 1u);
    EXPECT_EQ(Items_of_kind(page, "circle").size(), 4u);
}

// A free start has its number and no symbol; fixed ends have their walls of ±3 with the strokes outwards.
TEST_F(PrintedBeamDrawing, EndSupportsByTheirCodes)
{
    draw({12.5f}, {"F", "R"});
    EXPECT_EQ(texts(" 1 ").size(), 2u);
    // Axis, dimension line, 4 node marks, 9 ticks and the one support at 185.
    EXPECT_EQ(Items_of_kind(page, "line").size(), 1u + 1 + 4 + 9 + 24);
    EXPECT_TRUE(lines(11.5, 100 - 2.5980762, 19, 100 - 2.5980762).empty());

    page.items.clear();
    draw({12.5f}, {"I", "I"});
    expect_line(15, 97, 15, 103, 2);
    expect_line(185, 97, 185, 103, 2);
    for (double d : {-3.0, -1.5, 0.0, 1.5, 3.0}) {
        expect_line(15, 100 + d, 13, 100 + d, 1);
        expect_line(185, 100 + d, 187, 100 + d, 1);
    }
    EXPECT_EQ(Items_of_kind(page, "line").size(), 1u + 1 + 4 + 9 + 12);
    EXPECT_EQ(page.draw_width(), 1);
}

namespace {
struct Length_case {
    const char* label;
    float length;
    int16_t decimal_comma;
    const char* text;
};
void PrintTo(const Length_case& c, std::ostream* os)
{
    *os << c.label;
}

class PrintedSpanLength : public PrintedBeamDrawing, public testing::WithParamInterface<Length_case> {};
}

// Three decimals with the system's decimal mark, whatever the process locale.
TEST_P(PrintedSpanLength, ThreeDecimals)
{
    const Length_case& c = GetParam();
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active());
    decimal_comma = c.decimal_comma;

    draw({c.length}, {"R", "R"});

    expect_text(c.text, 100, 96);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PrintedSpanLength,
                         testing::Values(Length_case{"twelve_and_a_half", 12.5f, 0, "12.500"},
                                         Length_case{"three_quarters", 0.75f, 0, "0.750"},
                                         Length_case{"three_quarters_with_comma", 0.75f, 1, "0,750"},
                                         Length_case{"hundred_and_twenty", 120, 0, "120.000"}),
                         [](const testing::TestParamInfo<Length_case>& info) { return std::string(info.param.label); });
