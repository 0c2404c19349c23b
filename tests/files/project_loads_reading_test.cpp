// Opening a project, its loads: the dialogs' rows and the load lists, the project without any load, the
// load-combination options, and a load on a span the beam does not have.
#include <gtest/gtest.h>

#include <string>

#include "analysis/message_catalogue.h"
#include "analysis/recalculation.h"
#include "files/project_file_fixture.h"
#include "input/load_dialog_fixture.h"
#include "platform/colors.h"

namespace {
class LoadsReading : public Project_file_fixture {};

// Nothing is emptied but the load lists and the self-weight, and the file is taken before the
// restart. The second run's example project then differs from the file, so reading has to clear
// rows, not just leave them empty.
TEST_F(LoadsReading, NoLoadAndNoSelfWeightLeaveTheDialogsEmptyAndStopThePass)
{
    Clear_load_lists();
    self_weight_on = false;
    const Project_record file = Saved_record();
    Restart_program();
    // The example project the second run starts with has a uniform G load on both spans.
    ASSERT_EQ(Dialog(Load_case::g).text("TxtfeltE_j_1"), "2");

    // Reading still succeeds on a project with no load. The empty project shows only in
    // load_input_error and no_loads.
    ASSERT_TRUE(Read_project(file));
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(no_loads);
    // All twelve grids (three cases by four kinds) must end with a count of zero and every span
    // field blank, so no row of the example project survives the read.
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            EXPECT_EQ(*grid.count, 0);
            for (int row = 0; row < grid.rows; ++row)
                EXPECT_EQ(Dialog(load_case).text(grid.span_field(row)), "") << grid.span_field(row);
        }
    // 0 is the unticked self-weight box.
    EXPECT_EQ(Main_form().value("Check_profilvekt"), 0);

    // Open's pass: message 500 alone, and the fields react to input again.
    Recalculate_all();
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, Find_message_eng(500)->text);
    // The readers leave busy set for the pass that follows. A pass that stops early must still
    // clear it.
    EXPECT_FALSE(busy);
}

// With every list empty, the self-weight alone counts as a load: neither flag is set and the box
// reads 1.
TEST_F(LoadsReading, SelfWeightAloneIsALoad)
{
    Clear_load_lists();
    self_weight_on = true;
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_TRUE(Read_project(file));
    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(no_loads);
    EXPECT_EQ(Main_form().value("Check_profilvekt"), 1);
}

// One case of the combination options: span count, whether Q1 has a load, the type written in the
// file, and the enabled and focus states expected after reading.
struct Combination_case {
    const char* label;
    int spans;
    bool q1_loaded;
    int16_t stored_type;
    const char* selected;  // the option set, or nullptr where the reading leaves the options as they are
    bool comb1_enabled, comb2_enabled, button_enabled;
    // True only in the one-span case, where focus leaves txtid for Opt_loadcomb1.
    bool comb1_focused;
};

// Lets gtest print the label in failure messages.
void PrintTo(const Combination_case& c, std::ostream* os)
{
    *os << c.label;
}

class CombinationOptions : public Project_file_fixture, public testing::WithParamInterface<Combination_case> {};

TEST_P(CombinationOptions, FollowTheQ1LoadsAndTheSpans)
{
    const Combination_case& c = GetParam();
    if (c.spans == 1)
        Set_beam({5.0f}, "R", "R");
    else
        Set_beam({5.0f, 5.0f}, "R", "R");
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    if (c.q1_loaded)
        Put_load(Load_case::q1, Load_kind::uniform, 1, {4.0f});
    // The type the file will store. Only the cases with a Q1 load check that it comes back.
    load_combination_type = c.stored_type;
    const Project_record file = Saved_record();
    Restart_program();
    Form& main = Main_form();
    // Focus is set before reading so that a move of focus by the reader can be seen.
    main.set_focus("txtid");

    ASSERT_TRUE(Read_project(file));
    // A nullptr case checks no option value, since the reading leaves the options as they are.
    if (c.selected) {
        EXPECT_EQ(main.value(c.selected), -1);
    }
    EXPECT_EQ(main.enabled("Opt_loadcomb1"), c.comb1_enabled);
    EXPECT_EQ(main.enabled("Opt_loadcomb2"), c.comb2_enabled);
    EXPECT_EQ(main.enabled("Cmd_loadcomb2"), c.button_enabled);
    EXPECT_EQ(main.focused_control() == "Opt_loadcomb1", c.comb1_focused) << main.focused_control();
    if (c.q1_loaded) {
        EXPECT_EQ(load_combination_type, c.stored_type);
    }
}

