// The commands of the load dialogs on screen (offscreen): OK and "Remove all loads", a refused field before
// a button, a close request, the openers of the main window, and a reading that fails in another dialog
// than the one whose OK started it (no deadlock: both dialogs take input).
#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>
#include <string>
#include <vector>

#include "input/load_case_reading.h"
#include "input/load_dialog_fixture.h"
#include "input/load_dialog_window_fixture.h"

namespace {
constexpr const char* outside_span = "c > lenght of span";  // message 168
constexpr const char* mismatch = "Input string mismatch ";

class LoadDialogCommands : public Load_dialog_window_fixture {
protected:
    static void click(Load_case load_case, const std::string& control_name)
    {
        Activate_by_user(*dialog(load_case).window());
        Click_through_window(control(dialog(load_case), control_name));
    }
    static void click_ok(Load_case load_case) { click(load_case, Load_dialog_of(load_case).ok_button); }

    // What a field holds after the user typed `text` into its window with the field focused: the text when
    // the window takes input, nothing when a modal window keeps it from input.
    static std::string typed_into(Qt_form& form, const std::string& field, const std::string& text)
    {
        form.set_text(field, "");
        form.set_focus(field);
        Type_into_window(*form.window(), text);
        return form.text(field);
    }
};
}

TEST_F(LoadDialogCommands, OkReadsTheChangedFieldHidesTheDialogAndRunsOnePass)
{
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "2"});
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        type_into(dialog(Load_case::g), "TxtpE_0", "12");
        click_ok(Load_case::g);
        EXPECT_FALSE(dialog(Load_case::g).window_visible());
    });
    EXPECT_TRUE(opener_returned);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(n_load_g_point, 1);
    EXPECT_FLOAT_EQ(load_g_point_p[1], 12.0f);
    EXPECT_EQ(dialog(Load_case::g).text("TxtpE_0"), "12.00");
}

TEST_F(LoadDialogCommands, OkWhileBusyHidesTheDialogWithoutAPass)
{
    busy = true;
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] { click_ok(Load_case::g); });
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Space on the focused "Remove all loads" of Q1 presses it: every Q1 field is empty, the dialog stays open,
// and the other two dialogs keep their rows.
TEST_F(LoadDialogCommands, RemoveAllLoadsEmptiesItsDialogOnlyAndKeepsItOpen)
{
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "5", "2"});
    const int passes = recalculation_pass_count;
    open_from_main("Cmdnyttelast", [&] {
        Qt_form& q1 = dialog(Load_case::q1);
        ASSERT_EQ(q1.text("TxtQN_j_0"), "4.00");
        q1.set_focus("cmd_n_last_clear");
        Key_into_window(*q1.window(), Qt::Key_Space);

        EXPECT_TRUE(q1.window_visible());
        EXPECT_FALSE(opener_returned);
        for (const Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::moment, Load_kind::point}) {
            const Load_grid& grid = Load_grid_of(Load_case::q1, kind);
            for (int row = 0; row < grid.rows; ++row) {
                EXPECT_EQ(q1.text(grid.span_field(row)), "") << grid.span_field(row);
                for (int col = 0; col < static_cast<int>(grid.value_columns.size()); ++col)
                    EXPECT_EQ(q1.text(grid.value_field(col, row)), "") << grid.value_field(col, row);
            }
        }
        EXPECT_EQ(n_load_q1_uniform, 0);
        EXPECT_EQ(dialog(Load_case::g).text("TxtfeltE_j_1"), "2");
        EXPECT_EQ(dialog(Load_case::g).text("TxtQE_j_1"), "2.00");
        EXPECT_EQ(dialog(Load_case::q2).text("TxtpN_2_0"), "5");
        EXPECT_EQ(recalculation_pass_count, passes);
        click_ok(Load_case::q1);
    });
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(no_load_q1);
}

