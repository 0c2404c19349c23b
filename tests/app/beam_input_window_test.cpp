// The beam input of the real main window (offscreen), besides the span lengths: the number of spans, the
// end supports, the keys that walk the beam fields, the project name and identification, self-weight,
// design situation, the type of combinations and the window that explains them. Screenshots in the build
// folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "app/beam_input_window_fixture.h"
#include "app/beam_input_windows.h"
#include "input/load_case_reading.h"
#include "input/load_clearing.h"
#include "input/load_dialog_fixture.h"
#include "input/load_grids.h"

namespace {
constexpr const char* unstable = "Number of restraints are insufficient,the beam is unstable";

class BeamInputWindow : public Beam_input_window_fixture {
protected:
    // The row's span field, or "" when the row is empty.
    static std::string span_of(Load_case load_case, Load_kind kind, int row)
    {
        return Window(Load_dialog_of(load_case).window_name).text(Load_grid_of(load_case, kind).span_field(row));
    }
};
}

// From two to four spans: spans 3 and 4 get 3 m, every support is simple again, and one pass runs.
TEST_F(BeamInputWindow, FourSpansAddThreeMetreSpansWithSimpleSupportsAndRunOnePass)
{
    start_support_code = "I";
    node_support_code[1] = "I";
    const int passes = recalculation_pass_count;

    click("Optfelt_3");

    EXPECT_EQ(span_count, 4);
    for (const char* box : {"Txtfelt_2", "Txtfelt_3"}) {
        EXPECT_EQ(main().text(box), "3.000") << box;
        EXPECT_TRUE(main().visible(box)) << box;
    }
    EXPECT_EQ(main().text("Txtfelt_1"), "5.000");
    EXPECT_FALSE(main().visible("Txtfelt_4"));
    EXPECT_FLOAT_EQ(span_length[3], 3.0f);
    EXPECT_FLOAT_EQ(span_length[4], 3.0f);
    EXPECT_EQ(start_support_code, "R");
    EXPECT_EQ(end_support_code, "R");
    for (int node = 1; node <= 5; ++node)
        EXPECT_EQ(node_support_code[node], "R") << node;
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);
    // The point sets follow the new spans.
    EXPECT_EQ(n_table_points[4], 11);
    EXPECT_FLOAT_EQ(table_point_x[4][2], 3.0f);
    screenshot("zolm-ec3-four-spans.png");
}

// A fixed start: the G and Q1 moments 5 mm from it are removed (their rows emptied), a Q2 one stays for its
// reader. Where the fixed end holds it (at x 0) the reader refuses it once (message 196) and no pass runs;
// 5 mm from it the moment loads the beam and one pass runs.
struct Fixed_start_case {
    const char* label;
    const char* q2_x;
    bool q2_refused;
};
void PrintTo(const Fixed_start_case& c, std::ostream* os)
{
    *os << c.label;
}
class BeamInputFixedStart : public BeamInputWindow, public testing::WithParamInterface<Fixed_start_case> {};

