// The two windows that explain the load combinations, on their recorded forms: the layout from the main
// window's size, the drawings (rows, blocks, labels, axis, span numbers, support lines) in both languages,
// and the Q1 rows of the pattern window against the pattern table that the analysis runs. Every expected
// position is worked out by hand from the block widths (pattern: x_j = 28 + j w, rows from 85 down by 5;
// single: x_j = 27 + j w, rows at 60, 50, 40) and the main window of 15360 x 11116.8 twips.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/load_combinations.h"
#include "app/beam_input_handlers.h"
#include "diagrams/combination_windows.h"
#include "model/model.h"
#include "placed_texts.h"
#include "platform/windows.h"
#include "recorded_items.h"
#include "support/comma_locale.h"

namespace {
constexpr double main_width = 15360;      // 1024 pixels
constexpr double main_height = 11116.8;  // 741.12 pixels
constexpr double tolerance = 1e-3;       // the drawings compute in singles

class CombinationWindows : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Unload_all_windows();
        Main_form().set_width(main_window_name, main_width);
        Main_form().set_height(main_window_name, main_height);
    }
    void TearDown() override { Unload_all_windows(); }

    // The window loaded and activated for `spans` spans in `language`, as the main window's button opens it.
    static Recorded_form& opened(const char* window, int16_t spans, const char* language)
    {
        span_count = spans;
        language_code = language;
        Recorded_form& f = Recorded_window(window);
        if (std::string(window) == pattern_window_name)
            Comb2_Form_Activate(f);
        else
            Comb1_Form_Activate(f);
        return f;
    }
    static Recorded_picture& pattern_picture() { return Recorded_window(pattern_window_name).recorded_picture("Pic_loadcomb2"); }
    static Recorded_picture& single_picture()
    {
        return Recorded_window(single_combination_window_name).recorded_picture("Pic_loadcomb1");
    }
};

bool near(double a, double b)
{
    return std::abs(a - b) <= tolerance;
}

// The boxes filled with `fill`, as (x1, y1, x2, y2); every one outlined in black.
std::vector<std::vector<double>> boxes_filled(const Recorded_picture& picture, Bgr_color fill)
{
    std::vector<std::vector<double>> found;
    for (const auto& item : Items_of(picture, "box")) {
        if (!item.fill || *item.fill != fill)
            continue;
        EXPECT_EQ(item.color, color_black);
        found.push_back(item.coords);
    }
    return found;
}

void expect_boxes(const std::vector<std::vector<double>>& boxes, const std::vector<std::vector<double>>& expected,
                  const std::string& what)
{
    ASSERT_EQ(boxes.size(), expected.size()) << what;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(boxes[i][c], expected[i][c], tolerance) << what << " box " << i << " coordinate " << c;
}

void expect_circle(const Recorded_picture& picture, double x, double y, double radius)
{
    for (const auto& c : Items_of(picture, "circle"))
        if (near(c.coords[0], x) && near(c.coords[1], y)) {
            EXPECT_NEAR(c.coords[2], radius, tolerance);
            ASSERT_TRUE(c.fill.has_value());
            EXPECT_EQ(*c.fill, color_white);
            return;
        }
    ADD_FAILURE() << "no circle at (" << x << ", " << y << ")";
}

// Texts that start with `prefix`, in drawing order.
std::vector<Recorded_item> texts_starting(const Recorded_picture& picture, const std::string& prefix)
{
    std::vector<Recorded_item> found;
    for (const auto& item : Items_of(picture, "text"))
        if (item.text.rfind(prefix, 0) == 0)
            found.push_back(item);
    return found;
}
}

