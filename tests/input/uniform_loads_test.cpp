// The uniform-load readers: the check order of each case, the fields they mark and whiten, and rows whose
// texts a field already rejected.
#include <gtest/gtest.h>

#include "input/uniform_loads.h"
#include "load_dialog_fixture.h"

namespace {
void read_uniform(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: Read_uniform_loads_g(); break;
    case Load_case::q1: Read_uniform_loads_q1(); break;
    case Load_case::q2: Read_uniform_loads_q2(); break;
    }
}

// Every field of the grid starts green, so a test sees which ones a reader whitened.
void paint_grid_green(Load_case load_case)
{
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::uniform);
    for (int row = 0; row < grid.rows; ++row) {
        Dialog(load_case).set_back_color(grid.span_field(row), color_bright_green);
        Dialog(load_case).set_back_color(grid.value_field(0, row), color_bright_green);
    }
}

struct Uniform_case {
    const char* label;
    Load_case load_case;
    std::vector<std::vector<std::string>> rows;  // {span, q} per row from row 0
    std::string message;
    std::string title;
    int marked_row;     // the row whose field is marked
    bool marks_q;       // the q field, else the span field
    std::vector<std::pair<int, bool>> tested;  // fields a passed check tested: (row, q field?)
};

class Uniform_checks : public testing::TestWithParam<Uniform_case> {};

TEST_P(Uniform_checks, FirstFailingCheckMarksItsFieldAndShowsItsMessage)
{
    const Uniform_case& c = GetParam();
    Make_beam(3, 5.0f);
    for (size_t row = 0; row < c.rows.size(); ++row)
        Type_row(c.load_case, Load_kind::uniform, static_cast<int>(row), c.rows[row]);
    paint_grid_green(c.load_case);

    read_uniform(c.load_case);

    const Load_grid& grid = Load_grid_of(c.load_case, Load_kind::uniform);
    Recorded_form& form = Dialog(c.load_case);
    const std::string marked = c.marks_q ? grid.value_field(0, c.marked_row) : grid.span_field(c.marked_row);
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(form.window_visible());
    EXPECT_EQ(form.focused_control(), marked);
    EXPECT_EQ(form.back_color(marked), color_bright_green);
    ASSERT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Last_title(), c.title);
    // Q1 and Q2 whiten each field a passed check tested; G leaves the colours as they were.
    const Bgr_color passed_colour = c.load_case == Load_case::g ? color_bright_green : color_white;
    for (const auto& [row, q] : c.tested) {
        const std::string field = q ? grid.value_field(0, row) : grid.span_field(row);
        EXPECT_EQ(form.back_color(field), passed_colour) << field;
    }
}

using R = std::vector<std::vector<std::string>>;
const std::string span_count_text = "Span number > number of spans";
const std::string same_span_text = "Only one load for each span";
const std::string gap_text = "Lines of loads have to filled in continuously";
const std::string no_load_text = "Span number given without loads";

// Three spans. A: span 4 > 3 (116). B: two rows on span 2 (114). C: row 2 below the empty row 1 (112),
// marking row 1's span field. D: no q (120). The "order" rows fail two checks at once: span 4 with q 0
// fails A and D, A comes first everywhere; a repeated span with q 0 fails B and D: G checks B first,
// Q1 and Q2 check D first.
INSTANTIATE_TEST_SUITE_P(
    Table, Uniform_checks,
    testing::Values(
        Uniform_case{"G_A", Load_case::g, R{{"4", "2"}}, span_count_text, "Uniform loads  ", 0, false, {}},
        Uniform_case{"G_B", Load_case::g, R{{"2", "2"}, {"2", "3"}}, same_span_text, "Uniform loads", 1, false,
                     {{0, false}, {0, true}}},
        Uniform_case{"G_C", Load_case::g, R{{"1", "2"}, {""}, {"3", "4"}}, gap_text, "Uniform loads", 1, false,
                     {{0, false}, {0, true}, {2, false}}},
        Uniform_case{"G_D", Load_case::g, R{{"2", ""}}, no_load_text, "Uniform loads", 0, true, {}},
        Uniform_case{"G_A_before_D", Load_case::g, R{{"4", "0"}}, span_count_text, "Uniform loads  ", 0, false, {}},
        Uniform_case{"G_B_before_D", Load_case::g, R{{"2", "2"}, {"2", "0"}}, same_span_text, "Uniform loads", 1,
                     false, {{0, true}}},
        Uniform_case{"Q1_A", Load_case::q1, R{{"4", "2"}}, span_count_text, "Uniform loads  ", 0, false, {}},
        Uniform_case{"Q1_D", Load_case::q1, R{{"2", "0.00005"}}, no_load_text, "Uniform loads", 0, true,
                     {{0, false}}},
        Uniform_case{"Q1_B", Load_case::q1, R{{"2", "2"}, {"2", "3"}}, same_span_text, "Uniform loads", 1, false,
                     {{0, false}, {0, true}, {1, true}}},
        Uniform_case{"Q1_C", Load_case::q1, R{{"1", "2"}, {""}, {"3", "4"}}, gap_text, "Uniform loads", 1, false,
                     {{0, false}, {0, true}, {2, false}, {2, true}}},
        Uniform_case{"Q1_A_before_D", Load_case::q1, R{{"4", "0"}}, span_count_text, "Uniform loads  ", 0, false,
                     {}},
        Uniform_case{"Q1_D_before_B", Load_case::q1, R{{"2", "2"}, {"2", "0"}}, no_load_text, "Uniform loads", 1,
                     true, {{0, false}, {0, true}, {1, false}}},
        Uniform_case{"Q2_A", Load_case::q2, R{{"4", "2"}}, span_count_text, "Uniform loads  ", 0, false, {}},
        Uniform_case{"Q2_D", Load_case::q2, R{{"1", "3"}, {"3", ""}}, no_load_text, "Uniform loads", 1, true,
                     {{0, false}, {0, true}, {1, false}}},
        Uniform_case{"Q2_B", Load_case::q2, R{{"3", "2"}, {"1", "1"}, {"3", "-3"}}, same_span_text,
                     "Uniform loads", 2, false, {{1, false}, {1, true}, {2, true}}},
        Uniform_case{"Q2_C", Load_case::q2, R{{"1", "2"}, {""}, {"3", "4"}}, gap_text, "Uniform loads", 1, false,
                     {{2, false}, {2, true}}},
        Uniform_case{"Q2_D_before_B", Load_case::q2, R{{"2", "2"}, {"2", "0"}}, no_load_text, "Uniform loads", 1,
                     true, {{1, false}}}),
    [](const testing::TestParamInfo<Uniform_case>& info) { return std::string(info.param.label); });

