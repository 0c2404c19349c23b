// The envelope diagrams printed on a recorded page in the report's scale (0, 290, 200, 0), called as the
// report calls them (x 15, y 200, size 8), and set beside the screen's where the paper's rules differ.
// Positions by hand: the beam from 15 to 185 (170 units over the total length), axes at y - 13, y - 31 and
// y - 53, and a value V of a diagram whose largest absolute value is S at y0 + 100 / S x V x 0.075, so the
// largest 7.5 units from its axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/printed_result_diagrams.h"
#include "diagrams/result_diagrams.h"
#include "envelope_tables.h"
#include "model/loads.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/recorded_printer_page.h"
#include "placed_texts.h"
#include "recorded_items.h"

namespace {
constexpr double tolerance = 1e-3;

class PrintedResultDiagrams : public testing::Test {
protected:
    void SetUp() override
    {
        Set_picture_scale(page, 0, 290, 200, 0);
        screen_moment.set_pixel_size(600, 300);
        screen_deflection.set_pixel_size(600, 150);
    }

    // Spans of equal length, their printed widths as the report's beam scaling gives them.
    void make_spans(int count, float length)
    {
        for (int s = 1; s <= count; ++s) {
            Make_result_span(s, length, 50);
            print_span_width[s] = 170.0f / count;
        }
    }
    void print(float at_x = 15)
    {
        x = at_x;
        Print_result_diagrams(page, x, y, size);
    }
    void draw_screen() { Draw_result_diagrams(screen_moment, screen_deflection); }

    // One span of 5 m under 7 kN/m (Fill_uniform_load_tables), 51 points every 0.1 m.
    void uniform_load_on_one_span()
    {
        make_spans(1, 5);
        span_loaded[1] = true;
        Fill_uniform_load_tables(1);
    }
    // A cantilever "I"/"F" of 2 m, 51 points every 0.04 m, with a tip deflection `tip` (mm) of a uniform
    // load's shape: 0.97333 x tip at the last interior point.
    void cantilever_tip(double tip)
    {
        start_support_code = "I";
        end_support_code = "F";
        make_spans(1, 2);
        Fill_table(env_deflection_min, 1, [tip](double x) { return Cantilever_deflection(tip, x / 2); });
    }

    Recorded_printer_page page;
    Recorded_picture screen_moment, screen_deflection;
    float x = 15, y = 200;
    int16_t size = 8;
};
}

TEST_F(PrintedResultDiagrams, SimpleSpanUnderHeadingsWithTheClosedFormValues)
{
    uniform_load_on_one_span();
    print();

    // Moment: -21.875 at x = 15 + 85 = 100, 7.5 below the axis at 187, labelled at the point; the moment's
    // picture ends halfway between the axes, at 178, so its usual place, hanging from the curve, is mirrored
    // onto the inner side, standing on the curve: its top a line of 8 points (3.1242) above 179.5. Shear: 17.5
    // at (15, 169 + 7.5 + 3) would stand in the moment's picture: it stands on the inner side, under the curve
    // at the support, at the free place nearest its point (on a quarter-millimetre grid). -17.5 at the right
    // support, 7 left of it and 1 below (169 - 7.5 - 1), where its 5 characters of 1.41 mm would end past the
    // beam's end at 185: one 1 mm step to the left. Deflection: -12.5 at (100, 147 - 7.5 - 1), "= L /  " 8
    // right, L / |w| = 5000 / 12.5 = 400 15 right.
    const std::vector<Recorded_item> texts = Items_of(page, "text");
    const double line = 1.107 * 8 * 25.4 / 72;
    ASSERT_EQ(texts.size(), 8u);
    Expect_placed_texts({texts[0], texts[1], texts[3], texts[4], texts[5], texts[6], texts[7]},
                        {{"Moment and Shear", 15, 200},
                         {"-21.9", 100, 179.5 + line},
                         {"-17.5", 177, 160.5},
                         {"Deformations", 15, 157},
                         {"-12.5", 100, 138.5},
                         {"= L /  ", 108, 138.5},
                         {"400", 115, 138.5}});
    EXPECT_EQ(texts[2].text, "17.5");
    EXPECT_NEAR(texts[2].coords[0], 15, 0.25) << "at its support";
    EXPECT_LE(texts[2].coords[1], 176.5) << "under its curve";
    EXPECT_GE(texts[2].coords[1], 176.5 - 0.5) << "next to its point";
    for (const auto& text : texts) {
        const bool heading = text.text == "Moment and Shear" || text.text == "Deformations";
        EXPECT_EQ(text.font.name, "Times New Roman") << text.text;
        EXPECT_EQ(text.font.size, 8) << text.text;
        EXPECT_EQ(text.font.bold, heading) << text.text;
        EXPECT_EQ(text.color, color_black) << text.text;
    }
    EXPECT_NE(Find_line(page, 100, 187, 100, 179.5), nullptr) << "the moment's drop line";
    EXPECT_NE(Find_line(page, 100, 147, 100, 139.5), nullptr) << "the deflection's drop line";
}

