// The trapezoidal-load readers: the checks of G and of Q1/Q2 with the fields they mark, the overlap
// search, and positions outside the span.
#include <gtest/gtest.h>

#include "input/trapezoid_loads.h"
#include "load_dialog_fixture.h"

namespace {
// Tests the readers that take trapezoidal loads from the G, Q1 and Q2 dialogs. A table-driven test
// types rows into the fixture's grid for one load case and calls that case's reader through a
// switch. It then expects either acceptance, meaning no error, no message and a stored count equal
// to the row count, or exactly one message with the focus and the bright-green colour on one field
// of the last row. Further tests cover an empty row between overlapping rows, the stored values
// and `span_loaded` flags, and a stale `trapezoid_overlap` flag. The last test calls
// `Find_trapezoid_overlap` directly on 1-based arrays.
void read_trapezoids(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: Read_trapezoid_loads_g(); break;
    case Load_case::q1: Read_trapezoid_loads_q1(); break;
    case Load_case::q2: Read_trapezoid_loads_q2(); break;
    }
}

// The field the reader is expected to mark on the last typed row; `none` is used only by accepted
// cases, which return before any name is built.
enum class Field { none, span, q1, x1, x2 };

// Turns a Field into the control name of that load case's trapezoid grid. Value columns follow the
// span field in row order {q1, q2, x1, x2}, so q1 is column 0, x1 is column 2 and x2 is column 3.
std::string field_name(Load_case load_case, Field field, int row)
{
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::trapezoid);
    switch (field) {
    case Field::none: return "";
    case Field::span: return grid.span_field(row);
    case Field::q1: return grid.value_field(0, row);
    case Field::x1: return grid.value_field(2, row);
    case Field::x2: return grid.value_field(3, row);
    }
    // Reached only by a value outside the enum; it keeps every path returning a name.
    return "";
}

// One table row: the load case, the rows typed from grid row 0 upward, the expected message and
// the field marked on the last row.
struct Trapezoid_case {
    const char* label;
    Load_case load_case;
    std::vector<std::vector<std::string>> rows;  // {span, q1, q2, x1, x2}
    std::string message;  // empty: every row accepted
    Field marked;         // on the last row
};

class Trapezoid_checks : public testing::TestWithParam<Trapezoid_case> {};