TEST_F(CombinationWindows, PatternWindowOfTwoSpansInEnglish)
{
    Recorded_form& f = opened(pattern_window_name, 2, "Eng");
    EXPECT_EQ(f.caption(), "Loadcombinations for a two span beam.");
    EXPECT_NEAR(f.height(pattern_window_name), 0.45 * main_height, tolerance);
    EXPECT_NEAR(f.width(pattern_window_name), 0.4 * main_width, tolerance);

    const Recorded_picture& p = pattern_picture();
    // Scale: right max(100, 104 + 2), bottom min(0, 60 - 4).
    EXPECT_EQ(p.scale_left(), 0.0f);
    EXPECT_EQ(p.scale_top(), 100.0f);
    EXPECT_NEAR(p.scale_width(), 106, tolerance);
    EXPECT_NEAR(p.scale_height(), -100, tolerance);

    const auto intro = texts_starting(p, "The permanent load G");
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_NEAR(intro[0].coords[0], 1, tolerance);
    EXPECT_NEAR(intro[0].coords[1], 95, tolerance);
    EXPECT_EQ(intro[0].font.name, "Arial");
    EXPECT_EQ(intro[0].font.size, 8);
    const auto second = Texts_reading(p, "loadcases based upon Q1 and variable load Q2 as described below:");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].coords[0], 1, tolerance);
    EXPECT_LT(second[0].coords[1], 95);

    // Labels 2 above the bottoms 85, 80, 75, 70, 65; the span numbers at the circles' centres - 1.5 and 62.
    std::vector<Recorded_item> labels;
    for (const auto& t : Items_of(p, "text"))
        if (t.font.size == 7)
            labels.push_back(t);
    Expect_placed_texts(labels, {{"Permanent load, G", 1, 87},
                                 {"Variable load Q1 no.1", 1, 82},
                                 {"Variable load Q1 no.2", 1, 77},
                                 {"Variable load Q1 no.3", 1, 72},
                                 {"Variable load Q2", 1, 67},
                                 {" 1 ", 45.5, 62},
                                 {" 2 ", 83.5, 62}});

    // w = 38: supports at 28, 66, 104.
    expect_boxes(boxes_filled(p, color_blue), {{28, 85, 66, 87}, {66, 85, 104, 87}}, "G");
    expect_boxes(boxes_filled(p, color_bright_green),
                 {{28, 80, 66, 82}, {66, 80, 104, 82}, {28, 75, 66, 77}, {66, 70, 104, 72}}, "Q1");
    expect_boxes(boxes_filled(p, color_light_grey), {{28, 65, 66, 67}, {66, 65, 104, 67}}, "Q2");

    // Axis at 65 - 5 = 60, circles at the spans' middles 47 and 85, one above it.
    EXPECT_NE(Find_line(p, 28, 60, 66, 60), nullptr);
    EXPECT_NE(Find_line(p, 66, 60, 104, 60), nullptr);
    expect_circle(p, 47, 61, 1.6);
    expect_circle(p, 85, 61, 1.6);
    EXPECT_EQ(Items_of(p, "circle").size(), 2u);
    // Support lines from 87 to 60 - 2, in the picture's fore colour like the axis.
    for (double x : {28.0, 66.0, 104.0}) {
        const Recorded_item* support = Find_line(p, x, 87, x, 58);
        ASSERT_NE(support, nullptr) << x;
        EXPECT_EQ(support->color, p.fore_color());
    }
    EXPECT_EQ(Items_of(p, "line").size(), 5u);
}

namespace {
struct Pattern_rows_case {
    int16_t spans;
    float block_width;
    int q1_rows;        // hand count of the rows with Q1
    double q2_bottom;   // 85 - 5 (rows + 1)
    double scale_right, scale_bottom;
};

class PatternRows : public CombinationWindows, public testing::WithParamInterface<Pattern_rows_case> {};

// The spans drawn in each Q1 row (row k at 85 - 5 k), from the left edges of the green blocks.
std::vector<std::set<int>> drawn_q1_rows(const Recorded_picture& p, float w, int rows)
{
    std::vector<std::set<int>> drawn(static_cast<size_t>(rows + 1));
    for (const auto& b : boxes_filled(p, color_bright_green)) {
        const int k = static_cast<int>(std::lround((85 - b[1]) / 5));
        const int s = static_cast<int>(std::lround((b[0] - 28) / w)) + 1;
        EXPECT_NEAR(b[2] - b[0], w, tolerance);
        EXPECT_NEAR(b[3] - b[1], 2, tolerance);
        if (k >= 1 && k <= rows)
            drawn[static_cast<size_t>(k)].insert(s);
        else
            ADD_FAILURE() << "a Q1 block at y " << b[1];
    }
    return drawn;
}
}

