// A new span count carried through the main window on the recorded forms: the span-length boxes, the new
// project's caption, the supports, the combination options, the support buttons and lists, and the count
// the beam had before the change when a pass stopped early.
#include <gtest/gtest.h>

#include <string>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/beam_sketch.h"
#include "input/beam_changes.h"
#include "input/load_case_reading.h"
#include "input/load_clearing.h"
#include "input/support_placement.h"
#include "load_dialog_fixture.h"
#include "support/temp_config_folder.h"

namespace {
Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

std::string box(int i)
{
    return Control_name("Txtfelt", i);
}

// The main window's option handler for `count` spans, up to the steps that follow the change.
void Choose_span_count(int count)
{
    span_count = static_cast<int16_t>(count);
    Change_span_count();
}

struct Span_system {
    const char* label;
    const char* language;
    int16_t decimal_comma;
    const char* file_name;
    const char* lengths[5];
};
void PrintTo(const Span_system& c, std::ostream* os)
{
    *os << c.label;
}

class Span_count_change : public testing::TestWithParam<Span_system> {};
}

// Three spans of 6, 7 and 8 m with a fixed start and a free end, every flag of the input up, become five:
// spans 4 and 5 get 3.0 m, the others keep theirs, every support becomes simple and every flag goes down.
// The caption keeps the English "New File" in both languages until the next pass writes it anew.
TEST_P(Span_count_change, ThreeSpansBecomeFive)
{
    const Span_system& c = GetParam();
    language_code = c.language;
    decimal_comma = c.decimal_comma;
    program_title = "Zolm EC3";
    Make_beam(3, 0.0f);
    span_length[1] = 6.0f;
    span_length[2] = 7.0f;
    span_length[3] = 8.0f;
    start_support_code = node_support_code[1] = "I";
    end_support_code = node_support_code[4] = "F";
    support_error = span_input_error = load_input_error = trapezoid_overlap = true;
    Recorded_form& main = main_window();
    for (int i = 0; i < max_spans; ++i) {
        main.set_back_color(box(i), color_bright_green);
        main.set_enabled(box(i), false);
        main.set_visible(box(i), false);
    }
    main.recorded_picture("Picresult").line(0, 0, 1, 1, color_black);

    Choose_span_count(5);

    for (int i = 0; i < max_spans; ++i) {
        EXPECT_EQ(main.text(box(i)), c.lengths[i]) << i;
        EXPECT_TRUE(main.visible(box(i))) << i;
        EXPECT_TRUE(main.enabled(box(i))) << i;
        EXPECT_EQ(main.back_color(box(i)), color_white) << i;
    }
    EXPECT_EQ(span_length[4], 3.0f);
    EXPECT_EQ(span_length[5], 3.0f);
    for (int node = 1; node <= 6; ++node)
        EXPECT_EQ(node_support_code[node], "R") << node;
    EXPECT_EQ(start_support_code, "R");
    EXPECT_EQ(end_support_code, "R");
    EXPECT_EQ(n_nodes, 6);
    EXPECT_EQ(n_supported_nodes, 6);
    EXPECT_EQ(n_restrained_dofs, 6);
    EXPECT_FALSE(support_error);
    EXPECT_FALSE(span_input_error);
    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(trapezoid_overlap);
    EXPECT_EQ(file_name, c.file_name);
    // The title as a 25-character text: "Zolm EC3" and 17 blanks.
    EXPECT_EQ(main.caption(), "Zolm EC3" + std::string(17, ' ') + "  :  New File");
    EXPECT_EQ(main.value("Optfelt_4"), -1);
    // Chosen for the count, not as the user's choice: its handler would change the count once more.
    EXPECT_EQ(main.clicks("Optfelt_4"), 0);
    EXPECT_TRUE(main.recorded_picture("Picresult").items.empty());
    // The sketch drawn anew in the scale 0..100 across and 0..100 up.
    const Recorded_picture& sketch = main.recorded_picture("Picfelt");
    EXPECT_FALSE(sketch.items.empty());
    EXPECT_EQ(sketch.scale_left(), 0.0f);
    EXPECT_EQ(sketch.scale_top(), 100.0f);
    EXPECT_EQ(sketch.scale_width(), 100.0f);
    EXPECT_EQ(sketch.scale_height(), -100.0f);
    EXPECT_EQ(recalculation_pass_count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, Span_count_change,
    testing::Values(Span_system{"English_point", "Eng", 0, "New File", {"6.000", "7.000", "8.000", "3.000", "3.000"}},
                    Span_system{"Norwegian_comma", "Nor", 1, "New file", {"6,000", "7,000", "8,000", "3,000", "3,000"}}));

// Spans that went and came back are new spans: their former lengths do not return.
TEST(Span_count_change_back, SpansThreeAndFourComeBackAtThreeMetres)
{
    Make_beam(4, 6.0f);

    Choose_span_count(2);
    Choose_span_count(4);

    Recorded_form& main = main_window();
    EXPECT_EQ(main.text(box(0)), "6.000");
    EXPECT_EQ(main.text(box(1)), "6.000");
    EXPECT_EQ(main.text(box(2)), "3.000");
    EXPECT_EQ(main.text(box(3)), "3.000");
    EXPECT_EQ(main.text(box(4)), "");
    EXPECT_FALSE(main.visible(box(4)));
}

// Regression: a pass that stops early leaves span_count_last at an older count. Two spans after a complete
// pass; every load removed, so each pass stops at message 500; four spans chosen and spans 3 and 4 typed as
// 7 and 8 m; then five spans: spans 3 and 4 keep what was typed, only span 5 is new.
TEST(Span_count_change_after_stopped_pass, TypedSpansKeepTheirLengths)
{
    Temp_config_folder config;
    Main_form_load();
    ASSERT_EQ(span_count_last, 2);
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    Read_all_load_cases();
    ASSERT_TRUE(no_loads);

    Choose_span_count(4);
    Read_all_load_cases();
    Recalculate_all();
    Recorded_form& main = main_window();
    main.set_text(box(2), "7.000");
    main.set_text(box(3), "8.000");
    span_length[3] = 7.0f;
    span_length[4] = 8.0f;
    Recalculate_all();
    ASSERT_EQ(span_count_last, 2);
    const int passes = recalculation_pass_count;

    Choose_span_count(5);

    EXPECT_EQ(main.text(box(0)), "5.000");
    EXPECT_EQ(main.text(box(1)), "5.000");
    EXPECT_EQ(main.text(box(2)), "7.000");
    EXPECT_EQ(main.text(box(3)), "8.000");
    EXPECT_EQ(main.text(box(4)), "3.000");
    EXPECT_EQ(span_length[3], 7.0f);
    EXPECT_EQ(span_length[4], 8.0f);
    EXPECT_EQ(span_length[5], 3.0f);
    EXPECT_EQ(recalculation_pass_count, passes);
    const std::string stopped = "Data  missing, no executing of stiffness analysis";
    EXPECT_EQ(Shown_texts(), (std::vector<std::string>{stopped, stopped}));
}

namespace {
struct Options_case {
    const char* label;
    int spans;
    int16_t type;
    bool opt2_enabled, cmd2_enabled;
    bool opt1_focused;
};
void PrintTo(const Options_case& c, std::ostream* os)
{
    *os << c.label;
}
class Combination_options_by_span_count : public testing::TestWithParam<Options_case> {};
}

// Before the call every control has the state opposite to the one expected of it and option 2 is
// selected; the type and the options' values stay.
TEST_P(Combination_options_by_span_count, FollowTheSpanCountAndTheType)
{
    const Options_case& c = GetParam();
    Make_beam(c.spans, 5.0f);
    load_combination_type = c.type;
    Recorded_form& main = main_window();
    main.set_enabled("Opt_loadcomb1", false);
    main.set_enabled("Opt_loadcomb2", !c.opt2_enabled);
    main.set_enabled("Cmd_loadcomb2", !c.cmd2_enabled);
    main.set_value("Opt_loadcomb1", 0);
    main.set_value("Opt_loadcomb2", -1);
    main.set_focus("txtprosjekt");

    Enable_combination_options();

    EXPECT_TRUE(main.enabled("Opt_loadcomb1"));
    EXPECT_EQ(main.enabled("Opt_loadcomb2"), c.opt2_enabled);
    EXPECT_EQ(main.enabled("Cmd_loadcomb2"), c.cmd2_enabled);
    EXPECT_EQ(main.focused_control() == "Opt_loadcomb1", c.opt1_focused);
    EXPECT_EQ(main.value("Opt_loadcomb1"), 0);
    EXPECT_EQ(main.value("Opt_loadcomb2"), -1);
    EXPECT_EQ(load_combination_type, c.type);
}

INSTANTIATE_TEST_SUITE_P(Table, Combination_options_by_span_count,
                         testing::Values(Options_case{"one_span_type_1", 1, 1, false, false, true},
                                         Options_case{"one_span_type_2", 1, 2, false, false, true},
                                         Options_case{"three_spans_type_1", 3, 1, true, false, false},
                                         Options_case{"three_spans_type_2", 3, 2, true, true, false},
                                         Options_case{"five_spans_type_2", 5, 2, true, true, false}));

namespace {
struct Layout_case {
    int spans;
    double cmd_end_left;  // sketch units
    double list_end_left; // twips
};
void PrintTo(const Layout_case& c, std::ostream* os)
{
    *os << c.spans << " spans";
}
class Support_layout : public testing::TestWithParam<Layout_case> {};
}

// Margin 3 gives every span (100 - 2 x 3) / 5 = 18.8 units, so the end button stands 16.3 further per span
// from 3.0: 19.3, 35.6, 51.9, 68.2, 84.5. With Frafelt 6000 twips wide the start list stands at 0.07 x 6000 =
// 420 and the end list at 0.215 x 6000 = 1290 for one span, at 2 x 6000 / 6.2 + 330 = 2265.484 for two and at
// n x 6000 / 6.3 + 330 for three to five: 3187.143, 4139.524, 5091.905.
TEST_P(Support_layout, ButtonsAndListsFollowTheSpans)
{
    const Layout_case& c = GetParam();
    Make_beam(2, 5.0f);
    Recorded_form& main = main_window();
    main.set_width("Frafelt", 6000);
    main.set_visible("lst_opplegg_start", true);
    main.set_visible("lst_opplegg_end", true);

    Choose_span_count(c.spans);

    EXPECT_NEAR(main.left("Cmd_start"), 3.0, 1e-3);
    EXPECT_NEAR(main.left("Cmd_end"), c.cmd_end_left, 1e-3);
    // Top 30, where start-up and Open put them too: a span-count change does not move them up.
    EXPECT_EQ(main.top("Cmd_start"), 30.0);
    EXPECT_EQ(main.top("Cmd_end"), 30.0);
    EXPECT_TRUE(main.visible("Cmd_start"));
    EXPECT_TRUE(main.visible("Cmd_end"));
    EXPECT_NEAR(main.left("lst_opplegg_start"), 420.0, 1e-3);
    EXPECT_NEAR(main.left("lst_opplegg_end"), c.list_end_left, 1e-3);
    EXPECT_FALSE(main.visible("lst_opplegg_start"));
    EXPECT_FALSE(main.visible("lst_opplegg_end"));
}

INSTANTIATE_TEST_SUITE_P(Table, Support_layout,
                         testing::Values(Layout_case{1, 19.3, 1290.0}, Layout_case{2, 35.6, 2265.484},
                                         Layout_case{3, 51.9, 3187.143}, Layout_case{4, 68.2, 4139.524},
                                         Layout_case{5, 84.5, 5091.905}));

TEST(Support_layout_widths, MarginsThreeAndTenGiveEighteenPointEightAndSixteen)
{
    Make_beam(5, 5.0f);
    Set_equal_span_widths(3.0f);
    for (int s = 1; s <= 5; ++s)
        EXPECT_NEAR(sketch_span_width[s], 18.8, 1e-3) << s;
    Set_equal_span_widths(10.0f);
    for (int s = 1; s <= 5; ++s)
        EXPECT_NEAR(sketch_span_width[s], 16.0, 1e-3) << s;
}

// A supported-node count outside 2 to 6 puts the end button at the start and keeps the end list's place.
TEST(Support_layout_unknown_count, EndButtonAtTheStartEndListKept)
{
    Recorded_form& main = main_window();
    main.set_left("lst_opplegg_end", 777);
    n_supported_nodes = 1;
    sketch_span_width[1] = 18.8f;

    Place_support_buttons(3.0f, 25.0f);
    Place_support_type_lists(6000.0f);

    EXPECT_EQ(main.left("Cmd_end"), 3.0);
    EXPECT_EQ(main.left("lst_opplegg_end"), 777.0);
    EXPECT_NEAR(main.left("lst_opplegg_start"), 420.0, 1e-3);
}