// A filled row below the empty row 1 that also fails another check: which message comes shows the order of
// the checks within a row. G checks A, B, C, D; Q1 and Q2 check A, D, B, C. Row 2 repeats span 1 (B), lies
// beyond the three spans (A) or carries no load (D).
INSTANTIATE_TEST_SUITE_P(
    RowBelowAGap, Uniform_checks,
    testing::Values(
        Uniform_case{"G_A_before_C", Load_case::g, R{{"1", "2"}, {""}, {"4", "1"}}, span_count_text,
                     "Uniform loads  ", 2, false, {{0, false}, {0, true}}},
        Uniform_case{"G_B_before_C", Load_case::g, R{{"1", "2"}, {""}, {"1", "3"}}, same_span_text, "Uniform loads",
                     2, false, {{0, false}, {0, true}, {2, true}}},
        Uniform_case{"G_C_before_D", Load_case::g, R{{"1", "2"}, {""}, {"3", "0"}}, gap_text, "Uniform loads", 1,
                     false, {{0, false}, {0, true}, {2, false}, {2, true}}},
        Uniform_case{"Q1_A_before_C", Load_case::q1, R{{"1", "2"}, {""}, {"4", "1"}}, span_count_text,
                     "Uniform loads  ", 2, false, {{0, false}, {0, true}}},
        Uniform_case{"Q1_B_before_C", Load_case::q1, R{{"1", "2"}, {""}, {"1", "3"}}, same_span_text,
                     "Uniform loads", 2, false, {{0, false}, {0, true}, {2, true}}},
        Uniform_case{"Q1_D_before_C", Load_case::q1, R{{"1", "2"}, {""}, {"3", "0"}}, no_load_text, "Uniform loads",
                     2, true, {{0, false}, {0, true}, {2, false}}},
        Uniform_case{"Q2_D_before_C", Load_case::q2, R{{"1", "2"}, {""}, {"3", "0"}}, no_load_text, "Uniform loads",
                     2, true, {{0, false}, {0, true}, {2, false}}},
        Uniform_case{"Q2_B_before_C", Load_case::q2, R{{"1", "2"}, {""}, {"1", "3"}}, same_span_text,
                     "Uniform loads", 2, false, {{0, false}, {0, true}, {2, true}}}),
    [](const testing::TestParamInfo<Uniform_case>& info) { return std::string(info.param.label); });

// Norwegian texts come from the Norwegian catalogue.
TEST(Uniform_checks_norwegian, SpanCountMessageInNorwegian)
{
    language_code = "Nor";
    Make_beam(2, 4.0f);
    Type_row(Load_case::g, Load_kind::uniform, 0, {"3", "1"});

    Read_uniform_loads_g();

    EXPECT_EQ(Shown_texts(), std::vector<std::string>{"Felt nr. > antall felt"});
    EXPECT_EQ(Last_title(), "Jevnt fordelte laster  ");
}