TEST_P(PatternRows, EachRowDrawsTheSpansTheRunLoads)
{
    const Pattern_rows_case& c = GetParam();
    span_count = c.spans;
    Recorded_form& f = Recorded_window(pattern_window_name);
    Comb2_Form_Activate(f);
    const Recorded_picture& p = f.recorded_picture("Pic_loadcomb2");

    EXPECT_EQ(texts_starting(p, "Variable load Q1 no.").size(), static_cast<size_t>(c.q1_rows));
    const auto drawn = drawn_q1_rows(p, c.block_width, c.q1_rows);
    // Row k explains combination k + 1 of the run.
    for (int k = 1; k <= c.q1_rows; ++k) {
        const auto& table = Pattern_q1_spans(c.spans, static_cast<int16_t>(k + 1));
        EXPECT_EQ(drawn[static_cast<size_t>(k)], std::set<int>(table.begin(), table.end())) << "no." << k;
    }
    EXPECT_EQ(Pattern_combination_count(c.spans), c.q1_rows + 1);

    const auto q2 = boxes_filled(p, color_light_grey);
    ASSERT_EQ(q2.size(), static_cast<size_t>(c.spans));
    for (const auto& b : q2)
        EXPECT_NEAR(b[1], c.q2_bottom, tolerance);
    const auto g = boxes_filled(p, color_blue);
    ASSERT_EQ(g.size(), static_cast<size_t>(c.spans));
    EXPECT_NEAR(g.back()[2], 28 + c.spans * c.block_width, tolerance);
    // The last support line reaches 2 below the axis, which lies 5 below the Q2 row.
    const double right = 28 + c.spans * c.block_width;
    EXPECT_NE(Find_line(p, right, 87, right, c.q2_bottom - 7), nullptr);
    EXPECT_NEAR(p.scale_width(), c.scale_right, tolerance);
    EXPECT_NEAR(p.scale_top() + p.scale_height(), c.scale_bottom, tolerance);
}

// Right ends 104, 103.9, 100, 104; axes 60, 40, 15, -5.
INSTANTIATE_TEST_SUITE_P(CombinationWindows, PatternRows,
                         testing::Values(Pattern_rows_case{2, 38.0f, 3, 65, 106, 0},
                                         Pattern_rows_case{3, 25.3f, 7, 45, 105.9, 0},
                                         Pattern_rows_case{4, 18.0f, 12, 20, 102, 0},
                                         Pattern_rows_case{5, 15.2f, 16, 0, 106, -9}),
                         [](const auto& info) { return std::to_string(info.param.spans) + "_spans"; });

TEST_F(CombinationWindows, PatternRowsTheSpanCountsShareAreDrawnAsTheirCombinations)
{
    // Three spans no.5: spans 1 and 3, two blocks apart.
    opened(pattern_window_name, 3, "Eng");
    EXPECT_EQ(Texts_reading(pattern_picture(), "Permanent load G").size(), 1u);
    EXPECT_EQ(Texts_reading(pattern_picture(), "Permanent load, G").size(), 0u);
    EXPECT_EQ(drawn_q1_rows(pattern_picture(), 25.3f, 7)[5], (std::set<int>{1, 3}));
    Unload_window(pattern_window_name);

    // Four spans no.11: 1, 2 and 4; no.12: 1, 3 and 4; the blocks end at 28 + 4 x 18 = 100.
    opened(pattern_window_name, 4, "Eng");
    const auto four = drawn_q1_rows(pattern_picture(), 18.0f, 12);
    EXPECT_EQ(four[11], (std::set<int>{1, 2, 4}));
    EXPECT_EQ(four[12], (std::set<int>{1, 3, 4}));
    EXPECT_NE(Find_line(pattern_picture(), 100, 87, 100, 13), nullptr);
    Unload_window(pattern_window_name);

    // Five spans no.7: 1, 3 and 5; no.8: 2 and 4; the Q2 row at 0.
    opened(pattern_window_name, 5, "Eng");
    const auto five = drawn_q1_rows(pattern_picture(), 15.2f, 16);
    EXPECT_EQ(five[7], (std::set<int>{1, 3, 5}));
    EXPECT_EQ(five[8], (std::set<int>{2, 4}));
}

