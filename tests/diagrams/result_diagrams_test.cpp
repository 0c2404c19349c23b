// The envelope diagrams of the main window drawn on recorded pictures from envelope tables the tests set:
// labels, drop lines, zero marks, ratios and the axis where the scale puts them. Positions are worked out by
// hand: margin 2, so the beam runs from 2 to 98 (96 units over the total length); a value V of a diagram
// whose largest absolute value is S lies at y0 + 100 / S x V x f (moment y0 75, f 0.2; shear 29, 0.15;
// deflection 60, 0.3). A sagging moment is negative in the envelopes and drawn below the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/picture_symbols.h"
#include "diagrams/result_diagrams.h"
#include "envelope_tables.h"
#include "model/loads.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "placed_texts.h"
#include "recorded_items.h"

namespace {
constexpr double tolerance = 1e-3;
constexpr Bgr_color moment_green = 0x00C000;
constexpr Bgr_color deflection_green = 0x00FF00;

void expect_texts(const Recorded_picture& picture, const std::vector<Placed_text>& expected)
{
    Expect_placed_texts(Items_of(picture, "text"), expected);
}

const Recorded_item& only_text(const Recorded_picture& picture, const std::string& text)
{
    static const Recorded_item none;
    const std::vector<Recorded_item> found = Texts_reading(picture, text);
    EXPECT_EQ(found.size(), 1u) << text;
    if (found.size() != 1)
        return none;
    return *std::find_if(picture.items.begin(), picture.items.end(),
                         [&](const Recorded_item& item) { return item.kind == "text" && item.text == text; });
}

// Drop lines: black lines that start on the axis at y0 (the ticks reach across it).
std::vector<Recorded_item> drop_lines(const Recorded_picture& picture, double y0)
{
    std::vector<Recorded_item> found;
    for (const auto& line : Items_of(picture, "line"))
        if (line.color == color_black && std::abs(line.coords[1] - y0) < tolerance &&
            std::abs(line.coords[0] - line.coords[2]) < tolerance && std::abs(line.coords[3] - y0) > tolerance)
            found.push_back(line);
    return found;
}

size_t lines_in(const Recorded_picture& picture, Bgr_color color)
{
    size_t n = 0;
    for (const auto& line : Items_of(picture, "line"))
        n += line.color == color ? 1 : 0;
    return n;
}

bool all_finite(const Recorded_picture& picture)
{
    for (const auto& item : picture.items)
        for (double c : item.coords)
            if (!std::isfinite(c))
                return false;
    return true;
}

class ResultDiagrams : public testing::Test {
protected:
    void SetUp() override
    {
        moment.set_pixel_size(600, 300);
        deflection.set_pixel_size(600, 150);
    }
    void draw()
    {
        moment.clear();
        deflection.clear();
        Draw_result_diagrams(moment, deflection);
    }

    // One span of 5 m under 7 kN/m (Fill_uniform_load_tables), 51 points every 0.1 m.
    void uniform_load_on_one_span()
    {
        Make_result_span(1, 5, 50);
        span_loaded[1] = true;
        Fill_uniform_load_tables(1);
    }

    Recorded_picture moment, deflection;
};
}