TEST_P(BeamInputFixedStart, RemovesTheGAndQ1MomentsAtTheStartAndKeepsQ2)
{
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "10", "0.005"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", "20", "0.005"});
    Type_row(Load_case::q2, Load_kind::moment, 0, {"1", "30", GetParam().q2_x});
    Read_all_load_cases();
    ASSERT_FALSE(load_input_error);
    ASSERT_EQ(n_load_g_moment, 1);
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;

    click("Cmd_start");
    EXPECT_TRUE(main().visible("lst_opplegg_start"));
    EXPECT_FALSE(main().visible("lst_opplegg_end"));
    pick_row("lst_opplegg_start", 2);

    EXPECT_EQ(start_support_code, "I");
    EXPECT_FALSE(main().visible("lst_opplegg_start"));
    EXPECT_EQ(span_of(Load_case::g, Load_kind::moment, 0), "");
    EXPECT_EQ(span_of(Load_case::q1, Load_kind::moment, 0), "");
    EXPECT_EQ(span_of(Load_case::q2, Load_kind::moment, 0), "1");
    EXPECT_EQ(n_load_g_moment, 0);
    EXPECT_EQ(n_load_q1_moment, 0);
    // The removal is told first, then what the reading of the loads makes of Q2.
    const std::string removed = "The new end support carries these loads, which have been removed:\n"
                                "10 kNm moment of G at x = 0.005 m of span 1\n"
                                "20 kNm moment of Q1 at x = 0.005 m of span 1";
    if (GetParam().q2_refused) {
        EXPECT_EQ(boxes.texts, (std::vector<std::string>{removed, "Moment defined on a fixed support"}));
        EXPECT_EQ(recalculation_pass_count, passes);
    } else {
        EXPECT_EQ(boxes.texts, std::vector<std::string>{removed});
        EXPECT_EQ(n_load_q2_moment, 1);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_TRUE(results_current);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamInputFixedStart,
                         testing::Values(Fixed_start_case{"q2_near_the_end", "0.005", false},
                                         Fixed_start_case{"q2_on_the_end", "0", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A cantilever start (free) with 12 kN of G at x = 0 of span 1. The start made simple: the load stands on the
// support, its row goes, and one information message names it, before the one pass. Made free again:
// nothing more goes, nothing is said, one pass.
struct Cantilever_case {
    const char* code;
    const char* removed;
    const char* title;
};
void PrintTo(const Cantilever_case& c, std::ostream* os)
{
    *os << c.code;
}
class BeamInputCantileverStart : public BeamInputWindow, public testing::WithParamInterface<Cantilever_case> {};

TEST_P(BeamInputCantileverStart, ASimpleStartRemovesThePointLoadOnItAndSaysSo)
{
    language_code = GetParam().code;
    click("Cmd_start");
    pick_row("lst_opplegg_start", 0);
    ASSERT_EQ(start_support_code, "F");
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "12", "0"});
    Read_all_load_cases();
    ASSERT_FALSE(load_input_error);
    ASSERT_EQ(n_load_g_point, 1);
    Answered_message_boxes boxes;
    int passes = recalculation_pass_count;

    click("Cmd_start");
    pick_row("lst_opplegg_start", 1);

    EXPECT_EQ(start_support_code, "R");
    EXPECT_EQ(span_of(Load_case::g, Load_kind::point, 0), "");
    EXPECT_EQ(n_load_g_point, 0);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{GetParam().removed});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{GetParam().title});
    EXPECT_EQ(boxes.icons, std::vector<Msg_icon>{Msg_icon::information});
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);

    boxes.texts.clear();
    passes = recalculation_pass_count;
    click("Cmd_start");
    pick_row("lst_opplegg_start", 0);

    EXPECT_EQ(start_support_code, "F");
    EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BeamInputCantileverStart,
    testing::Values(Cantilever_case{"Eng",
                                    "The new end support carries these loads, which have been removed:\n"
                                    "12 kN point load of G at x = 0 m of span 1",
                                    "End support"},
                    Cantilever_case{"Nor",
                                    "Det nye endeopplegget bærer disse lastene, som er fjernet:\n"
                                    "punktlast 12 kN av G ved x = 0 m i felt 1",
                                    "Endeopplegg"}),
    [](const auto& info) { return std::string(info.param.code); });

// One span free at both ends: each choice that leaves the beam unstable says so and runs no pass.
TEST_F(BeamInputWindow, OneSpanFreeAtBothEndsIsRefusedWithoutAPass)
{
    click("Optfelt_0");
    ASSERT_EQ(span_count, 1);
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;

    click("Cmd_start");
    pick_row("lst_opplegg_start", 0);
    click("Cmd_end");
    EXPECT_TRUE(main().visible("lst_opplegg_end"));
    EXPECT_FALSE(main().visible("lst_opplegg_start"));
    pick_row("lst_opplegg_end", 0);

    // Free - simple already holds the beam by one freedom only.
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{unstable, unstable}));
    EXPECT_EQ(boxes.titles, (std::vector<std::string>{"Support conditions", "Support conditions"}));
    EXPECT_EQ(start_support_code, "F");
    EXPECT_EQ(end_support_code, "F");
    EXPECT_TRUE(support_error);
    EXPECT_EQ(recalculation_pass_count, passes);
}