// A text the P field refused, then a click on a button: the field's message once, the focus kept in the
// field, and the button's command does not run on that click (OK would have moved the point row up).
TEST_F(LoadDialogCommands, RefusedTextThenAButtonGivesOneMessageAndNoCommand)
{
    Type_row(Load_case::g, Load_kind::point, 1, {"1", "10", "2"});
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        Qt_form& g = dialog(Load_case::g);
        for (const char* button : {"Cmdok_e", "cmd_e_last_clear"}) {
            boxes.texts.clear();
            type_into(g, "TxtpE_1", "abc");
            click(Load_case::g, button);
            EXPECT_EQ(boxes.texts, std::vector<std::string>{mismatch}) << button;
            EXPECT_EQ(g.focused_control(), "TxtpE_1") << button;
            EXPECT_EQ(g.back_color("TxtpE_1"), color_bright_green) << button;
            EXPECT_TRUE(g.window_visible()) << button;
            EXPECT_EQ(g.text("TxtfeltE_p_1"), "1") << button;
            EXPECT_EQ(g.text("TxtfeltE_p_0"), "") << button;
            EXPECT_EQ(g.text("TxtfeltE_j_0"), "1") << button;
        }
        EXPECT_EQ(recalculation_pass_count, passes);
        // The refused text never reached the list.
        EXPECT_FLOAT_EQ(load_g_point_p[2], 0.0f);

        boxes.texts.clear();
        type_into(g, "TxtpE_1", "12");
        click_ok(Load_case::g);
        EXPECT_TRUE(boxes.texts.empty());
    });
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    // The row moved up by the compaction and read as the first point load.
    EXPECT_EQ(dialog(Load_case::g).text("TxtfeltE_p_0"), "1");
    EXPECT_EQ(n_load_g_point, 1);
    EXPECT_FLOAT_EQ(load_g_point_p[1], 12.0f);
}

// One action, one message: OK with the q of the first uniform row emptied refuses the row ("Span number
// given without loads") once, keeps the dialog with the q field marked and focused, and runs no pass; the
// results on screen, computed before the row was emptied, are no longer current. With q typed again, OK
// hides the dialog and runs one pass.
TEST_F(LoadDialogCommands, OkOfARefusedRowGivesOneMessage)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    ASSERT_TRUE(results_current);
    open_from_main("Cmdegenlast", [&] {
        Qt_form& g = dialog(Load_case::g);
        type_into(g, "TxtQE_j_0", "");
        Key_into_window(*g.window(), Qt::Key_Delete);
        ASSERT_EQ(g.text("TxtQE_j_0"), "");
        click_ok(Load_case::g);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{"Span number given without loads"});
        EXPECT_TRUE(g.window_visible());
        EXPECT_EQ(g.focused_control(), "TxtQE_j_0");
        EXPECT_EQ(g.back_color("TxtQE_j_0"), color_bright_green);
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_FALSE(results_current);

        boxes.texts.clear();
        type_into(g, "TxtQE_j_0", "3");
        click_ok(Load_case::g);
        EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    });
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);
    EXPECT_FLOAT_EQ(load_g_uniform_q[1], 3.0f);
}

// A close request that a window manager may still deliver does what OK does, and so does Escape: the
// dialog is hidden only once its loads were read, the field being edited first.
TEST_F(LoadDialogCommands, CloseRequestReadsTheLoadsAsOkDoes)
{
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "7"});
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        Qt_form& g = dialog(Load_case::g);
        g.window()->close();
        QCoreApplication::processEvents();
        // 7 m on a 5 m span.
        EXPECT_EQ(boxes.texts, std::vector<std::string>{outside_span});
        EXPECT_TRUE(g.window_visible());
        EXPECT_TRUE(Window_loaded("frm_B_egenlast"));
        EXPECT_EQ(g.focused_control(), "TxtcE_0");
        EXPECT_EQ(recalculation_pass_count, passes);

        type_into(g, "TxtcE_0", "3");
        Key_into_window(*g.window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    });
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
    EXPECT_TRUE(Window_loaded("frm_B_egenlast"));
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_FLOAT_EQ(load_g_point_x[1], 3.0f);
}

