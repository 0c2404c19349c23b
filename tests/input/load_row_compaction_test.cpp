// Row compaction and "Remove all loads".
#include <gtest/gtest.h>

#include "input/load_clearing.h"
#include "input/load_row_compaction.h"
#include "load_dialog_fixture.h"

namespace {
// Rows 2, 5 and 9 of the point grid (control rows 1, 4 and 8) with spans 1, 2 and 1 move up to rows 1 to
// 3 in their order; rows 4 to 10 end empty and every point span field ends white.
TEST(Compaction, PointGridRowsMoveUpInOrder)
{
    Recorded_form& form = Dialog(Load_case::q1);
    Type_row(Load_case::q1, Load_kind::point, 1, {"1", "10.00", "1.00"});
    Type_row(Load_case::q1, Load_kind::point, 4, {"2", "20.00", "2.00"});
    Type_row(Load_case::q1, Load_kind::point, 8, {"1", "30.00", "3.00"});
    // Row 6 has values but an empty span text; it is dropped, so only the three rows with spans
    // move up.
    Type_row(Load_case::q1, Load_kind::point, 6, {"", "99", "9"});
    // All span fields start green so the test sees that compaction whitens every one, emptied rows
    // included.
    for (int row = 0; row < point_rows; ++row)
        form.set_back_color(Control_name("TxtfeltN_p", row), color_bright_green);

    Compact_load_rows_q1();

    const std::vector<std::vector<std::string>> expected = {
        {"1", "10.00", "1.00"}, {"2", "20.00", "2.00"}, {"1", "30.00", "3.00"}};
    for (int row = 0; row < point_rows; ++row) {
        const std::vector<std::string> texts = {form.text(Control_name("TxtfeltN_p", row)),
                                                form.text(Control_name("TxtpN", row)),
                                                form.text(Control_name("TxtcN", row))};
        // Rows 0 to 2 hold the moved texts unchanged, and rows 3 onward must be empty in all three
        // fields.
        if (row < 3)
            EXPECT_EQ(texts, expected[static_cast<size_t>(row)]) << row;
        else
            EXPECT_EQ(texts, (std::vector<std::string>{"", "", ""})) << row;
        EXPECT_EQ(form.back_color(Control_name("TxtfeltN_p", row)), color_white) << row;
    }
}

TEST(Compaction, EveryGridOfTheDialogAndNothingElse)
{
    Type_row(Load_case::g, Load_kind::uniform, 3, {"2", "5.00"});
    Type_row(Load_case::g, Load_kind::trapezoid, 9, {"1", "1.00", "2.00", "0.00", "3.00"});
    Type_row(Load_case::g, Load_kind::moment, 2, {" ", "", ""});  // blanks count as filled
    Type_row(Load_case::g, Load_kind::moment, 4, {"1", "", ""});  // a span without values moves up too
    Type_row(Load_case::q2, Load_kind::uniform, 3, {"2", "5.00"});

    // Compact_load_rows_g handles all four grids of G: the uniform row 3, the trapezoid row 9 and
    // both moment rows each rise to the top in their order, while the Q2 row 3 stays put.
    Compact_load_rows_g();

    Recorded_form& g = Dialog(Load_case::g);
    EXPECT_EQ(g.text("TxtfeltE_j_0"), "2");
    EXPECT_EQ(g.text("TxtQE_j_0"), "5.00");
    EXPECT_EQ(g.text("TxtfeltE_j_3"), "");
    EXPECT_EQ(g.text("TxtfeltE_t_0"), "1");
    EXPECT_EQ(g.text("TxtbE_t_0"), "3.00");
    EXPECT_EQ(g.text("TxtbE_t_9"), "");
    EXPECT_EQ(g.text("TxtfeltE_m_0"), " ");
    EXPECT_EQ(g.text("TxtfeltE_m_1"), "1");
    EXPECT_EQ(Dialog(Load_case::q2).text("TxtfeltN_2_j_3"), "2");
}

TEST(Compaction, ColumnRoutineDropsRowsWithoutSpan)
{
    // Elements 1 to 5 are used, as in the load lists; element 1 gets a value with no span.
    Text_column span{}, q{};
    span[2] = "3";
    q[2] = "1.00";
    q[1] = "7.00";  // no span: dropped with its value
    span[5] = "1";
    q[5] = "2.00";

    // The last argument is the highest element examined: the spans at 2 and 5 move to 1 and 2, and
    // elements 3 to 5 end empty.
    Compact_rows_two_columns(span, q, 5);

    EXPECT_EQ(span[1], "3");
    EXPECT_EQ(q[1], "1.00");
    EXPECT_EQ(span[2], "1");
    EXPECT_EQ(q[2], "2.00");
    for (size_t row = 3; row <= 5; ++row) {
        EXPECT_EQ(span[row], "");
        EXPECT_EQ(q[row], "");
    }
}

// "Remove all loads" in Q1 empties Q1's fields, lists and counts and its diagram; G and Q2 keep theirs.
TEST(Remove_all_loads, EmptiesThatCaseOnly)
{
    // Every case gets the same two rows, so the untouched cases G and Q2 can be checked
    // afterwards.
    for (Load_case c : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Type_row(c, Load_kind::uniform, 0, {"1", "2.00"});
        Type_row(c, Load_kind::point, 9, {"2", "3.00", "1.00"});
    }
    n_load_g_uniform = n_load_q1_uniform = n_load_q2_uniform = 1;
    n_load_q1_point = 4;
    n_load_q1_moment = 2;
    // Values go into several Q1 lists and far elements, 10 and 6 included, to show that each whole
    // list is zeroed.
    load_q1_uniform_q[1] = load_g_uniform_q[1] = load_q2_uniform_q[1] = 2.0f;
    load_q1_point_x[10] = 1.0f;
    load_q1_trap_x2[3] = 4.0f;
    load_q1_moment_span[6] = 1;
    // Both pictures of the main form get a line; only Picnyttelast is expected to be cleared by
    // the Q1 command.
    Main_form().picture("Picnyttelast").line(0, 0, 1, 1, color_black);
    Main_form().picture("Picegenlast").line(0, 0, 1, 1, color_black);

    Clear_loads_q1();

    const Load_dialog& q1 = Load_dialog_of(Load_case::q1);
    for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
        const Load_grid& grid = q1.grid(kind);
        EXPECT_EQ(*grid.count, 0);
        for (int row = 0; row < grid.rows; ++row) {
            EXPECT_EQ(Dialog(Load_case::q1).text(grid.span_field(row)), "");
            // Lists are 1-based: control row r is element r + 1, and each element must read 0
            // after clearing.
            EXPECT_EQ(grid.span_list[row + 1], 0);
            for (size_t column = 0; column < grid.value_columns.size(); ++column) {
                EXPECT_EQ(Dialog(Load_case::q1).text(grid.value_field(static_cast<int>(column), row)), "");
                EXPECT_EQ(grid.value_lists[column][row + 1], 0.0f);
            }
        }
    }
    EXPECT_TRUE(Recorded_window(main_window_name).recorded_picture("Picnyttelast").items.empty());
    EXPECT_FALSE(Recorded_window(main_window_name).recorded_picture("Picegenlast").items.empty());
    EXPECT_EQ(Dialog(Load_case::g).text("TxtfeltE_j_0"), "1");
    EXPECT_EQ(Dialog(Load_case::q2).text("TxtcN_2_9"), "1.00");
    EXPECT_EQ(n_load_g_uniform, 1);
    EXPECT_EQ(n_load_q2_uniform, 1);
    EXPECT_EQ(load_g_uniform_q[1], 2.0f);
    EXPECT_EQ(load_q2_uniform_q[1], 2.0f);
    // Clearing Q1 leaves load_input_error false; the G command below sets it.
    EXPECT_FALSE(load_input_error);
}

// In G the command also holds the recalculation back until OK reads the empty dialog.
TEST(Remove_all_loads, PermanentCaseSetsTheInputErrorFlag)
{
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "2.00", "1.00"});

    // Clear_loads_g empties the moment value field typed at row 0 and raises the error flag.
    Clear_loads_g();

    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Dialog(Load_case::g).text("TxtmE_0"), "");
}
}