// Each case starts from a beam of two 5 m spans, so x positions above 5 lie beyond the span.
TEST_P(Trapezoid_checks, MessageAndMarkedField)
{
    const Trapezoid_case& c = GetParam();
    Make_beam(2, 5.0f);
    for (size_t row = 0; row < c.rows.size(); ++row)
        Type_row(c.load_case, Load_kind::trapezoid, static_cast<int>(row), c.rows[row]);

    read_trapezoids(c.load_case);

    Recorded_form& form = Dialog(c.load_case);
    if (c.message.empty()) {
        EXPECT_FALSE(load_input_error);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
        // The grid's count points at the case's own counter, for example `n_load_g_trap` for G, so
        // one check serves all three cases.
        EXPECT_EQ(*Load_grid_of(c.load_case, Load_kind::trapezoid).count, static_cast<int16_t>(c.rows.size()));
        return;
    }
    // Marks are checked on the last row only: with two rows, a refused overlap is expected on row
    // 1, the later load.
    const std::string marked = field_name(c.load_case, c.marked, static_cast<int>(c.rows.size()) - 1);
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(Shown_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(form.focused_control(), marked);
    EXPECT_EQ(form.back_color(marked), color_bright_green);
}

using R = std::vector<std::vector<std::string>>;
// Short aliases keep the table rows on one line.
constexpr Load_case G = Load_case::g;
constexpr Load_case Q1 = Load_case::q1;
constexpr Load_case Q2 = Load_case::q2;

// Spans of 5 m. Overlap: two loads on one span overlap when the larger start lies below the smaller
// end; 0-2 and 2-4 only touch. x1 = L = 5 can never pass: x2 < 5 gives "a > b" (140), x2 = 5 gives
// "a = b" (142), x2 > 5 gives "b > lenght of span" (146); G marks x1 for 140 and 142, Q1 and Q2 mark x2.
INSTANTIATE_TEST_SUITE_P(
    Table, Trapezoid_checks,
    testing::Values(
        Trapezoid_case{"G_touching", G, R{{"1", "2", "2", "0", "2"}, {"1", "2", "2", "2", "4"}}, "", Field::none},
        Trapezoid_case{"Q1_touching", Q1, R{{"1", "2", "2", "0", "2"}, {"1", "2", "2", "2", "4"}}, "", Field::none},
        Trapezoid_case{"G_overlap_same_start", G, R{{"1", "2", "2", "0", "2"}, {"1", "2", "2", "0", "1"}},
                       "Overlapping av uniform varying loads", Field::span},
        Trapezoid_case{"Q2_overlap_same_start", Q2, R{{"1", "2", "2", "0", "2"}, {"1", "2", "2", "0", "1"}},
                       "Overlapping av uniform varying loads", Field::span},
        Trapezoid_case{"Q1_overlap_inside", Q1, R{{"1", "2", "2", "0", "3"}, {"1", "2", "2", "1", "2"}},
                       "Overlapping av uniform varying loads", Field::span},
        Trapezoid_case{"G_overlap_around", G, R{{"2", "2", "2", "1", "2"}, {"2", "1", "1", "0", "3"}},
                       "Overlapping av uniform varying loads", Field::span},
        Trapezoid_case{"G_other_span", G, R{{"1", "2", "2", "0", "2"}, {"2", "2", "2", "0", "1"}}, "", Field::none},
        Trapezoid_case{"G_x1_at_L_x2_before", G, R{{"1", "2", "2", "5", "4"}}, "a > b ", Field::x1},
        Trapezoid_case{"G_x1_at_L_x2_at_L", G, R{{"1", "2", "2", "5", "5"}}, "a = b", Field::x1},
        Trapezoid_case{"G_x1_at_L_x2_beyond", G, R{{"1", "2", "2", "5", "6"}}, "b > lenght of span", Field::x2},
        Trapezoid_case{"Q1_x1_at_L_x2_before", Q1, R{{"1", "2", "2", "5", "4"}}, "a > b ", Field::x2},
        Trapezoid_case{"Q1_x1_at_L_x2_at_L", Q1, R{{"1", "2", "2", "5", "5"}}, "a = b", Field::x2},
        Trapezoid_case{"Q1_x1_at_L_x2_beyond", Q1, R{{"1", "2", "2", "5", "6"}}, "b > lenght of span", Field::x2},
        Trapezoid_case{"Q2_x1_at_L_x2_before", Q2, R{{"2", "2", "2", "5", "4"}}, "a > b ", Field::x2},
        Trapezoid_case{"Q2_x1_at_L_x2_at_L", Q2, R{{"2", "2", "2", "5", "5"}}, "a = b", Field::x2},
        Trapezoid_case{"G_x1_beyond", G, R{{"1", "2", "2", "5.5", "5"}}, "a > lenght span", Field::x1},
        Trapezoid_case{"G_x1_negative", G, R{{"1", "2", "2", "-1", "2"}}, "a > lenght span", Field::x1},
        Trapezoid_case{"Q1_x1_negative", Q1, R{{"1", "2", "2", "-0.5", "2"}}, "a > lenght span", Field::x1},
        Trapezoid_case{"Q2_x1_negative", Q2, R{{"1", "2", "2", "-0.01", "2"}}, "a > lenght span", Field::x1},
        Trapezoid_case{"G_x1_zero", G, R{{"1", "2", "2", "0", "2"}}, "", Field::none},
        Trapezoid_case{"G_span_count", G, R{{"3", "2", "2", "0", "2"}}, "Span number > number of spans", Field::span},
        Trapezoid_case{"G_x2_zero", G, R{{"1", "2", "2", "0", "0"}}, "b = 0.0", Field::x2},
        Trapezoid_case{"Q1_x2_minimum_passes", Q1, R{{"1", "2", "2", "0", "0.0001"}}, "", Field::none},
        Trapezoid_case{"G_no_load", G, R{{"1", "0", "0.00005", "0", "2"}}, "Span number given without loads",
                       Field::q1},
        Trapezoid_case{"Q1_no_load", Q1, R{{"1", "0", "", "0", "2"}}, "Span number given without loads", Field::span},
        Trapezoid_case{"G_signs", G, R{{"1", "-2", "3", "0", "2"}}, "One negative and one positive loadvalue",
                       Field::q1},
        Trapezoid_case{"Q2_signs", Q2, R{{"1", "2", "-3", "0", "2"}}, "One negative and one positive loadvalue",
                       Field::span},
        Trapezoid_case{"Q1_zero_and_positive", Q1, R{{"1", "0", "3", "0", "2"}}, "", Field::none},
        // x2 - x1 = 0.00005: G only refuses exactly equal positions, Q1 and Q2 a length below 0.0001.
        Trapezoid_case{"G_short_length", G, R{{"1", "2", "2", "1", "1.00005"}}, "", Field::none},
        Trapezoid_case{"Q1_short_length", Q1, R{{"1", "2", "2", "1", "1.00005"}}, "a = b", Field::x2},
        // An overlapping row without load: G checks the overlap first, Q1 the load first.
        Trapezoid_case{"G_overlap_before_no_load", G, R{{"1", "2", "2", "0", "2"}, {"1", "0", "0", "1", "3"}},
                       "Overlapping av uniform varying loads", Field::span},
        Trapezoid_case{"Q1_no_load_before_overlap", Q1, R{{"1", "2", "2", "0", "2"}, {"1", "0", "0", "1", "3"}},
                       "Span number given without loads", Field::span}),
    [](const testing::TestParamInfo<Trapezoid_case>& info) { return std::string(info.param.label); });

// Row 1 has no span number and is skipped. Rows 0 (0 to 3) and 2 (2 to 4) on span 1 still meet as
// an overlap, because start 2 lies below end 3.
TEST(Trapezoid_reading, OverlapAcrossAnEmptyRowMarksTheLaterRow)
{
    Make_beam(1, 6.0f);
    Type_row(G, Load_kind::trapezoid, 0, {"1", "1", "1", "0", "3"});
    Type_row(G, Load_kind::trapezoid, 1, {"", "7", "7", "7", "7"});
    Type_row(G, Load_kind::trapezoid, 2, {"1", "1", "1", "2", "4"});

    Read_trapezoid_loads_g();

    EXPECT_EQ(Dialog(G).focused_control(), "TxtfeltE_t_2");
    // Both rows with a span are counted even though the overlap is refused.
    EXPECT_EQ(n_load_g_trap, 2);
    // The empty row's values are erased.
    EXPECT_EQ(Dialog(G).text("TxtQ1E_t_1"), "");
    EXPECT_EQ(Dialog(G).text("TxtbE_t_1"), "");
}

// Spans of 4 m. Row 0 types "2,5" for q2 and it is stored as 2.5, so a comma is read as the
// decimal point.
TEST(Trapezoid_reading, AcceptedRowsFillTheListsAndMarkTheirSpans)
{
    Make_beam(3, 4.0f);
    Type_row(Q2, Load_kind::trapezoid, 0, {"3", "1.5", "2,5", "0.5", "4"});
    Type_row(Q2, Load_kind::trapezoid, 1, {"2.5", "-1", "-2", "1", "2"});

    Read_trapezoid_loads_q2();

    ASSERT_EQ(n_load_q2_trap, 2);
    EXPECT_EQ(load_q2_trap_span[1], 3);
    EXPECT_EQ(load_q2_trap_q1[1], 1.5f);
    EXPECT_EQ(load_q2_trap_q2[1], 2.5f);
    EXPECT_EQ(load_q2_trap_x1[1], 0.5f);
    EXPECT_EQ(load_q2_trap_x2[1], 4.0f);
    EXPECT_EQ(load_q2_trap_span[2], 2);  // 2.5 rounds to the even 2
    // Span 1 has no load, so its flag stays false while spans 2 and 3 are set by the two rows.
    EXPECT_FALSE(span_loaded[1]);
    EXPECT_TRUE(span_loaded[2]);
    EXPECT_TRUE(span_loaded[3]);
}

// x2 = 9 lies beyond the 5 m span and is refused, yet the span is already flagged and the load
// already counted. The span is marked loaded once its number is read, before the positions are
// checked.
TEST(Trapezoid_reading, SpanCountedAsLoadedOnceItsNumberExists)
{
    Make_beam(2, 5.0f);
    Type_row(Q1, Load_kind::trapezoid, 0, {"2", "1", "1", "1", "9"});

    Read_trapezoid_loads_q1();

    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(span_loaded[2]);
    EXPECT_EQ(n_load_q1_trap, 1);
}

// An overlap flag left by an earlier reading does not refuse rows that no longer overlap.
TEST(Trapezoid_reading, StaleOverlapFlagRefusesNothing)
{
    Make_beam(1, 5.0f);
    // The flag is set before reading. The rows 0 to 1 and 1 to 2 only touch, so acceptance shows
    // the reader does not act on a flag from a previous run.
    trapezoid_overlap = true;
    Type_row(G, Load_kind::trapezoid, 0, {"1", "1", "1", "0", "1"});
    Type_row(G, Load_kind::trapezoid, 1, {"1", "1", "1", "1", "2"});

    Read_trapezoid_loads_g();

    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST(Find_trapezoid_overlap, ReportsTheLaterLoadAndStopsAtSpanZero)
{
    // Index 0 of each array is unused and loads are numbered from 1. Load 1 (span 1, 0 to 2) and
    // load 3 (span 1, 1 to 3) overlap, since start 1 lies below end 2. Load 2 is on span 2 and is
    // never compared with them.
    const int16_t spans[] = {0, 1, 2, 1, 0, 1};
    const float x1[] = {0, 0, 0, 1, 0, 0.5f};
    const float x2[] = {0, 2, 2, 3, 1, 4};
    int16_t later = 0;
    Find_trapezoid_overlap(3, spans, x1, x2, later);
    EXPECT_EQ(later, 3);
    EXPECT_TRUE(trapezoid_overlap);

    // Load 4 has span 0: the search ends there, before the pair (1, 5) is tested.
    trapezoid_overlap = false;
    later = 0;
    // Load 5 (span 1, 0.5 to 4) would overlap load 1, since 0.5 lies below 2. `later` staying 0
    // and the flag staying false show that the search never reached that pair.
    const int16_t spans_with_zero[] = {0, 1, 2, 0, 0, 1};
    Find_trapezoid_overlap(5, spans_with_zero, x1, x2, later);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(trapezoid_overlap);
}
}