TEST_F(PrintedResultDiagrams, AxesAreWideLinesWithoutTicksAndTheCurvesKeepToTheirBand)
{
    uniform_load_on_one_span();
    print();

    for (double axis : {187.0, 169.0, 147.0}) {
        const Recorded_item* line = Find_line(page, 15, axis, 185, axis);
        ASSERT_NE(line, nullptr) << axis;
        EXPECT_EQ(line->draw_width, 3) << axis;
    }
    for (const auto& line : Items_of(page, "line")) {
        EXPECT_EQ(line.color, color_black);
        // Between the moment's highest point (200 - 5.5) and the deflection's lowest (200 - 60.5).
        for (double c : {line.coords[1], line.coords[3]}) {
            EXPECT_GE(c, 139.5 - tolerance);
            EXPECT_LE(c, 194.5 + tolerance);
        }
        // No ticks: every vertical line is a drop line from an axis.
        if (std::abs(line.coords[0] - line.coords[2]) < tolerance && line.coords[1] != line.coords[3]) {
            const double from = line.coords[1];
            EXPECT_TRUE(from == 187 || from == 169 || from == 147) << "a vertical line from " << from;
        }
        if (line.draw_width == 3) {
            EXPECT_EQ(line.coords[1], line.coords[3]) << "only the axes are wide";
        }
    }
    // Afterwards: x at the margin, the line width 1, the font not bold.
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(page.draw_width(), 1);
    EXPECT_FALSE(page.font().bold);
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_EQ(page.font().size, 8);
}

TEST_F(PrintedResultDiagrams, FirstHeadingStandsAtTheCallersXWhichEndsAtTheMargin)
{
    uniform_load_on_one_span();
    print(20);
    EXPECT_EQ(Texts_reading(page, "Moment and Shear").at(0).coords[0], 20);
    EXPECT_EQ(Texts_reading(page, "Deformations").at(0).coords[0], 15);
    EXPECT_NE(Find_line(page, 15, 187, 185, 187), nullptr);
    EXPECT_EQ(x, 15);
}

namespace {
struct Language_row {
    const char* code;
    const char* moment_heading;  // empty: none
    const char* deformation_heading;
};

const Language_row language_rows[] = {
    {"Eng", "Moment and Shear", "Deformations"},
    {"Nor", "Moment og Skjær", "Deformasjoner"},
    {"Swe", "", ""},
};

class PrintedHeadings : public PrintedResultDiagrams, public testing::WithParamInterface<Language_row> {};
}

