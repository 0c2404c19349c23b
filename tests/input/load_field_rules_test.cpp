// The field rules of the load grids: span numbers, values and the emptying of a row.
#include <gtest/gtest.h>

#include "input/load_field_rules.h"
#include "load_dialog_fixture.h"

namespace {
// One row of the span table: the text typed into span field 0 of the G uniform grid, whether the
// rule accepts it, and the list element and field text expected afterwards.
struct Span_case {
    const char* typed;
    bool accepted;
    int16_t stored;     // element 1 of the span list afterwards
    const char* shown;  // the field's text afterwards
};

class Span_number_rule : public testing::TestWithParam<Span_case> {};

// Half to even: 2.5 lies between 2 and 3 and goes to the even 2; 3.5 goes to 4. 0.4 rounds to 0 and -1
// stays -1, both below span 1, so message 102 ("Number is  <= 0 ") is shown and the focus stays.
TEST_P(Span_number_rule, RoundsHalfToEvenAndRefusesBelowOne)
{
    const Span_case& c = GetParam();
    // Seeded with 9, a value no case expects, so every case shows whether the handler wrote
    // element 1; control row 0 maps to list element 1, and row r to element r + 1.
    load_g_uniform_span[1] = 9;
    Type_row(Load_case::g, Load_kind::uniform, 0, {c.typed});

    Load_span_field_lost_focus(Load_case::g, Load_kind::uniform, 0);

    Recorded_form& form = Dialog(Load_case::g);
    // Refused numbers are still written: "0.4" leaves 0 and "-1" leaves -1 in the list, and the
    // field shows that rounded text.
    EXPECT_EQ(load_g_uniform_span[1], c.stored);
    EXPECT_EQ(form.text("TxtfeltE_j_0"), c.shown);
    // load_input_error ends true exactly when the number is refused; a refusal paints the field
    // bright green and keeps the focus there, while an acceptance paints it white and shows no
    // message.
    EXPECT_EQ(load_input_error, !c.accepted);
    if (c.accepted) {
        EXPECT_EQ(form.back_color("TxtfeltE_j_0"), color_white);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
    } else {
        EXPECT_EQ(form.back_color("TxtfeltE_j_0"), color_bright_green);
        EXPECT_EQ(form.focused_control(), "TxtfeltE_j_0");
        // ASSERT rather than EXPECT: exactly one message must appear, with its two spaces kept,
        // under the title checked next.
        ASSERT_EQ(Shown_texts(), std::vector<std::string>{"Number is  <= 0 "});
        EXPECT_EQ(Last_title(), "Loadfactors ");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Span_number_rule,
                         testing::Values(Span_case{"2.5", true, 2, "2"}, Span_case{"3.5", true, 4, "4"},
                                         Span_case{"1", true, 1, "1"}, Span_case{"0.4", false, 0, "0"},
                                         Span_case{"-1", false, -1, "-1"}));

// A text that is no number leaves list element 3 (control row 2) at 2, keeps "abc" in the field
// and shows the mismatch message instead of the span message.
TEST(Span_number_rule_errors, TextThatIsNoNumberKeepsTextAndListAndWarns)
{
    load_q1_point_span[3] = 2;
    Type_row(Load_case::q1, Load_kind::point, 2, {"abc"});

    Load_span_field_lost_focus(Load_case::q1, Load_kind::point, 2);

    Recorded_form& form = Dialog(Load_case::q1);
    EXPECT_EQ(load_q1_point_span[3], 2);
    EXPECT_EQ(form.text("TxtfeltN_p_2"), "abc");
    EXPECT_EQ(form.back_color("TxtfeltN_p_2"), color_bright_green);
    EXPECT_EQ(form.focused_control(), "TxtfeltN_p_2");
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Input string mismatch "});
}

// 40000 lies beyond the 32767 an int16_t span list can hold: the list keeps 1 and the error flag
// is set, and the field keeps the focus, yet no message is shown.
TEST(Span_number_rule_errors, NumberBeyondSixteenBitsKeepsFocusWithoutMessage)
{
    load_g_moment_span[1] = 1;
    Type_row(Load_case::g, Load_kind::moment, 0, {"40000"});

    Load_span_field_lost_focus(Load_case::g, Load_kind::moment, 0);

    EXPECT_EQ(load_g_moment_span[1], 1);
    EXPECT_EQ(Dialog(Load_case::g).focused_control(), "TxtfeltE_m_0");
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

struct Value_case {
    const char* typed;
    bool accepted;
    float stored;
    const char* shown;
};

class Value_rule : public testing::TestWithParam<Value_case> {};

// A comma and a point are both decimal marks on every system; the value is shown with two decimals.
TEST_P(Value_rule, ReadsEitherDecimalMarkAndRefusesText)
{
    const Value_case& c = GetParam();
    // 7.0 is what the refused case expects, so it shows that a mismatch leaves the list element
    // untouched.
    load_q2_trap_x1[4] = 7.0f;
    // The typed text is the fourth entry, value column 2, stored in element 4 for control row 3.
    Type_row(Load_case::q2, Load_kind::trapezoid, 3, {"1", "", "", c.typed});

    Load_value_field_lost_focus(Load_case::q2, Load_kind::trapezoid, 2, 3);

    Recorded_form& form = Dialog(Load_case::q2);
    EXPECT_EQ(load_q2_trap_x1[4], c.stored);
    EXPECT_EQ(form.text("TxtaN_2_t_3"), c.shown);
    EXPECT_EQ(load_input_error, !c.accepted);
    if (c.accepted) {
        EXPECT_EQ(form.back_color("TxtaN_2_t_3"), color_white);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
    } else {
        EXPECT_EQ(form.back_color("TxtaN_2_t_3"), color_bright_green);
        EXPECT_EQ(form.focused_control(), "TxtaN_2_t_3");
        EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Input string mismatch "});
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Value_rule,
                         testing::Values(Value_case{"1,5", true, 1.5f, "1.50"}, Value_case{"1.5", true, 1.5f, "1.50"},
                                         Value_case{"-3", true, -3.0f, "-3.00"},
                                         Value_case{"abc", false, 7.0f, "abc"}));

TEST(Value_rule_norwegian, MismatchWarningInNorwegian)
{
    language_code = "Nor";
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "x1"});

    Load_value_field_lost_focus(Load_case::g, Load_kind::uniform, 0, 0);

    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Ikke akseptabel karakter "});
}

TEST(Value_rule_empty, EmptyFieldOnlyWhitensAndKeepsTheList)
{
    // Element 2 (control row 1) holds 4.0 and the field starts green, so the test sees that an
    // empty value neither writes the list nor keeps the refusal colour.
    load_g_point_p[2] = 4.0f;
    Dialog(Load_case::g).set_back_color("TxtpE_1", color_bright_green);
    Type_row(Load_case::g, Load_kind::point, 1, {"1", "", "2"});

    Load_value_field_lost_focus(Load_case::g, Load_kind::point, 0, 1);

    EXPECT_EQ(load_g_point_p[2], 4.0f);
    EXPECT_EQ(Dialog(Load_case::g).back_color("TxtpE_1"), color_white);
}

TEST(Row_clearing_rule, DeletedSpanTextEmptiesTheRowOnly)
{
    // Row 2 has an empty span text and filled values; row 3 is full, to show that the clearing
    // stops at the changed row.
    Type_row(Load_case::q1, Load_kind::trapezoid, 2, {"", "1", "2", "0", "3"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 3, {"1", "1", "2", "0", "3"});
    Dialog(Load_case::q1).set_back_color("TxtfeltN_t_2", color_bright_green);

    Load_span_field_changed(Load_case::q1, Load_kind::trapezoid, 2);

    Recorded_form& form = Dialog(Load_case::q1);
    for (const char* field : {"TxtQ1N_t_2", "TxtQ2N_t_2", "TxtaN_t_2", "TxtbN_t_2"})
        EXPECT_EQ(form.text(field), "") << field;
    EXPECT_EQ(form.back_color("TxtfeltN_t_2"), color_white);
    EXPECT_EQ(form.text("TxtbN_t_3"), "3");
}

TEST(Row_clearing_rule, BlanksCountAsEmptyButBusyHoldsTheRuleBack)
{
    Type_row(Load_case::g, Load_kind::point, 0, {"  ", "5", "2"});
    Type_row(Load_case::g, Load_kind::point, 1, {"", "5", "2"});
    // While busy is true the rule is held back: row 1's span is empty, yet its value "5" stays.
    busy = true;
    Load_span_field_changed(Load_case::g, Load_kind::point, 1);
    EXPECT_EQ(Dialog(Load_case::g).text("TxtpE_1"), "5");

    busy = false;
    // With busy cleared, row 0's span of two blanks counts as empty and both of its value fields
    // are cleared.
    Load_span_field_changed(Load_case::g, Load_kind::point, 0);
    EXPECT_EQ(Dialog(Load_case::g).text("TxtpE_0"), "");
    EXPECT_EQ(Dialog(Load_case::g).text("TxtcE_0"), "");
}
}
