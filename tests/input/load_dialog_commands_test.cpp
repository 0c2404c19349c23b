// The OK command of the load dialogs.
#include <gtest/gtest.h>

#include "input/load_dialog_commands.h"
#include "load_dialog_fixture.h"

namespace {
// The recalculation's first step writes the language frame's caption: the sign that a pass ran.
bool recalculated()
{
    return Main_form().text("Fra_language") == "Language";
}

class Load_dialog_ok_test : public testing::Test {
protected:
    void SetUp() override
    {
        Make_beam(2, 5.0f);
        Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2"});
        Type_row(Load_case::q1, Load_kind::uniform, 0, {"2", "4"});
    }
};

TEST_F(Load_dialog_ok_test, ValidRowsAreCompactedReadHiddenAndRecalculated)
{
    Type_row(Load_case::g, Load_kind::point, 3, {"2", "10", "2.5"});
    Dialog(Load_case::g).show_window();

    Load_dialog_ok(Load_case::g);

    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(Dialog(Load_case::g).window_visible());
    EXPECT_EQ(Dialog(Load_case::g).text("TxtfeltE_p_0"), "2");
    EXPECT_EQ(Dialog(Load_case::g).text("TxtfeltE_p_3"), "");
    EXPECT_EQ(n_load_g_point, 1);
    EXPECT_TRUE(recalculated());
}

// G valid and Q1 failing, OK in G: Q1's dialog is shown, G's stays, nothing is recalculated.
TEST_F(Load_dialog_ok_test, FailingOtherCaseKeepsBothDialogsAndSkipsTheRecalculation)
{
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"2", "3"});
    Dialog(Load_case::g).show_window();

    Load_dialog_ok(Load_case::g);

    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(Dialog(Load_case::g).window_visible());
    EXPECT_TRUE(Dialog(Load_case::q1).window_visible());
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Only one load for each span"});
    EXPECT_FALSE(recalculated());
}

// An overlap refused by one OK and then corrected passes the next OK, although the search left its flag.
TEST_F(Load_dialog_ok_test, CorrectedOverlapPassesTheNextOk)
{
    Type_row(Load_case::q2, Load_kind::trapezoid, 0, {"1", "1", "1", "0", "2"});
    Type_row(Load_case::q2, Load_kind::trapezoid, 1, {"1", "1", "1", "1", "3"});
    Load_dialog_ok(Load_case::q2);
    ASSERT_TRUE(load_input_error);
    ASSERT_TRUE(trapezoid_overlap);

    Type_row(Load_case::q2, Load_kind::trapezoid, 1, {"1", "1", "1", "2", "3"});
    Load_dialog_ok(Load_case::q2);

    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(Dialog(Load_case::q2).window_visible());
    EXPECT_EQ(n_load_q2_trap, 2);
    EXPECT_TRUE(recalculated());
}

TEST_F(Load_dialog_ok_test, WhileBusyItReadsAndHidesButDoesNotRecalculate)
{
    busy = true;
    Dialog(Load_case::q1).show_window();

    Load_dialog_ok(Load_case::q1);

    EXPECT_FALSE(Dialog(Load_case::q1).window_visible());
    EXPECT_EQ(n_load_q1_uniform, 1);
    EXPECT_FALSE(recalculated());
}

// "Remove all loads" holds the recalculation back in G; OK then reads G as a case without load.
TEST_F(Load_dialog_ok_test, OkAfterRemovingAllPermanentLoadsReadsGAsEmpty)
{
    load_input_error = true;
    Dialog(Load_case::g).set_text("TxtfeltE_j_0", "");
    Dialog(Load_case::g).set_text("TxtQE_j_0", "");

    Load_dialog_ok(Load_case::g);

    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(no_load_g);
    EXPECT_EQ(load_combination_type, 1);
    EXPECT_FALSE(Dialog(Load_case::g).window_visible());
}
}