// A gap marks the empty row but leaves the filled row below it as typed: nothing the user entered is lost.
TEST(Uniform_gap, MarksTheEmptyRowAndKeepsTheFilledRow)
{
    Make_beam(3, 5.0f);
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "2.00"});
    Type_row(Load_case::g, Load_kind::uniform, 2, {"3", "4.00"});

    Read_uniform_loads_g();

    Recorded_form& form = Dialog(Load_case::g);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{gap_text});
    EXPECT_EQ(form.focused_control(), "TxtfeltE_j_1");
    EXPECT_EQ(form.back_color("TxtfeltE_j_1"), color_bright_green);
    EXPECT_EQ(form.text("TxtfeltE_j_2"), "3");
    EXPECT_EQ(form.text("TxtQE_j_2"), "4.00");
    EXPECT_TRUE(load_input_error);
}

TEST(Uniform_reading, RowsAreNumberedFromTheTopAndEmptyRowsLoseTheirValues)
{
    Make_beam(3, 5.0f);
    load_factor_g_610a = 1.35f;
    Type_row(Load_case::g, Load_kind::uniform, 0, {"3", "-3"});
    Type_row(Load_case::g, Load_kind::uniform, 1, {"1", "2.5"});
    Type_row(Load_case::g, Load_kind::uniform, 3, {"", "9"});

    Read_uniform_loads_g();

    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    ASSERT_EQ(n_load_g_uniform, 2);
    EXPECT_EQ(load_g_uniform_span[1], 3);
    EXPECT_EQ(load_g_uniform_q[1], -3.0f);
    EXPECT_EQ(load_g_uniform_span[2], 1);
    EXPECT_EQ(load_g_uniform_q[2], 2.5f);
    EXPECT_EQ(Dialog(Load_case::g).text("TxtQE_j_3"), "");
    EXPECT_TRUE(span_loaded[1]);
    EXPECT_FALSE(span_loaded[2]);
    EXPECT_TRUE(span_loaded[3]);
    // 1.35 x 2.5 = 3.375 and 1.35 x (-3) = -4.05 (upward loads count with their sign).
    EXPECT_FLOAT_EQ(load_uniform_factored_sum[1], 3.375f);
    EXPECT_FLOAT_EQ(load_uniform_factored_sum[3], -4.05f);
}

struct Rejected_text_case {
    const char* label;
    std::vector<std::string> row;
    std::string message;
    bool marks_q;
};

class Uniform_rejected_text : public testing::TestWithParam<Rejected_text_case> {};

// A text its field rejected (a span below 1, no number, a span beyond 16 bits) is refused by the reader
// too, before any per-span table is touched.
TEST_P(Uniform_rejected_text, RefusedWithTheFieldsMessage)
{
    const Rejected_text_case& c = GetParam();
    Make_beam(2, 5.0f);
    load_factor_q1_610a = 1.5f;
    Type_row(Load_case::q1, Load_kind::uniform, 0, c.row);

    Read_uniform_loads_q1();

    const std::string marked = c.marks_q ? "TxtQN_j_0" : "TxtfeltN_j_0";
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Dialog(Load_case::q1).focused_control(), marked);
    EXPECT_EQ(Dialog(Load_case::q1).back_color(marked), color_bright_green);
    for (int s = 0; s <= max_spans; ++s) {
        EXPECT_FALSE(span_loaded[s]) << s;
        EXPECT_EQ(load_uniform_factored_sum[s], 0.0f) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Uniform_rejected_text,
    testing::Values(Rejected_text_case{"zero", {"0", "2"}, "Number is  <= 0 ", false},
                    Rejected_text_case{"negative", {"-1", "2"}, "Number is  <= 0 ", false},
                    Rejected_text_case{"rounds_to_zero", {"0.4", "2"}, "Number is  <= 0 ", false},
                    Rejected_text_case{"span_text", {"abc", "2"}, "Number is  <= 0 ", false},
                    Rejected_text_case{"blanks", {"  ", "2"}, "Number is  <= 0 ", false},
                    Rejected_text_case{"beyond_16_bits", {"40000", "2"}, span_count_text, false},
                    Rejected_text_case{"q_text", {"1", "2kN"}, "Input string mismatch ", true}),
    [](const testing::TestParamInfo<Rejected_text_case>& info) { return std::string(info.param.label); });

// Each reading starts again: the first load clears a duplicate flag an earlier reading left.
TEST(Uniform_duplicate_flag, FirstLoadOfAReadingClearsIt)
{
    Make_beam(2, 5.0f);
    uniform_duplicate = true;
    Type_row(Load_case::q2, Load_kind::uniform, 0, {"1", "2"});
    Type_row(Load_case::q2, Load_kind::uniform, 1, {"2", "2"});

    Read_uniform_loads_q2();

    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(uniform_duplicate);
    EXPECT_EQ(n_load_q2_uniform, 2);
}

TEST(Find_uniform_same_span, FindsAnyPairAndOnlySetsTheFlag)
{
    const int16_t spans[] = {0, 1, 2, 3, 2};
    uniform_duplicate = true;
    Find_uniform_same_span(1, spans);
    EXPECT_FALSE(uniform_duplicate);
    Find_uniform_same_span(3, spans);
    EXPECT_FALSE(uniform_duplicate);
    Find_uniform_same_span(4, spans);
    EXPECT_TRUE(uniform_duplicate);
}
}