TEST_F(ResultDiagrams, SimpleSpanUnderUniformLoadIsLabelledWithItsClosedFormValues)
{
    uniform_load_on_one_span();
    draw();

    // Moment: qL^2/8 = 21.875 at x = 2 + 96 / 2 = 50, drawn 20 below the axis (55), on the lower edge of the
    // moment's picture: labelled 2 below it, its text would reach past 52 into the shear's picture, so it
    // stands mirrored over the curve, its foot 2 above it. Shear: 17.5 at the left support on the maximum
    // curve, at (2 + 1, 29 + 15 + 5); -17.5 at the right support on the minimum curve, at (98 - 5, 29 - 15 - 2).
    moment.set_font("Arial", 7, false);
    const double line = moment.text_height("-21.9");
    ASSERT_GT(line, 53 - 52) << "below the curve the text would reach into the shear's picture";
    expect_texts(moment, {{"-21.9", 50, 57 + line}, {"17.5", 3, 49}, {"-17.5", 93, 12}});
    EXPECT_NE(Find_line(moment, 50, 75, 50, 55), nullptr) << "the drop line to the mid-span moment";
    EXPECT_EQ(drop_lines(moment, 75).size(), 1u);
    // The shear's drop lines at both supports, on both curves: the jump of 17.5 at each end.
    EXPECT_NE(Find_line(moment, 2, 29, 2, 44), nullptr);
    EXPECT_NE(Find_line(moment, 98, 29, 98, 14), nullptr);

    // Deflection: -12.5 mm at (50, 60 - 30), its label 3 left and 2 below; L / |w| = 5000 / 12.5 = 400.
    expect_texts(deflection, {{"-12.5", 47, 28}, {"= L / ", 53, 28}, {"400", 57, 28}});
    EXPECT_EQ(only_text(deflection, "400").color, color_red);
    EXPECT_NE(only_text(deflection, "-12.5").color, color_red);
    EXPECT_NE(only_text(deflection, "= L / ").color, color_red);
    EXPECT_NE(Find_line(deflection, 50, 60, 50, 30), nullptr);

    for (const auto& text : Items_of(moment, "text")) {
        EXPECT_EQ(text.font.name, "Arial");
        EXPECT_EQ(text.font.size, 7);
    }
    // Fifty segments per curve: the maxima green, the minima blue.
    EXPECT_EQ(lines_in(moment, moment_green), 100u);
    EXPECT_EQ(lines_in(moment, color_blue), 100u);
    EXPECT_EQ(lines_in(deflection, deflection_green), 50u);
    EXPECT_EQ(lines_in(deflection, color_blue), 50u);
    EXPECT_NE(Find_line(moment, 50 - 1.92, 75 - 0.2 * 100 / 21.875 * 7 * 2.4 * 2.6 / 2, 50, 55), nullptr)
        << "the sagging curve's segment into mid-span";
}

TEST_F(ResultDiagrams, AxisHasSupportAndTenthPointTicksAndLiesOverTheCurves)
{
    uniform_load_on_one_span();
    draw();

    const Recorded_item* first_support = Find_line(moment, 2, 55, 2, 95);
    ASSERT_NE(first_support, nullptr);
    EXPECT_EQ(first_support->color, color_black);
    ASSERT_NE(Find_line(moment, 98, 55, 98, 95), nullptr);
    EXPECT_NE(Find_line(moment, 2, 75, 98, 75), nullptr);
    // Tenth points every 96 / 10 = 9.6 units.
    for (int k = 1; k <= 9; ++k) {
        const double x = 2 + 9.6 * k;
        const Recorded_item* tick = k == 5 ? Find_line(moment, x, 73, x, 77) : Find_line(moment, x, 74, x, 76);
        ASSERT_NE(tick, nullptr) << "tick " << k;
        EXPECT_EQ(tick->draw_width, k == 5 ? 2 : 1) << "tick " << k;
        if (k == 5) {
            EXPECT_EQ(tick->color, color_black);
        }
    }
    // Drawn after the moment curves: no curve segment follows the first support's tick until the shear.
    const auto tick_at = static_cast<size_t>(first_support - moment.items.data());
    for (size_t i = 0; i < tick_at; ++i)
        EXPECT_TRUE(moment.items[i].kind != "line" || moment.items[i].coords[1] > 50) << "item " << i;
    for (size_t i = tick_at; i < moment.items.size(); ++i)
        EXPECT_FALSE(moment.items[i].kind == "line" && moment.items[i].color == color_blue &&
                     moment.items[i].coords[1] > 50)
            << "item " << i;
    // The shear and deflection axes at 29 and 60; the line width ends at 1.
    EXPECT_NE(Find_line(moment, 2, 9, 2, 49), nullptr);
    EXPECT_NE(Find_line(deflection, 98, 40, 98, 80), nullptr);
    EXPECT_EQ(moment.draw_width(), 1);
    EXPECT_EQ(deflection.draw_width(), 1);
}

TEST_F(ResultDiagrams, UnequalSpansAreDrawnInProportionToTheirLengths)
{
    // Five spans of 2, 4, 6, 4 and 8 m: 24 m over 96 units, 4 units per metre; supports at 2, 10, 26, 50, 66
    // and 98, mid-span ticks at 6, 18, 38, 58 and 82.
    const float lengths[] = {2, 4, 6, 4, 8};
    for (int s = 1; s <= 5; ++s)
        Make_result_span(s, lengths[s - 1], 50);
    draw();
    for (double x : {2, 10, 26, 50, 66, 98})
        EXPECT_NE(Find_line(moment, x, 55, x, 95), nullptr) << x;
    for (double x : {6, 18, 38, 58, 82}) {
        const Recorded_item* tick = Find_line(moment, x, 73, x, 77);
        ASSERT_NE(tick, nullptr) << x;
        EXPECT_EQ(tick->draw_width, 2) << x;
    }
    EXPECT_NE(Find_line(moment, 66, 75, 98, 75), nullptr);
}