TEST_F(CombinationWindows, PatternWindowInNorwegian)
{
    Recorded_form& f = opened(pattern_window_name, 3, "Nor");
    EXPECT_EQ(f.caption(), "Lastkombinasjoner for en bjelke med tre felt.");
    const Recorded_picture& p = pattern_picture();
    for (const char* text : {"Den permanente last G er kombinert med ulike variable",
                             "lasttilfelle basert på Q1 og variabel last Q2 som beskrevet nedenfor:",
                             "Permanent last G", "Variabel last Q1 nr.1", "Variabel last Q1 nr.7", "Variabel last Q2",
                             " 1 ", " 2 ", " 3 "})
        EXPECT_EQ(Texts_reading(p, text).size(), 1u) << text;
    EXPECT_TRUE(texts_starting(p, "Variable").empty());
    EXPECT_EQ(f.text("Cmdok"), "OK");
}

TEST_F(CombinationWindows, PatternWindowLayoutByTheMainWindow)
{
    struct Row {
        int16_t spans;
        double height;  // twips
    };
    // Height factor x 11116.8; the frame ends at (0.02 + frame factor) of it, which must lie 450 twips of
    // title bar and borders above the window's bottom, else the window grows to the frame's bottom + 120 +
    // 450: two spans 0.90 x 5002.56 = 4502.3 <= 4552.56, three 0.92 x 6114.24 = 5625.1 <= 5664.24; four
    // 0.96 x 8337.6 = 8004.096 > 7887.6, so 8574.096; five 0.96 x 9893.952 = 9498.19392, so 10068.19392.
    for (const Row& r : {Row{2, 5002.56}, Row{3, 6114.24}, Row{4, 8574.096}, Row{5, 10068.19392}}) {
        Recorded_form& f = opened(pattern_window_name, r.spans, "Eng");
        EXPECT_NEAR(f.height(pattern_window_name), r.height, tolerance) << r.spans;
        EXPECT_NEAR(f.width(pattern_window_name), 6144, tolerance) << r.spans;
        Unload_window(pattern_window_name);
    }

    // Five spans in detail: window 6144 x 9893.952 before it grows; frame 0.95 x 6144 = 5836.8 wide, 0.94 x
    // 9893.952 = 9300.31488 high, at (122.88, 197.87904); picture at 0.02 x 5836.8 = 116.736 and 0.04 x
    // 9300.31488 = 372.0125952 in the frame, 5603.328 x 8184.2770944; OK (1095 wide) at 122.88 + 2918.4 -
    // 547.5 = 2493.78 and 372.0125952 + 8184.2770944 + 240 = 8796.2896896 on the window.
    Recorded_form& f = opened(pattern_window_name, 5, "Eng");
    EXPECT_NEAR(f.left("Fra_loadcomb2"), 122.88, tolerance);
    EXPECT_NEAR(f.top("Fra_loadcomb2"), 197.87904, tolerance);
    EXPECT_NEAR(f.width("Fra_loadcomb2"), 5836.8, tolerance);
    EXPECT_NEAR(f.height("Fra_loadcomb2"), 9300.31488, tolerance);
    EXPECT_NEAR(f.left("Pic_loadcomb2"), 116.736, tolerance);
    EXPECT_NEAR(f.top("Pic_loadcomb2"), 372.0125952, tolerance);
    EXPECT_NEAR(f.width("Pic_loadcomb2"), 5603.328, tolerance);
    EXPECT_NEAR(f.height("Pic_loadcomb2"), 8184.2770944, tolerance);
    EXPECT_NEAR(f.left("Cmdok"), 2493.78, tolerance);
    EXPECT_NEAR(f.top("Cmdok"), 8796.2896896, tolerance);
}