// Regression: the reading started by a dialog's OK fails in the Q2 dialog. Both dialogs must take input:
// the failing one to be corrected, the first one for its OK, which ends its opening. The Q1 dialog, which
// its own reading hides, is shown again by its OK and stays for its opener; a later complete reading (Q2's
// OK) hides it as it hides every Q1 and Q2 dialog, and its opener returns then.
struct No_deadlock_case {
    Opening_case opening;
    bool hidden_by_complete_reading;
};

void PrintTo(const No_deadlock_case& c, std::ostream* out)
{
    *out << c.opening.opener;
}

class LoadDialogNoDeadlock : public LoadDialogCommands, public testing::WithParamInterface<No_deadlock_case> {};

TEST_P(LoadDialogNoDeadlock, AReadingFailingInAnotherDialogLeavesBothUsable)
{
    const Load_case opened = GetParam().opening.load_case;
    const bool hidden_by_complete_reading = GetParam().hidden_by_complete_reading;
    Answered_message_boxes boxes;
    // The new project with a Q2 point load of 10 kN at 4.5 m on span 1, which then becomes 4 m long.
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "10", "4.5"});
    span_length[1] = 4.0f;
    Qt_form& q2 = dialog(Load_case::q2);

    // Read as a handler of the main window reads the loads.
    Read_all_load_cases();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{outside_span});
    EXPECT_TRUE(q2.window_visible());
    EXPECT_EQ(q2.focused_control(), "TxtcN_2_0");
    EXPECT_EQ(q2.back_color("TxtcN_2_0"), color_bright_green);
    EXPECT_EQ(typed_into(main(), "txtprosjekt", "B7"), "B7");

    const int passes = recalculation_pass_count;
    open_from_main(GetParam().opening.opener, [&] {
        Qt_form& first = dialog(opened);
        click_ok(opened);
        // The reading stopped at Q2 again, with one more message; the first dialog stays for its opener.
        EXPECT_EQ(boxes.texts, (std::vector<std::string>{outside_span, outside_span}));
        EXPECT_TRUE(first.window_visible());
        EXPECT_TRUE(q2.window_visible());
        EXPECT_EQ(q2.focused_control(), "TxtcN_2_0");
        EXPECT_EQ(typed_into(main(), "txtprosjekt", "C8"), "");

        type_into(q2, "TxtcN_2_0", "3.5");
        click_ok(Load_case::q2);
        EXPECT_FALSE(q2.window_visible());
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FLOAT_EQ(load_q2_point_x[1], 3.5f);
        EXPECT_FALSE(opener_returned);
        if (hidden_by_complete_reading) {
            EXPECT_FALSE(first.window_visible());
            return;
        }
        EXPECT_TRUE(first.window_visible());
        click_ok(opened);
        EXPECT_FALSE(first.window_visible());
    });
    EXPECT_TRUE(opener_returned);
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(recalculation_pass_count, passes + (hidden_by_complete_reading ? 1 : 2));
}

INSTANTIATE_TEST_SUITE_P(Openers, LoadDialogNoDeadlock,
                         testing::Values(No_deadlock_case{{Load_case::g, "Cmdegenlast", "g"}, false},
                                         No_deadlock_case{{Load_case::q1, "Cmdnyttelast", "q1"}, true}),
                         [](const testing::TestParamInfo<No_deadlock_case>& info) {
                             return info.param.opening.name;
                         });