TEST_F(ResultDiagrams, HoggingOverTheInteriorSupportIsLabelledOnceAtTheStartOfTheSecondSpan)
{
    // Two spans of 5 m under 7 kN/m: R_A = 3qL/8 = 13.125 kN, M(x) = 7 x^2 / 2 - 105 x / 8 in span 1 (hogging
    // positive), -qL^2/8 = 21.875 over the support; mirrored in span 2. Sagging at x = 1.9 (the point next
    // to 15/8 m): 7 x 3.61 / 2 - 105 x 1.9 / 8 = -12.3025.
    Make_result_span(1, 5, 50);
    Make_result_span(2, 5, 50);
    span_loaded[1] = span_loaded[2] = true;
    auto moment_1 = [](double x) { return 7 * x * x / 2 - 105 * x / 8; };
    auto moment_2 = [&](double x) { return moment_1(5 - x); };
    Fill_table(env_moment_max, 1, [&](double x) { return std::fmax(0, moment_1(x)); });
    Fill_table(env_moment_max, 2, [&](double x) { return std::fmax(0, moment_2(x)); });
    Fill_table(env_moment_min, 1, [&](double x) { return std::fmin(0, moment_1(x)); });
    Fill_table(env_moment_min, 2, [&](double x) { return std::fmin(0, moment_2(x)); });
    draw();

    // 48 units per span: the interior support at 50, the hogging 20 above the axis (95), its label 5 above.
    const Recorded_item& hogging = only_text(moment, "21.9");
    EXPECT_NEAR(hogging.coords[0], 50, tolerance);
    EXPECT_NEAR(hogging.coords[1], 100, tolerance);
    EXPECT_NE(Find_line(moment, 50, 75, 50, 95), nullptr);
    // The sagging extremes at 2 + 9.6 x 1.9 and 50 + 9.6 x 3.1, 100 / 21.875 x 12.3025 x 0.2 below the
    // axis and labelled 2 lower.
    const std::vector<Recorded_item> sagging = Texts_reading(moment, "-12.3");
    ASSERT_EQ(sagging.size(), 2u);
    EXPECT_NEAR(sagging[0].coords[0], 2 + 9.6 * 1.9, tolerance);
    EXPECT_NEAR(sagging[1].coords[0], 50 + 9.6 * 3.1, tolerance);
    for (const auto& text : sagging)
        EXPECT_NEAR(text.coords[1], 75 - 100 / 21.875 * 12.3025 * 0.2 - 2, 1e-3);
    // The moment changes sign at 3L/4 = 3.75 m from the end supports (7 x 3.75^2 / 2 = 105 x 3.75 / 8),
    // between the points 3.7 and 3.8 m, where it is -0.6475 and 0.665 kNm (the straight line between them
    // crosses the axis at 3.7493 m); the moment is a parabola there, and the marks read its zero, 3.750 m in
    // span 1 and 5 - 3.75 = 1.250 m in span 2. One "over" mark per span, from the minimum curve.
    EXPECT_EQ(Texts_reading(moment, "x =").size(), 2u);
    EXPECT_EQ(Texts_reading(moment, "3.750").size(), 1u);
    EXPECT_EQ(Texts_reading(moment, "1.250").size(), 1u);
    const double tick_x = 2 + 9.6 * 3.75;
    EXPECT_NE(Find_line(moment, tick_x, 74, tick_x, 76), nullptr);
    EXPECT_EQ(Items_of(moment, "text").size(), 7u);
    EXPECT_EQ(drop_lines(moment, 75).size(), 3u);
}

TEST_F(ResultDiagrams, FixedRightEndIsLabelledByTheEndOfBeamRule)
{
    // Propped cantilever "R"/"I" of 5 m under 7 kN/m: M = 7 x^2 / 2 - 105 x / 8 as one span of the two above,
    // 21.875 at the fixed end (x = 98, 20 above the axis), labelled 4 left and 5 above.
    end_support_code = "I";
    Make_result_span(1, 5, 50);
    span_loaded[1] = true;
    Fill_table(env_moment_max, 1, [](double x) { return std::fmax(0, 7 * x * x / 2 - 105 * x / 8); });
    Fill_table(env_moment_min, 1, [](double x) { return std::fmin(0, 7 * x * x / 2 - 105 * x / 8); });
    draw();

    const Recorded_item& end = only_text(moment, "21.9");
    EXPECT_NEAR(end.coords[0], 94, tolerance);
    EXPECT_NEAR(end.coords[1], 100, tolerance);
    EXPECT_NE(Find_line(moment, 98, 75, 98, 95), nullptr);
}

