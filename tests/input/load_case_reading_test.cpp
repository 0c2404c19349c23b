// Reading the three load cases: the combination options, the no-load flags, the factored uniform sum, a
// failing case, and the input guard of the recalculation.
#include <gtest/gtest.h>

#include "input/load_case_reading.h"
#include "load_dialog_fixture.h"

namespace {
struct Options_case {
    const char* label;
    int spans;
    bool g, q1, q2;  // a uniform load of the case on span 1
    bool opt1_enabled, opt2_enabled, cmd2_enabled;
    int16_t type;  // load_combination_type afterwards (it was 2)
    bool opt1_selected;
};

class Combination_options : public testing::TestWithParam<Options_case> {};

// Before the reading every control is disabled and the type is 2. G and Q1 loaded: the options open,
// pattern combinations only with two spans or more, and the type is left. G or Q1 without load: type 1,
// option 1 selected, both options disabled; the button beside option 2 follows the Q1 or Q2 loads and
// the span count, and stays as it was without them.
TEST_P(Combination_options, FollowTheLoadsAndTheSpanCount)
{
    const Options_case& c = GetParam();
    Make_beam(c.spans, 5.0f);
    load_combination_type = 2;
    Form& main = Main_form();
    for (const char* control : {"Opt_loadcomb1", "Opt_loadcomb2", "Cmd_loadcomb2"})
        main.set_enabled(control, false);
    if (c.g)
        Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});
    if (c.q1)
        Type_row(Load_case::q1, Load_kind::uniform, 0, {"1", "4"});
    if (c.q2)
        Type_row(Load_case::q2, Load_kind::uniform, 0, {"1", "3"});

    Read_all_load_cases();

    ASSERT_FALSE(load_input_error);
    EXPECT_EQ(main.enabled("Opt_loadcomb1"), c.opt1_enabled);
    EXPECT_EQ(main.enabled("Opt_loadcomb2"), c.opt2_enabled);
    EXPECT_EQ(main.enabled("Cmd_loadcomb2"), c.cmd2_enabled);
    EXPECT_EQ(load_combination_type, c.type);
    EXPECT_EQ(main.value("Opt_loadcomb1") == -1, c.opt1_selected);
    EXPECT_EQ(no_load_g, !c.g);
    EXPECT_EQ(no_load_q1, !c.q1);
    EXPECT_EQ(no_load_q2, !c.q2);
    EXPECT_EQ(no_loads, !c.g && !c.q1 && !c.q2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Combination_options,
    testing::Values(Options_case{"G_Q1_three_spans", 3, true, true, false, true, true, true, 2, false},
                    Options_case{"G_Q1_one_span", 1, true, true, false, true, false, false, 2, false},
                    Options_case{"G_Q1_Q2_two_spans", 2, true, true, true, true, true, true, 2, false},
                    Options_case{"G_empty_three_spans", 3, false, true, false, false, false, true, 1, true},
                    Options_case{"Q1_empty_Q2_three_spans", 3, true, false, true, false, false, true, 1, true},
                    Options_case{"Q1_empty_Q2_one_span", 1, true, false, true, false, false, false, 1, true},
                    Options_case{"Q1_and_Q2_empty", 3, true, false, false, false, false, false, 1, true},
                    Options_case{"nothing", 2, false, false, false, false, false, false, 1, true}),
    [](const testing::TestParamInfo<Options_case>& info) { return std::string(info.param.label); });

TEST(Read_all_load_cases, NoLoadAtAllClearsTheResultPicturesAndStopsTheAnalysis)
{
    Make_beam(2, 5.0f);
    Main_form().picture("Picresult").line(0, 0, 1, 1, color_black);

    Read_all_load_cases();

    EXPECT_TRUE(no_loads);
    EXPECT_TRUE(Recorded_window(main_window_name).recorded_picture("Picresult").items.empty());
    EXPECT_GE(Recorded_window(main_window_name).recorded_picture("Picdisp").clear_count, 1);
    bool any_input_error = false;
    EXPECT_TRUE(Check_input_errors(any_input_error));
    EXPECT_TRUE(any_input_error);
}

TEST(Read_all_load_cases, SelfWeightAloneIsAPermanentLoad)
{
    Make_beam(2, 5.0f);
    self_weight_on = true;
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"1", "4"});

    Read_all_load_cases();

    EXPECT_FALSE(no_load_g);
    EXPECT_TRUE(Main_form().enabled("Opt_loadcomb2"));
}