TEST_F(CombinationWindows, PatternWindowAtLoadBeforeItsDrawing)
{
    // The load's layout: window 6144 x 0.85 x 11116.8 = 9449.28, frame 0.9 x 6144 = 5529.6 wide and
    // 0.9 x 9449.28 = 8504.352 high at 0.2 x 9449.28 = 1889.856, so its bottom 10394.208 lies below the
    // client area: the window grows to 10394.208 + 120 + 450 = 10964.208. Picture 0.02 x 8504.352 =
    // 170.08704 into the frame and 0.85 x 8504.352 = 7228.6992 high; OK at 170.08704 + 7228.6992 + 200.
    span_count = 7;  // none of the drawings': the window keeps its load layout and design caption
    Recorded_form& f = Recorded_window(pattern_window_name);
    EXPECT_EQ(f.caption(), "Permanent- + different variable loads ");
    EXPECT_NEAR(f.height(pattern_window_name), 10964.208, tolerance);
    EXPECT_NEAR(f.width("Fra_loadcomb2"), 5529.6, tolerance);
    EXPECT_NEAR(f.top("Pic_loadcomb2"), 170.08704, tolerance);
    EXPECT_NEAR(f.height("Pic_loadcomb2"), 7228.6992, tolerance);
    EXPECT_NEAR(f.top("Cmdok"), 7598.78624, tolerance);
    EXPECT_NEAR(f.left("Cmdok"), 122.88 + 2764.8 - 547.5, tolerance);
    Comb2_Form_Activate(f);
    EXPECT_EQ(f.caption(), "Permanent- + different variable loads ");
    EXPECT_TRUE(f.recorded_picture("Pic_loadcomb2").items.empty());
}

TEST_F(CombinationWindows, SingleCombinationWindowOfTwoSpans)
{
    Recorded_form& f = opened(single_combination_window_name, 2, "Eng");
    EXPECT_EQ(f.caption(), "Permanent- + total variable load");
    // 0.4 of 15360 x 11116.8; frame 0.95 x 6144 = 5836.8 by 0.84 x 4446.72 = 3735.2448 at (122.88,
    // 133.4016); picture at (116.736, 186.76224) in it, 5544.96 x 2988.19584; OK in the frame at 122.88 +
    // 2918.4 - 547.5 = 2493.78, 186.76224 + 2988.19584 + 50 = 3224.95808.
    EXPECT_NEAR(f.width(single_combination_window_name), 6144, tolerance);
    EXPECT_NEAR(f.height(single_combination_window_name), 4446.72, tolerance);
    EXPECT_NEAR(f.left("Fra_loadcomb1"), 122.88, tolerance);
    EXPECT_NEAR(f.top("Fra_loadcomb1"), 133.4016, tolerance);
    EXPECT_NEAR(f.width("Fra_loadcomb1"), 5836.8, tolerance);
    EXPECT_NEAR(f.height("Fra_loadcomb1"), 3735.2448, tolerance);
    EXPECT_NEAR(f.left("Pic_loadcomb1"), 116.736, tolerance);
    EXPECT_NEAR(f.top("Pic_loadcomb1"), 186.76224, tolerance);
    EXPECT_NEAR(f.width("Pic_loadcomb1"), 5544.96, tolerance);
    EXPECT_NEAR(f.height("Pic_loadcomb1"), 2988.19584, tolerance);
    EXPECT_NEAR(f.left("Cmdok"), 2493.78, tolerance);
    EXPECT_NEAR(f.top("Cmdok"), 3224.95808, tolerance);

    const Recorded_picture& p = single_picture();
    EXPECT_EQ(p.scale_width(), 100.0f);
    EXPECT_EQ(p.scale_height(), -100.0f);
    expect_boxes(boxes_filled(p, color_blue), {{27, 60, 62, 64}, {62, 60, 97, 64}}, "G");
    expect_boxes(boxes_filled(p, color_bright_green), {{27, 50, 62, 54}, {62, 50, 97, 54}}, "Q1");
    expect_boxes(boxes_filled(p, color_light_grey), {{27, 40, 62, 44}, {62, 40, 97, 44}}, "Q2");
    expect_circle(p, 44.5, 31, 1.8);
    expect_circle(p, 79.5, 31, 1.8);
    for (double x : {27.0, 62.0, 97.0}) {
        const Recorded_item* support = Find_line(p, x, 64, x, 28);
        ASSERT_NE(support, nullptr) << x;
        EXPECT_EQ(support->color, color_black);
    }
    EXPECT_NE(Find_line(p, 27, 30, 62, 30), nullptr);
    EXPECT_NE(Find_line(p, 62, 30, 97, 30), nullptr);

    std::vector<Recorded_item> labels;
    for (const auto& t : Items_of(p, "text"))
        if (t.font.size == 7)
            labels.push_back(t);
    Expect_placed_texts(labels, {{"Permanent load G", 1, 64},
                                 {"Variable load Q1", 1, 54},
                                 {"Variable load Q2", 1, 44},
                                 {" 1 ", 43, 34.3},
                                 {" 2 ", 78, 34.3}});
    const auto second = Texts_reading(p, "Q1 + Q2 into one load case, as descibed below :");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].coords[0], 1, tolerance);
    EXPECT_EQ(Texts_reading(p, "The permanent load G is combined with the total variable load").size(), 1u);
}