TEST_F(ResultDiagrams, CantileverIsLabelledAtItsRootAndItsTipButNotAtTheFreeEndMoment)
{
    // "I"/"F", 2 m under 7 kN/m, 51 points every 0.04 m: M = q (L - x)^2 / 2 hogging, 14 at the root;
    // the tip -20 mm, a uniform load's deflection line (Cantilever_deflection).
    start_support_code = "I";
    end_support_code = "F";
    Make_result_span(1, 2, 50);
    span_loaded[1] = true;
    Fill_table(env_moment_max, 1, [](double x) { return 7 * (2 - x) * (2 - x) / 2; });
    Fill_table(env_deflection_min, 1, [](double x) { return Cantilever_deflection(-20, x / 2); });
    draw();

    // 48 units per metre. The root: 14 drawn 20 above the axis, labelled 5 higher.
    expect_texts(moment, {{"14.0", 2, 100}});
    // The tip at 98, 30 below the deflection axis; the last interior point at 2 + 48 x 1.96 = 96.08. The
    // label 12 left of it and 6 below the tip, "= L /  " 6 left, the ratio 2000 / 20 = 100 one left.
    expect_texts(deflection, {{"-20.0", 84.08, 24}, {"= L /  ", 90.08, 24}, {"100", 95.08, 24}});
    EXPECT_NE(Find_line(deflection, 98, 60, 98, 30), nullptr);
}

TEST_F(ResultDiagrams, FreeStartIsLabelledWithItsRatio)
{
    // The cantilever turned round ("F"/"I"): the tip at x = 2 (y 30), the next point (0.04 m) at
    // 60 - 30 x 0.97333 = 30.8. Label 6 below that point, "= L / " 8 right and 6 below the tip, the ratio 12
    // right and 6 below the next point.
    start_support_code = "F";
    end_support_code = "I";
    Make_result_span(1, 2, 50);
    Fill_table(env_deflection_min, 1, [](double x) { return Cantilever_deflection(-20, (2 - x) / 2); });
    draw();

    const double next_y = 60 + 30 * Cantilever_deflection(-1, 0.98);
    expect_texts(deflection, {{"-20.0", 2, next_y - 6}, {"= L / ", 10, 24}, {"100", 14, next_y - 6}});
    EXPECT_NE(Find_line(deflection, 2, 60, 2, 30), nullptr);
}

TEST_F(ResultDiagrams, SmallTipDeflectionIsStillLabelledOnTheScreen)
{
    // A tip of -0.06 mm: above the screen's threshold of 0.01; ratio 2000 / 0.06 = 33333. At the usual
    // places the ratio (5 characters of 3.5 pt, 23.3 px or 3.89 units of the 600 px picture) would end at
    // 98.97, past the beam's end at 98: the three texts move together two 1 mm steps (3.78 px, 0.63 units
    // each) to the left, so that the ratio is not cut at the picture's edge.
    start_support_code = "I";
    end_support_code = "F";
    Make_result_span(1, 2, 50);
    Fill_table(env_deflection_min, 1, [](double x) { return Cantilever_deflection(-0.06, x / 2); });
    draw();
    const double shift = 2 * 96 / 25.4 / 6;
    expect_texts(deflection, {{"-0.1", 84.08 - shift, 24}, {"= L /  ", 90.08 - shift, 24}, {"33333", 95.08 - shift, 24}});
}

TEST_F(ResultDiagrams, LevelTopOfTwoEqualValuesIsLabelledOnceAsTheSpansExtreme)
{
    // x (5 - x) with the value at 2.6 m raised to that at 2.5 m (6.25): neither point is above both of its
    // neighbours, so the interior rule labels neither; the span's smallest value is labelled all the same, once,
    // at the first point of the level top (2.5 m, x = 2 + 96 x 2.5 / 5 = 50) with its drop line, and the
    // deflection with its ratio 5000 / 6.25 = 800.
    Make_result_span(1, 5, 50);
    span_loaded[1] = true;
    auto level = [](double x) { return std::abs(x - 2.6) < 1e-6 ? -6.25 : -x * (5 - x); };
    Fill_table(env_moment_min, 1, level);
    Fill_table(env_deflection_min, 1, level);
    draw();

    const std::string value = Format_number(-6.25f, "##0.0");
    EXPECT_EQ(Texts_reading(moment, value).size(), 1u);
    EXPECT_EQ(Items_of(moment, "text").size(), 1u);
    const std::vector<Recorded_item> moment_drops = drop_lines(moment, 75);
    ASSERT_EQ(moment_drops.size(), 1u);
    EXPECT_NEAR(moment_drops[0].coords[0], 50, tolerance);
    EXPECT_EQ(Texts_reading(deflection, value).size(), 1u);
    EXPECT_EQ(Texts_reading(deflection, "800").size(), 1u);
}