// Euc with psi0 = 0.7: gamma_G = 1.35 and gamma_Q x psi0 = 1.5 x 0.7 = 1.05 in expression 6.10a. G 2 and
// Q1 4 kN/m on every span: 2 x 1.35 + 4 x 1.05 = 2.7 + 4.2 = 6.9 kN/m per span.
TEST(Read_all_load_cases, FactoredUniformSumPerSpan)
{
    Make_beam(2, 5.0f);
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.05f;
    load_factor_q2_610a = 1.05f;
    for (int row = 0; row < 2; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "2"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "4"});
    }
    load_uniform_factored_sum[3] = 99;

    Read_all_load_cases();

    EXPECT_NEAR(load_uniform_factored_sum[1], 6.9, 1e-6);
    EXPECT_NEAR(load_uniform_factored_sum[2], 6.9, 1e-6);
    EXPECT_EQ(load_uniform_factored_sum[3], 0.0f);
    EXPECT_TRUE(span_loaded[1]);
    EXPECT_TRUE(span_loaded[2]);
    EXPECT_FALSE(span_loaded[3]);
}

// A refused Q1 row: G is read, Q1's dialog is shown with the field marked, Q2 keeps its earlier lists and
// the flags of Q1 and later stay as they were.
TEST(Read_all_load_cases, RefusedRowShowsItsDialogAndStopsTheReading)
{
    Make_beam(2, 5.0f);
    n_load_q2_uniform = 3;
    no_load_q1 = true;
    no_loads = true;
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"1", "2", "2", "0", "7"});
    Type_row(Load_case::q2, Load_kind::uniform, 0, {"1", "3"});

    Read_all_load_cases();

    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(Dialog(Load_case::q1).window_visible());
    EXPECT_FALSE(Dialog(Load_case::q2).window_visible());
    EXPECT_EQ(Dialog(Load_case::q1).focused_control(), "TxtbN_t_0");
    EXPECT_EQ(n_load_g_uniform, 1);
    EXPECT_EQ(n_load_q1_trap, 1);
    EXPECT_EQ(n_load_q2_uniform, 3);
    EXPECT_TRUE(no_load_q1);
    EXPECT_TRUE(no_loads);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"b > lenght of span"});
}

TEST(Read_all_load_cases, CompleteReadingHidesTheVariableDialogsOnly)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});
    for (Load_case c : {Load_case::g, Load_case::q1, Load_case::q2})
        Dialog(c).show_window();

    Read_all_load_cases();

    EXPECT_TRUE(Dialog(Load_case::g).window_visible());
    EXPECT_FALSE(Dialog(Load_case::q1).window_visible());
    EXPECT_FALSE(Dialog(Load_case::q2).window_visible());
}

// The load diagrams are drawn only for a case with loads while every span length is valid.
TEST(Read_all_load_cases, MissingSpanLengthRebuildsListsButDrawsNoDiagram)
{
    Make_beam(2, 5.0f);
    span_input_error = true;
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});

    Read_all_load_cases();

    EXPECT_EQ(n_load_g_uniform, 1);
    const Recorded_picture& picture = Recorded_window(main_window_name).recorded_picture("Picegenlast");
    EXPECT_EQ(picture.clear_count, 1);
    // Still the twips of a picture box that no diagram gave its scale.
    EXPECT_EQ(picture.scale_mode(), Scale_mode::twips);
}

TEST(Read_all_load_cases, DrawnDiagramGetsItsUserScale)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"1", "2"});

    Read_all_load_cases();

    const Recorded_picture& picture = Recorded_window(main_window_name).recorded_picture("Picnyttelast");
    EXPECT_EQ(picture.scale_left(), 0.0f);
    EXPECT_EQ(picture.scale_top(), 100.0f);
    EXPECT_EQ(picture.scale_width(), 100.0f);
    EXPECT_EQ(picture.scale_height(), -100.0f);
}

struct Guard_case {
    bool support_error, span_input_error, no_loads, expected;
};

class Input_guard : public testing::TestWithParam<Guard_case> {};

TEST_P(Input_guard, AnyOfTheThreeFlagsStopsTheAnalysis)
{
    const Guard_case& c = GetParam();
    support_error = c.support_error;
    span_input_error = c.span_input_error;
    no_loads = c.no_loads;
    bool flag = !c.expected;

    EXPECT_EQ(Check_input_errors(flag), c.expected);
    EXPECT_EQ(flag, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Truth_table, Input_guard,
                         testing::Values(Guard_case{false, false, false, false}, Guard_case{true, false, false, true},
                                         Guard_case{false, true, false, true}, Guard_case{false, false, true, true},
                                         Guard_case{true, true, false, true}, Guard_case{true, false, true, true},
                                         Guard_case{false, true, true, true}, Guard_case{true, true, true, true}));
}