TEST_F(CombinationWindows, SingleCombinationWindowOfFiveSpansAndOfOne)
{
    opened(single_combination_window_name, 5, "Eng");
    // Five blocks of 14 per row, ending at 27 + 70 = 97; six supports.
    const auto g = boxes_filled(single_picture(), color_blue);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_NEAR(g.back()[2], 97, tolerance);
    EXPECT_EQ(boxes_filled(single_picture(), color_bright_green).size(), 5u);
    EXPECT_EQ(boxes_filled(single_picture(), color_light_grey).size(), 5u);
    for (double x : {27.0, 41.0, 55.0, 69.0, 83.0, 97.0})
        EXPECT_NE(Find_line(single_picture(), x, 64, x, 28), nullptr) << x;
    EXPECT_EQ(Items_of(single_picture(), "circle").size(), 5u);
    Unload_window(single_combination_window_name);

    // One span: one block from 27 to 97 in each row, its number at 62 - 1.5.
    opened(single_combination_window_name, 1, "Eng");
    expect_boxes(boxes_filled(single_picture(), color_blue), {{27, 60, 97, 64}}, "G");
    expect_boxes(boxes_filled(single_picture(), color_light_grey), {{27, 40, 97, 44}}, "Q2");
    expect_circle(single_picture(), 62, 31, 1.8);
    EXPECT_EQ(Texts_reading(single_picture(), " 1 ").size(), 1u);
}

TEST_F(CombinationWindows, SingleCombinationWindowInNorwegian)
{
    Recorded_form& f = opened(single_combination_window_name, 2, "Nor");
    EXPECT_EQ(f.caption(), "Permanent- + total variabel last");
    for (const char* text : {"Den permanente last G er kombinert med den totale variable last",
                             "Q1 + Q2 til ett lasttilfelle, som beskrevet nedenfor :", "Permanent last G",
                             "Variabel last Q1", "Variabel last Q2", " 1 ", " 2 "})
        EXPECT_EQ(Texts_reading(single_picture(), text).size(), 1u) << text;
    EXPECT_EQ(f.text("Cmdok"), "OK");
}

TEST_F(CombinationWindows, DrawingsAreTheSameUnderACommaLocale)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    opened(pattern_window_name, 3, "Eng");
    opened(single_combination_window_name, 3, "Eng");
    // Three spans of 25.3 from 28 and of 23.3 from 27; the numbers keep their blanks.
    EXPECT_NEAR(boxes_filled(pattern_picture(), color_blue).back()[2], 103.9, tolerance);
    EXPECT_NEAR(boxes_filled(single_picture(), color_blue).back()[2], 96.9, tolerance);
    EXPECT_EQ(Texts_reading(pattern_picture(), " 3 ").size(), 1u);
    EXPECT_EQ(Texts_reading(single_picture(), " 3 ").size(), 1u);
}

TEST_F(CombinationWindows, ButtonOpensTheWindowOfTheTypeEvenWhileBusyAndOkUnloadsIt)
{
    span_count = 3;
    busy = true;
    const int passes = recalculation_pass_count;
    for (int16_t type : {int16_t{1}, int16_t{2}}) {
        load_combination_type = type;
        const char* window = type == 1 ? single_combination_window_name : pattern_window_name;
        const char* other = type == 1 ? pattern_window_name : single_combination_window_name;
        Cmd_loadcomb2_Click();
        EXPECT_EQ(Recorded_window(window).shows, std::vector<Show_kind>{Show_kind::modal}) << type;
        EXPECT_FALSE(Window_loaded(other)) << type;
        if (type == 1)
            Comb1_Cmdok_Click();
        else
            Comb2_Cmdok_Click();
        EXPECT_FALSE(Window_loaded(window)) << type;
        EXPECT_EQ(load_combination_type, type);
    }
    EXPECT_TRUE(busy);
    EXPECT_EQ(span_count, 3);
    EXPECT_EQ(recalculation_pass_count, passes);
}