// While a span length is missing or invalid no opener opens anything or says anything.
TEST_F(LoadDialogCommands, OpenersDoNothingWhileASpanLengthIsInvalid)
{
    span_input_error = true;
    const int passes = recalculation_pass_count;
    for (const char* opener : {"Cmdegenlast", "Picegenlast", "Cmdnyttelast", "Picnyttelast", "Cmdnyttelast_2"})
        Click_through_window(control(main(), opener));
    for (const Load_case c : {Load_case::g, Load_case::q1, Load_case::q2})
        EXPECT_FALSE(dialog(c).window_visible()) << Load_dialog_of(c).window_name;
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Each opener hides the dialog it names, leaves the third as it is, and shows its own dialog modal to the
// main window.
TEST_F(LoadDialogCommands, OpenersHideTheirOtherDialogAndShowTheirOwnModalToTheMainWindow)
{
    const struct {
        const char* opener;
        Load_case shown, hidden, kept;
    } openers[] = {
        {"Cmdegenlast", Load_case::g, Load_case::q1, Load_case::q2},
        {"Picegenlast", Load_case::g, Load_case::q1, Load_case::q2},
        {"Cmdnyttelast", Load_case::q1, Load_case::g, Load_case::q2},
        {"Picnyttelast", Load_case::q1, Load_case::g, Load_case::q2},
        {"Cmdnyttelast_2", Load_case::q2, Load_case::g, Load_case::q1},
    };
    const int passes = recalculation_pass_count;
    for (const auto& o : openers) {
        // The other two on screen, as a failed reading leaves a dialog.
        dialog(o.hidden).show_window();
        dialog(o.kept).show_window();
        Activate_by_user(*main().window());
        open_from_main(o.opener, [&] {
            EXPECT_TRUE(dialog(o.shown).window_visible()) << o.opener;
            EXPECT_EQ(dialog(o.shown).window()->windowModality(), Qt::WindowModal) << o.opener;
            EXPECT_FALSE(dialog(o.hidden).window_visible()) << o.opener;
            EXPECT_TRUE(dialog(o.kept).window_visible()) << o.opener;
            EXPECT_EQ(typed_into(main(), "txtprosjekt", "12"), "") << o.opener;
            click_ok(o.shown);
        });
        EXPECT_FALSE(dialog(o.shown).window_visible()) << o.opener;
        for (const Load_case c : {Load_case::g, Load_case::q1, Load_case::q2})
            dialog(c).hide_window();
    }
    EXPECT_EQ(recalculation_pass_count, passes + 5);
}

// Closing the main window ends the program, which closes the windows still on screen: a load dialog that a
// failed reading left open closes with it, without reading the loads again.
TEST_F(LoadDialogCommands, ADialogLeftOpenClosesWithTheProgramWithoutAReading)
{
    Answered_message_boxes boxes;
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "10", "7"});
    Read_all_load_cases();
    ASSERT_EQ(boxes.texts, std::vector<std::string>{outside_span});
    ASSERT_TRUE(dialog(Load_case::q2).window_visible());
    const int passes = recalculation_pass_count;

    // The program's event loop, which the main window's closing ends (or the test, after 10 s). The guard
    // ends with the test: firing during a later test, its exit would end every event loop that test runs.
    After_events([this] { main().window()->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_FALSE(Window_loaded(main_window_name));
    // The typed row changed what Save would write: the close box asks (answered No) before it ends.
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], "Save changes to New File?");
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_FALSE(dialog(Load_case::q2).window_visible());
}

// A hidden dialog that the reading of another dialog's OK shows takes the keys at once, with its marked
// field focused once the message is answered.
TEST_F(LoadDialogCommands, ADialogShownByAnotherDialogsOkTakesTheKeysAtOnce)
{
    Answered_message_boxes boxes;
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "10", "7"});
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        Qt_form& q2 = dialog(Load_case::q2);
        click_ok(Load_case::g);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{outside_span});
        EXPECT_EQ(boxes.active_while_up, std::vector<bool>{true});
        ASSERT_TRUE(q2.window_visible());
        EXPECT_EQ(QApplication::activeWindow(), q2.window());
        EXPECT_EQ(QApplication::focusWidget(), q2.widget("TxtcN_2_0"));

        // Typed where the keyboard is, over the selected text.
        Key_into_window(*QApplication::activeWindow(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*QApplication::activeWindow(), "3");
        Key_into_window(*QApplication::activeWindow(), Qt::Key_Return);
        EXPECT_FLOAT_EQ(load_q2_point_x[1], 3.0f);
        click_ok(Load_case::q2);
        EXPECT_FALSE(q2.window_visible());
        EXPECT_TRUE(dialog(Load_case::g).window_visible());
        click_ok(Load_case::g);
    });
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(recalculation_pass_count, passes + 2);
}