namespace {
struct Load_row {
    const char* label;
    bool loaded;
    bool self_weight;
    bool labelled;
};

class InteriorMomentLabels : public ResultDiagrams, public testing::WithParamInterface<Load_row> {};

const Load_row load_rows[] = {
    {"LoadedSpan", true, false, true},
    {"SelfWeightOnly", false, true, true},
    {"NeitherLoadNorSelfWeight", false, false, false},
};
}

// The interior rule labels the smaller hump's -5.0 only on a span that carries a load or the self-weight; the
// span's smallest value, -10.0, is labelled whatever the span carries.
TEST_P(InteriorMomentLabels, NeedALoadOrTheSelfWeight)
{
    const Load_row& row = GetParam();
    uniform_load_on_one_span();
    Fill_table(env_moment_min, 1, Two_sagging_humps);
    span_loaded[1] = row.loaded;
    self_weight_on = row.self_weight;
    draw();
    EXPECT_EQ(Texts_reading(moment, "-10.0").size(), 1u);
    EXPECT_EQ(Texts_reading(moment, "-5.0").size(), row.labelled ? 1u : 0u);
    // Shear and deflection are labelled as usual.
    EXPECT_EQ(Texts_reading(moment, "17.5").size(), 1u);
    EXPECT_EQ(Texts_reading(deflection, "400").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, InteriorMomentLabels, testing::ValuesIn(load_rows),
                         [](const testing::TestParamInfo<Load_row>& info) { return std::string(info.param.label); });

namespace {
// The moment 0 up to x = 1.2 m and -(x - 1.2)(5 - x) beyond (or its opposite in the maximum table) in span 1
// of 5 m, the other table 0 throughout: the segment from 1.2 to 1.3 leaves zero, and the moment line, which
// is 0 at the point 1.2 m itself, leaves it there.
struct Zero_row {
    const char* label;
    int spans;
    int16_t combination_type;
    bool in_maximum;
    bool loaded;
    bool marked;
    bool over;
    double tick_x;  // 2 + (units per metre) x 1.2
    // The mark's top: 8 above the axis at 75 ("over") or 5 below it ("under"), unless its own curve runs
    // through it there (the curve leaves zero towards the mark's side): then it is mirrored across the axis,
    // its text 3.444 units high (7 pt in 300 px for 100 units) coming to stand as far on the other side.
    double top;
};

const Zero_row zero_rows[] = {
    // One span: 19.2 units per metre, the tick at 25.04.
    {"OneSpanOneCombination", 1, 1, false, true, true, true, 25.04, 83},
    {"OneSpanPatternLoading", 1, 2, false, true, true, true, 25.04, 83},
    // Two spans of 5 m: 9.6 units per metre, the tick at 13.52.
    {"TwoSpansOneCombination", 2, 1, false, true, true, true, 13.52, 83},
    {"TwoSpansPatternLoadingMinimum", 2, 2, false, true, true, false, 13.52, 150 - (70 - 3.444)},
    // The maximum curve rises past the "over" mark's right end, clear of it.
    {"TwoSpansPatternLoadingMaximum", 2, 2, true, true, true, true, 13.52, 83},
    // One combination marks only where a negative value leaves zero.
    {"OneCombinationMaximumUnmarked", 1, 1, true, true, false, false, 25.04, 0},
    // The self-weight does not count here.
    {"UnloadedSpanUnmarked", 1, 1, false, false, false, false, 25.04, 0},
};

class MomentZeroMarks : public ResultDiagrams, public testing::WithParamInterface<Zero_row> {};
}

TEST_P(MomentZeroMarks, ShowWhereTheMomentLeavesZero)
{
    const Zero_row& row = GetParam();
    for (int s = 1; s <= row.spans; ++s)
        Make_result_span(s, 5, 50);
    load_combination_type = row.combination_type;
    span_loaded[1] = row.loaded;
    self_weight_on = true;
    const double sign = row.in_maximum ? -1 : 1;
    Fill_table(row.in_maximum ? env_moment_max : env_moment_min, 1,
               [&](double x) { return At_or_before(x, 1.2) ? 0.0 : -sign * (x - 1.2) * (5 - x); });
    draw();

    const std::vector<Recorded_item> captions = Texts_reading(moment, "x =");
    const std::vector<Recorded_item> positions = Texts_reading(moment, "1.200");
    if (!row.marked) {
        EXPECT_TRUE(captions.empty());
        EXPECT_TRUE(positions.empty());
        return;
    }
    ASSERT_EQ(captions.size(), 1u);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NE(Find_line(moment, row.tick_x, 74, row.tick_x, 76), nullptr);
    const Recorded_item& caption = captions[0];
    const Recorded_item& position = positions[0];
    // "over": 4 left and 8 above the axis, the position 1 left in size 6; "under": 2 left and 5 below, the
    // position 1 right, both in size 7.
    EXPECT_NEAR(caption.coords[0], row.tick_x + (row.over ? -4 : -2), tolerance);
    EXPECT_NEAR(caption.coords[1], row.top, tolerance);
    EXPECT_NEAR(position.coords[0], row.tick_x + (row.over ? -1 : 1), tolerance);
    EXPECT_NEAR(position.coords[1], row.top, tolerance);
    EXPECT_EQ(caption.font.size, 7);
    EXPECT_EQ(position.font.size, row.over ? 6 : 7);
    for (const Recorded_item* text : {&caption, &position}) {
        EXPECT_EQ(text->color, color_red);
        EXPECT_EQ(text->font.name, "Arial");
    }
    EXPECT_EQ(moment.fore_color(), color_black);
}

INSTANTIATE_TEST_SUITE_P(Rows, MomentZeroMarks, testing::ValuesIn(zero_rows),
                         [](const testing::TestParamInfo<Zero_row>& info) { return std::string(info.param.label); });

namespace {
// A moment line straight through 0 at 1.23 m, between the calculation points 1.2 and 1.3 m of span 1 of two
// spans of 5 m (9.6 units per metre): M = slope x (x - 1.23), its positive part in the maximum table and its
// negative part in the minimum one. Every mark reads the line's zero, 1.230, its tick at 2 + 9.6 x 1.23 =
// 13.808: one combination's single mark, from the minimum curve, interpolated between that curve's 0 and the
// maximum table's value at the same point; each curve's own mark under pattern loading, where the tables
// keep no value of the curve past its zero and its segment before the zero, continued, gives one.
struct Interpolated_zero_row {
    const char* label;
    int16_t combination_type;
    double slope;  // kNm per m: negative for a sagging moment past the zero, positive for one before it
    size_t marks;
};

const Interpolated_zero_row interpolated_zero_rows[] = {
    {"OneCombinationSaggingPastTheZero", 1, -10, 1},
    {"OneCombinationSaggingBeforeTheZero", 1, 10, 1},
    {"PatternLoadingBothCurves", 2, -10, 2},
};

class InterpolatedMomentZeros : public ResultDiagrams, public testing::WithParamInterface<Interpolated_zero_row> {};
}

TEST_P(InterpolatedMomentZeros, MarkWhereTheMomentLineCrossesZero)
{
    const Interpolated_zero_row& row = GetParam();
    Make_result_span(1, 5, 50);
    Make_result_span(2, 5, 50);
    load_combination_type = row.combination_type;
    span_loaded[1] = true;
    const auto line = [&](double x) { return row.slope * (x - 1.23); };
    Fill_table(env_moment_max, 1, [&](double x) { return std::fmax(0.0, line(x)); });
    Fill_table(env_moment_min, 1, [&](double x) { return std::fmin(0.0, line(x)); });
    draw();

    EXPECT_EQ(Texts_reading(moment, "x =").size(), row.marks);
    EXPECT_EQ(Texts_reading(moment, "1.230").size(), row.marks);
    EXPECT_NE(Find_line(moment, 13.808, 74, 13.808, 76), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, InterpolatedMomentZeros, testing::ValuesIn(interpolated_zero_rows),
                         [](const testing::TestParamInfo<Interpolated_zero_row>& info) {
                             return std::string(info.param.label);
                         });

namespace {
// Two spans of 5 m under 7 kN/m, one combination, and a point load P at a m of span 1 (none for P = 0). By the
// three-moment equation with the simple span's end rotation EI theta = q L^3 / 24 + P a b (L + a) / (6 L)
// (b = L - a): M_B = -(q L^2 / 8 + P a b (L + a) / (4 L^2)); span 1 sags by M(x) = R_A x - q x^2 / 2 - P <x -
// a> with R_A = q L / 2 + P b / L + M_B / L, span 2 by M_B (1 - x / L) + q x (L - x) / 2. The tables hold the
// opposite sign. Where the zero of span 1 lies between the points 3.6 and 3.7 m or 3.7 and 3.8 m, the three
// points around it are those two and the one to their left (the sagging side).
struct Concentrated_zero_row {
    const char* label;
    double p;  // kN, downward positive
    double a;  // m
    // Where the mark stands, worked out from M: the line's own zero (found by halving) where the moment is a
    // parabola over the three points, else the straight line between the two points around the zero.
    bool straight;
    const char* reads;
};

const Concentrated_zero_row concentrated_zero_rows[] = {
    // 3 L / 4 = 3.75 m, where the straight line reads 3.749.
    {"NoPointLoad", 0, 0, false, "3.750"},
    // The load at 3.7 m, the middle one of the points 3.6, 3.7 and 3.8 m: the line kinks there. Its zero lies
    // at 3.7724 m; the straight line between 3.7 and 3.8 m reaches 0 at 3.7719 m, the parabola through the
    // three points at 3.7728 m (3.773).
    {"PointLoadAtTheMiddlePoint", 0.5, 3.7, true, "3.772"},
    // An upward load at 3.4 m, beyond the points 3.5, 3.6 and 3.7 m round the zero at 3.65995 m: the moment
    // is a parabola over them (the straight line would read 3.659).
    {"PointLoadBeyondTheThreePoints", -2, 3.4, false, "3.660"},
};

class ZerosBesideConcentratedLoads : public ResultDiagrams,
                                     public testing::WithParamInterface<Concentrated_zero_row> {};
}

TEST_P(ZerosBesideConcentratedLoads, MarkTheParabolasZeroOnlyWhereNoLoadStandsAmongThePoints)
{
    const Concentrated_zero_row& row = GetParam();
    constexpr double q = 7, l = 5;
    const double b = l - row.a;
    const double m_b = -(q * l * l / 8 + row.p * row.a * b * (l + row.a) / (4 * l * l));
    const double r_a = q * l / 2 + row.p * b / l + m_b / l;
    const auto sagging_1 = [&](double x) { return r_a * x - q * x * x / 2 - (x > row.a ? row.p * (x - row.a) : 0); };
    const auto sagging_2 = [&](double x) { return m_b * (1 - x / l) + q * x * (l - x) / 2; };
    Make_result_span(1, l, 50);
    Make_result_span(2, l, 50);
    load_combination_type = 1;
    span_loaded[1] = span_loaded[2] = true;
    if (row.p != 0) {
        n_load_g_point = 1;
        load_g_point_span[1] = 1;
        load_g_point_p[1] = static_cast<float>(row.p);
        load_g_point_x[1] = static_cast<float>(row.a);
    }
    Fill_table(env_moment_max, 1, [&](double x) { return std::fmax(0, -sagging_1(x)); });
    Fill_table(env_moment_min, 1, [&](double x) { return std::fmin(0, -sagging_1(x)); });
    Fill_table(env_moment_max, 2, [&](double x) { return std::fmax(0, -sagging_2(x)); });
    Fill_table(env_moment_min, 2, [&](double x) { return std::fmin(0, -sagging_2(x)); });
    draw();

    EXPECT_EQ(Texts_reading(moment, row.reads).size(), 1u) << "span 1's mark reads " << row.reads;
    // Span 1's moment falls through 0 between 2.5 and 5 m.
    double low = 2.5, high = 5;
    for (int step = 0; step < 60; ++step)
        (sagging_1((low + high) / 2) > 0 ? low : high) = (low + high) / 2;
    double zero = low;
    if (row.straight) {
        const double left = std::floor(zero * 10) / 10, right = left + 0.1;
        zero = left + (right - left) * sagging_1(left) / (sagging_1(left) - sagging_1(right));
    }
    const double tick_x = 2 + 9.6 * zero;
    EXPECT_NE(Find_line(moment, tick_x, 74, tick_x, 76), nullptr) << "the tick at " << zero << " m";
}

INSTANTIATE_TEST_SUITE_P(Rows, ZerosBesideConcentratedLoads, testing::ValuesIn(concentrated_zero_rows),
                         [](const testing::TestParamInfo<Concentrated_zero_row>& info) {
                             return std::string(info.param.label);
                         });

// Pattern loading, two spans of 5 m: the minimum curve is the sagging part of one combination's line,
// -10 (x - 1.23) kNm past 1.23 m, the maximum curve the hogging part of another's, 30 (1.5 - x) before 1.5 m.
// The minimum curve's mark comes from its own segment from 1.4 to 1.3 m continued to 1.2 m, where the table
// reads 0: 1.230 (the maximum table's 9 kNm at 1.2 m, another combination's, would put it at 1.293); the
// maximum curve's at its own 0 at 1.5 m.
TEST_F(ResultDiagrams, PatternLoadingMarksEachCurvesZeroFromItsOwnValues)
{
    Make_result_span(1, 5, 50);
    Make_result_span(2, 5, 50);
    load_combination_type = 2;
    span_loaded[1] = true;
    Fill_table(env_moment_min, 1, [](double x) { return std::fmin(0.0, -10 * (x - 1.23)); });
    Fill_table(env_moment_max, 1, [](double x) { return std::fmax(0.0, 30 * (1.5 - x)); });
    draw();

    EXPECT_EQ(Texts_reading(moment, "x =").size(), 2u);
    EXPECT_EQ(Texts_reading(moment, "1.230").size(), 1u);
    EXPECT_EQ(Texts_reading(moment, "1.500").size(), 1u);
    EXPECT_NE(Find_line(moment, 2 + 9.6 * 1.23, 74, 2 + 9.6 * 1.23, 76), nullptr);
}

TEST_F(ResultDiagrams, ZeroMarkPositionUsesTheDecimalComma)
{
    decimal_comma = -1;
    uniform_load_on_one_span();
    Fill_table(env_moment_min, 1, [](double x) { return At_or_before(x, 1.2) ? 0.0 : -(x - 1.2) * (5 - x); });
    draw();
    EXPECT_EQ(Texts_reading(moment, "1,200").size(), 1u);
    EXPECT_EQ(Texts_reading(moment, "-17,5").size(), 1u);
    EXPECT_EQ(Texts_reading(deflection, "-12,5").size(), 1u);
}

TEST_F(ResultDiagrams, AllZeroTablesShowTheThreeAxesAlone)
{
    // Every table 0 (a moment load of 0 kNm as the beam's only load): nothing to scale by.
    Make_result_span(1, 5, 50);
    span_loaded[1] = true;
    draw();

    // Per axis: two support ticks, the axis line and nine tenth-point ticks.
    EXPECT_EQ(moment.items.size(), 24u);
    EXPECT_EQ(deflection.items.size(), 12u);
    EXPECT_TRUE(Items_of(moment, "text").empty());
    EXPECT_TRUE(Items_of(deflection, "text").empty());
    EXPECT_NE(Find_line(moment, 2, 75, 98, 75), nullptr);
    EXPECT_NE(Find_line(moment, 2, 29, 98, 29), nullptr);
    EXPECT_NE(Find_line(deflection, 2, 60, 98, 60), nullptr);
    EXPECT_TRUE(all_finite(moment));
    EXPECT_TRUE(all_finite(deflection));
}

TEST_F(ResultDiagrams, SpansWithoutLengthDrawNothingAndDivideByNothing)
{
    // A second span of length 0 takes no width and draws no curve; a beam of no length at all draws its
    // ticks at the margin and nothing else.
    uniform_load_on_one_span();
    Make_result_span(2, 0, 50);
    Fill_table(env_moment_min, 2, [](double) { return -5.0; });
    draw();
    EXPECT_TRUE(all_finite(moment));
    EXPECT_TRUE(all_finite(deflection));
    for (const auto& line : Items_of(moment, "line"))
        EXPECT_LE(std::fmax(line.coords[0], line.coords[2]), 98 + tolerance);
    EXPECT_EQ(Texts_reading(moment, "-5.0").size(), 0u);

    span_length[1] = 0;
    draw();
    EXPECT_TRUE(all_finite(moment));
    EXPECT_TRUE(all_finite(deflection));
    EXPECT_TRUE(Items_of(moment, "text").empty());
    for (const auto& line : Items_of(moment, "line")) {
        EXPECT_EQ(line.coords[0], 2);
        EXPECT_EQ(line.coords[2], 2);
    }
}