// With three spans Enter walks the project name, the identification, the option of the current count, the
// three span boxes and on to the beam sketch; Tab in the last box goes on to the start support's button,
// the next stop of the window. Nothing is read on the way, so no pass runs.
TEST_F(BeamInputWindow, EnterWalksTheBeamFieldsToTheSketch)
{
    click("Optfelt_2");
    ASSERT_EQ(span_count, 3);
    const int passes = recalculation_pass_count;
    main().set_focus("txtprosjekt");

    for (const char* next : {"txtid", "Optfelt_2", "Txtfelt_0", "Txtfelt_1", "Txtfelt_2", "Picfelt"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(main().focused_control(), next);
    }
    click("Txtfelt_2");
    press(Qt::Key_Tab);
    EXPECT_EQ(main().focused_control(), "Cmd_start");
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(span_count, 3);
}

// Enter on option "5", given the focus, goes round to option "1"; the count stays.
TEST_F(BeamInputWindow, EnterOnOptionFiveGoesToOptionOne)
{
    click("Optfelt_2");
    const int passes = recalculation_pass_count;
    main().set_focus("Optfelt_4");
    press(Qt::Key_Return);
    EXPECT_EQ(main().focused_control(), "Optfelt_0");
    EXPECT_EQ(span_count, 3);
    EXPECT_EQ(recalculation_pass_count, passes);
}

// A digit typed on a span-count option goes into the first span box, which takes the focus, and leaving
// the box reads it. The count stays three.
class BeamInputDigitOnOption : public BeamInputWindow, public testing::WithParamInterface<int> {};

TEST_P(BeamInputDigitOnOption, GoesIntoTheFirstSpanBox)
{
    const std::string option = Control_name("Optfelt", GetParam());
    click("Optfelt_2");
    const int passes = recalculation_pass_count;
    main().set_focus(option);

    type("7");
    EXPECT_EQ(main().focused_control(), "Txtfelt_0");
    EXPECT_EQ(main().text("Txtfelt_0"), "7");
    press(Qt::Key_Tab);

    EXPECT_EQ(main().text("Txtfelt_0"), "7.000");
    EXPECT_FLOAT_EQ(span_length[1], 7.0f);
    EXPECT_EQ(span_count, 3);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

INSTANTIATE_TEST_SUITE_P(Options, BeamInputDigitOnOption, testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "option_" + std::to_string(info.param + 1); });

// With one span the option "1" is the chosen one: the user types 7 and 5 there, and the 5 follows the 7 in
// the box, as in a box typed into.
TEST_F(BeamInputWindow, DigitsTypedOnTheChosenOptionMakeTheFirstLength)
{
    click("Optfelt_0");
    ASSERT_EQ(span_count, 1);
    main().set_focus("Optfelt_0");
    type("75");
    EXPECT_EQ(main().text("Txtfelt_0"), "75");
    press(Qt::Key_Tab);
    EXPECT_FLOAT_EQ(span_length[1], 75.0f);
    EXPECT_EQ(main().focused_control(), "Cmd_start");
}

// The project name and the identification are stored in 60 characters (characters, not bytes) when left;
// the boxes take no more than those 60, so they show what is stored, and no pass runs.
TEST_F(BeamInputWindow, ProjectNameAndIdentificationAreStoredInSixtyCharacters)
{
    const int passes = recalculation_pass_count;
    // 70 characters in 71 bytes; the 60th character is the "ø" of "østre".
    const std::string first_59 = "Warehouse extension, grid line C between axes 4 and 7, the ";
    ASSERT_EQ(first_59.size(), 59u);
    const std::string name = first_59 + "østre bay 3";
    type_into("txtprosjekt", name);
    press(Qt::Key_Return);
    EXPECT_EQ(main().focused_control(), "txtid");
    EXPECT_EQ(project_name, first_59 + "ø");
    EXPECT_EQ(main().text("txtprosjekt"), project_name);
    EXPECT_EQ(main().back_color("txtprosjekt"), color_white);

    type_into("txtid", "");
    press(Qt::Key_Return);
    EXPECT_EQ(identification, std::string(60, ' '));
    EXPECT_EQ(main().focused_control(), "Optfelt_1");
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Typed into the project name, the box takes only what the file keeps, without a word: "e" and a combining
// acute make the one "é" of Windows-1252; an emoji or a CJK character composed by an input method enters
// nothing; a box of 60 characters takes no 61st, also with the cursor at its start. What is stored when it
// is left is what it shows, and no pass runs.
TEST_F(BeamInputWindow, TypedNameKeepsOnlyWhatTheFileKeeps)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    const auto composed_by_input_method = [](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };

    type_into("txtprosjekt", "Cafe");
    // A key that gives a combining acute, as a keyboard layout with one does.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(QChar(0x0301)),
                        Qt::NoModifier);
    EXPECT_EQ(main().text("txtprosjekt"), "Caf\u00e9");
    composed_by_input_method(QString::fromUtf8("\U0001F600"));
    composed_by_input_method(QString::fromUtf8("\u6771\u4eac"));
    EXPECT_EQ(main().text("txtprosjekt"), "Caf\u00e9");

    type(std::string(56, 'x'));
    const std::string full = "Caf\u00e9" + std::string(56, 'x');
    EXPECT_EQ(main().text("txtprosjekt"), full);
    press(Qt::Key_Home);
    type("Z");
    EXPECT_EQ(main().text("txtprosjekt"), full);

    press(Qt::Key_Tab);
    EXPECT_EQ(project_name, full);
    EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Type 2 enables the explanation button, type 1 leaves it enabled, and it then explains type 1; one pass
// each.
TEST_F(BeamInputWindow, CombinationTypeTwoThenOneKeepsTheExplanationButton)
{
    const int passes = recalculation_pass_count;
    click("Opt_loadcomb2");
    EXPECT_EQ(load_combination_type, 2);
    EXPECT_TRUE(main().enabled("Cmd_loadcomb2"));
    click("Opt_loadcomb1");
    EXPECT_EQ(load_combination_type, 1);
    EXPECT_TRUE(main().enabled("Cmd_loadcomb2"));
    EXPECT_EQ(recalculation_pass_count, passes + 2);

    click("Cmd_loadcomb2");
    EXPECT_EQ(Recorded_window("frm_B_comb1").shows, std::vector<Show_kind>{Show_kind::modal});
    EXPECT_FALSE(Window_loaded("frm_B_comb2"));
}

// Expression 6.10b is chosen with one pass; while the program is busy the click changes nothing.
TEST_F(BeamInputWindow, DesignSituationIsIgnoredWhileBusy)
{
    const int passes = recalculation_pass_count;
    busy = true;
    click("Opt_610b");
    EXPECT_EQ(design_situation, "610a");
    EXPECT_EQ(recalculation_pass_count, passes);

    busy = false;
    click("Opt_610a");
    click("Opt_610b");
    EXPECT_EQ(design_situation, "610b");
    EXPECT_EQ(main().text("Fraresult"), "Results  (6.10b)");
    EXPECT_EQ(recalculation_pass_count, passes + 2);
}

// Self-weight with the G dialog empty and Q1 loaded: the permanent case counts as loaded, and one pass.
TEST_F(BeamInputWindow, SelfWeightMakesAnEmptyPermanentCaseLoaded)
{
    Clear_loads_g();
    Read_all_load_cases();
    ASSERT_TRUE(no_load_g);
    ASSERT_FALSE(no_load_q1);
    const int passes = recalculation_pass_count;

    click("Check_profilvekt");

    EXPECT_EQ(main().value("Check_profilvekt"), 1);
    EXPECT_TRUE(self_weight_on);
    EXPECT_FALSE(no_load_g);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);
}

// The dominant-load window opens modally and closes with its close box; its OK does nothing.
TEST_F(BeamInputWindow, DominantLoadWindowClosesWithItsCloseBox)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        Qt_form& window = Screen_form(dominant_load_window_name);
        EXPECT_TRUE(window.window_visible());
        Click_through_window(*window.widget("Cmd_ok"));
        EXPECT_TRUE(window.window_visible());
        const QString path = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-dominant-load.png";
        EXPECT_TRUE(window.window()->grab().save(path));
        window.window()->close();
        checked = true;
    });
    qobject_cast<QAbstractButton*>(&control("cmd_dom_last"))->click();

    EXPECT_TRUE(checked);
    EXPECT_FALSE(Window_loaded(dominant_load_window_name));
}