// Each case is named from its label, e.g. "two spans, Q1 loaded, type 2" becomes
// "two_spans__Q1_loaded__type_2".
INSTANTIATE_TEST_SUITE_P(
    Q1AndSpans, CombinationOptions,
    testing::Values(
        Combination_case{"two spans, Q1 loaded, type 2", 2, true, 2, "Opt_loadcomb2", true, true, true, false},
        Combination_case{"two spans, Q1 loaded, type 1", 2, true, 1, "Opt_loadcomb1", true, true, false, false},
        Combination_case{"one span, Q1 loaded", 1, true, 1, "Opt_loadcomb1", true, false, false, true},
        Combination_case{"two spans, no Q1 load", 2, false, 1, nullptr, false, false, false, false}),
    [](const auto& info) { return Test_name_of_label(info.param.label); });

// The point and moment rows of Q1 and Q2 sit on different spans, and Q2 has two moment rows. Each
// list must come back with its own spans.
TEST_F(LoadsReading, MomentLoadsKeepTheirOwnSpansBesideThePointLoads)
{
    Set_beam({5.0f, 5.0f, 5.0f}, "R", "R");
    // Option 2 on every span, as a new span count leaves it.
    for (int s = 1; s <= 3; ++s)
        ltb_k_option_top[s] = ltb_k_option_bot[s] = 2;
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    Put_load(Load_case::q1, Load_kind::point, 1, {6.0f, 2.0f});
    Put_load(Load_case::q1, Load_kind::moment, 2, {3.0f, 1.0f});
    Put_load(Load_case::q2, Load_kind::point, 3, {8.0f, 4.0f});
    Put_load(Load_case::q2, Load_kind::moment, 1, {-2.5f, 3.5f});
    Put_load(Load_case::q2, Load_kind::moment, 3, {1.5f, 1.25f});
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_TRUE(Read_project(file));
    ASSERT_FALSE(load_input_error);

    // The lists are 1-based, as Put_load stores each row at the incremented count.
    EXPECT_EQ(n_load_q1_point, 1);
    EXPECT_EQ(load_q1_point_span[1], 1);
    EXPECT_EQ(load_q1_point_x[1], 2.0f);
    EXPECT_EQ(n_load_q1_moment, 1);
    EXPECT_EQ(load_q1_moment_span[1], 2);
    EXPECT_EQ(n_load_q2_point, 1);
    EXPECT_EQ(load_q2_point_span[1], 3);
    EXPECT_EQ(load_q2_point_p[1], 8.0f);
    EXPECT_EQ(n_load_q2_moment, 2);
    EXPECT_EQ(load_q2_moment_span[1], 1);
    EXPECT_EQ(load_q2_moment_m[1], -2.5f);
    EXPECT_EQ(load_q2_moment_span[2], 3);
    EXPECT_EQ(load_q2_moment_x[2], 1.25f);
    // The dialog's rows are 0-based: row 1 is Q2's second moment row (span 3), and row 0 shows
    // -2.5 with two decimals.
    EXPECT_EQ(Dialog(Load_case::q2).text("TxtfeltN_2_m_1"), "3");
    EXPECT_EQ(Dialog(Load_case::q2).text("TxtmN_2_0"), "-2.50");
}

// The program can write such a row: a point load typed for span 3 is kept while the beam has two spans.
TEST_F(LoadsReading, ALoadOnASpanTheBeamDoesNotHaveIsReportedAsTheDialogReportsIt)
{
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    // Span 3 on a beam of two spans.
    Put_load(Load_case::g, Load_kind::point, 3, {10.0f, 2.0f});
    const Project_record file = Saved_record();
    Restart_program();

    // The read still returns true. The error is reported as the point-load dialog reports it.
    ASSERT_TRUE(Read_project(file));
    const Catalogue_message* span_beyond = Find_message_eng(163);
    ASSERT_NE(span_beyond, nullptr);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "Span nr. > number of spans");
    // The title keeps its trailing blanks exactly.
    EXPECT_EQ(Recorded_message_log().shown[0].title, "Point loads  ");
    EXPECT_TRUE(Dialog(Load_case::g).window_visible());
    EXPECT_EQ(Dialog(Load_case::g).back_color("TxtfeltE_p_0"), color_bright_green) << "the refused field is marked";
    EXPECT_EQ(Dialog(Load_case::g).text("TxtfeltE_p_0"), "3");
    EXPECT_TRUE(load_input_error);

    // Open's pass stops after its reread of the loads: the message once more, no analysis, busy cleared.
    Recalculate_all();
    // The last message is 163 again. The loop proves message 500 never appears, so this stop is
    // the span error's and not the empty project's.
    EXPECT_EQ(Recorded_message_log().shown.back().text, span_beyond->text);
    for (const auto& shown : Recorded_message_log().shown)
        EXPECT_NE(shown.text, Find_message_eng(500)->text);
    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
}
}