TEST_P(PrintedHeadings, FollowTheLanguage)
{
    const Language_row& row = GetParam();
    language_code = row.code;
    uniform_load_on_one_span();
    print();
    const std::vector<Recorded_item> bold = [&] {
        std::vector<Recorded_item> found;
        for (const auto& text : Items_of(page, "text"))
            if (text.font.bold)
                found.push_back(text);
        return found;
    }();
    if (std::string(row.moment_heading).empty()) {
        EXPECT_TRUE(bold.empty());
    } else {
        Expect_placed_texts(bold, {{row.moment_heading, 15, 200}, {row.deformation_heading, 15, 157}});
    }
    // The labels are the same in every language.
    EXPECT_EQ(Texts_reading(page, "-21.9").size(), 1u);
    EXPECT_EQ(Texts_reading(page, "400").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintedHeadings, testing::ValuesIn(language_rows),
                         [](const testing::TestParamInfo<Language_row>& info) { return std::string(info.param.code); });

TEST_F(PrintedResultDiagrams, FreeEndCarriesTheRatioOfTheTipItsLabelShows)
{
    // Tip -20 mm, -19.47 at 1.96 m (x = 15 + 85 x 1.96 = 181.6); the tip 7.5 below the axis at 147. The label
    // 17 left of the last interior point and 2 below the tip, the ratio of the tip 2000 / 20 = 100 (that of
    // the last interior point would read 103) 2 right of it. The ratio's 3 characters of 1.41 mm would end at
    // 187.8, past the beam's end at 185: the three texts move together 3 mm to the left.
    cantilever_tip(-20);
    print();
    const std::vector<Recorded_item> texts = Items_of(page, "text");
    ASSERT_EQ(texts.size(), 5u);
    Expect_placed_texts({texts[2], texts[3], texts[4]}, {{"-20.0", 161.6, 137.5}, {"= L /  ", 173.6, 137.5}, {"100", 180.6, 137.5}});
    EXPECT_NE(Find_line(page, 185, 147, 185, 139.5), nullptr);
}

TEST_F(PrintedResultDiagrams, SmallTipIsLabelledOnTheScreenOnly)
{
    // Tips of -0.06 and -0.1 mm (-0.0584 and -0.0973 at the last interior point): over the screen's threshold
    // of 0.01 on the tip, under the paper's 0.099 on the last interior point.
    for (double tip : {-0.06, -0.1}) {
        cantilever_tip(tip);
        page.clear();
        screen_deflection.clear();
        print();
        draw_screen();
        EXPECT_EQ(Items_of(page, "text").size(), 2u) << "the two headings alone, tip " << tip;
        EXPECT_EQ(Texts_reading(screen_deflection, "-0.1").size(), 1u) << tip;
        EXPECT_NE(Find_line(page, 185, 147, 185, 139.5), nullptr) << "the tip's drop line all the same";
    }
}

// A span whose only load is the self-weight, its moment of two humps: the screen labels both, -10.0 and -5.0,
// the paper's interior rule neither; on paper the span's smallest moment, -10.0, is labelled all the same. No
// zero mark on paper.
TEST_F(PrintedResultDiagrams, SelfWeightAloneGivesInteriorMomentLabelsOnTheScreenOnlyButTheSpansExtreme)
{
    uniform_load_on_one_span();
    Fill_table(env_moment_min, 1, Two_sagging_humps);
    span_loaded[1] = false;
    self_weight_on = true;
    print();
    draw_screen();
    EXPECT_EQ(Texts_reading(screen_moment, "-10.0").size(), 1u);
    EXPECT_EQ(Texts_reading(screen_moment, "-5.0").size(), 1u);
    EXPECT_EQ(Texts_reading(page, "-10.0").size(), 1u);
    EXPECT_TRUE(Texts_reading(page, "-5.0").empty());
    EXPECT_TRUE(Texts_reading(page, "x =").empty());
}

TEST_F(PrintedResultDiagrams, EachShearCurveIsLabelledAtTheEndOnPaper)
{
    // The maximum shear stays at 1.5 kN over the right part of the span (another combination), so it does not
    // fall towards the support: the screen's rule for the maximum curve (|V(n)| < |V(n-1)|) leaves it
    // unlabelled, the paper labels every end value over 0.09 kN. 1.5 of 17.5 lies 0.643 above the axis.
    uniform_load_on_one_span();
    Fill_table(env_shear_max, 1, [](double x) { return std::fmax(1.5, 7 * (2.5 - x)); });
    print();
    draw_screen();
    EXPECT_TRUE(Texts_reading(screen_moment, "1.5").empty());
    const std::vector<Recorded_item> printed = Texts_reading(page, "1.5");
    ASSERT_EQ(printed.size(), 1u);
    // 7 left of the support, and 2 above the curve at its usual place; the text is 3.124 high, so the flat
    // curve would run through it: it stands on the curve instead.
    EXPECT_NEAR(printed[0].coords[0], 178, tolerance);
    EXPECT_NEAR(printed[0].coords[1], 169 + 100 / 17.5 * 1.5 * 0.075 + 1.107 * 8 * 25.4 / 72, tolerance);
    EXPECT_EQ(Texts_reading(page, "-17.5").size(), 1u);
}

namespace {
struct Printed_zero_row {
    const char* label;
    int spans;
    int16_t combination_type;
    bool over;
    double xm;  // 15 + (units per metre) x 1.2
};

const Printed_zero_row printed_zero_rows[] = {
    {"OneSpanOver", 1, 1, true, 15 + 34 * 1.2},
    {"PatternLoadingUnder", 2, 2, false, 15 + 17 * 1.2},
};

class PrintedZeroMarks : public PrintedResultDiagrams, public testing::WithParamInterface<Printed_zero_row> {};
}

TEST_P(PrintedZeroMarks, StandOverOrUnderTheAxisInSizeSeven)
{
    // The moment 0 up to 1.2 m and -(x - 1.2)(5 - x) beyond in span 1 of 5 m, the maximum table 0: the
    // segment from 1.2 to 1.3 m leaves zero, the moment line at the point 1.2 m itself.
    const Printed_zero_row& row = GetParam();
    make_spans(row.spans, 5);
    load_combination_type = row.combination_type;
    span_loaded[1] = true;
    Fill_table(env_moment_min, 1, [](double x) { return At_or_before(x, 1.2) ? 0.0 : -(x - 1.2) * (5 - x); });
    print();

    EXPECT_NE(Find_line(page, row.xm, 186, row.xm, 188), nullptr);
    const std::vector<Recorded_item> caption = Texts_reading(page, "x =");
    const std::vector<Recorded_item> position = Texts_reading(page, "1.200");
    ASSERT_EQ(caption.size(), 1u);
    ASSERT_EQ(position.size(), 1u);
    // "over": 4 left and 4 above the axis, the position at xm; "under": 2 left and 2 below, the position 3 right.
    // The curve leaves zero downwards through the "under" mark's place: it is mirrored across the axis at
    // 187, its 7-point text 3.124 x 7 / 8 high standing 2 above it.
    const double under_top = 187 + 2 + 1.107 * 7 * 25.4 / 72;
    EXPECT_NEAR(caption[0].coords[0], row.xm + (row.over ? -4 : -2), tolerance);
    EXPECT_NEAR(caption[0].coords[1], row.over ? 191 : under_top, tolerance);
    EXPECT_NEAR(position[0].coords[0], row.xm + (row.over ? 0 : 3), tolerance);
    EXPECT_NEAR(position[0].coords[1], row.over ? 191 : under_top, tolerance);
    for (const auto* text : {&caption[0], &position[0]}) {
        EXPECT_EQ(text->font.size, 7);
        EXPECT_EQ(text->color, color_black);
    }
    // The labels after the mark are in the report's size again: the sagging extreme at 3.1 m,
    // -(1.9)(1.9) = -3.61.
    const std::vector<Recorded_item> extreme = Texts_reading(page, "-3.6");
    ASSERT_EQ(extreme.size(), 1u);
    EXPECT_EQ(extreme[0].font.size, 8);
    EXPECT_EQ(extreme[0].font.name, "Times New Roman");
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintedZeroMarks, testing::ValuesIn(printed_zero_rows),
                         [](const testing::TestParamInfo<Printed_zero_row>& info) { return std::string(info.param.label); });

TEST_F(PrintedResultDiagrams, AllZeroTablesPrintTheHeadingsAndTheAxesAlone)
{
    make_spans(2, 5);
    span_loaded[1] = span_loaded[2] = true;
    print();
    EXPECT_EQ(Items_of(page, "text").size(), 2u);
    // Two spans per axis.
    EXPECT_EQ(Items_of(page, "line").size(), 6u);
    for (const auto& line : Items_of(page, "line")) {
        EXPECT_EQ(line.draw_width, 3);
        for (double c : line.coords)
            EXPECT_TRUE(std::isfinite(c));
    }
}
