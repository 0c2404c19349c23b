// Load rows removed by a change of the beam, on the recorded load dialogs: rows of spans that went, rows
// beyond a shortened span, concentrated loads on a supported end, and rows whose own fields the routines
// read when an earlier removal has left a gap.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "input/beam_changes.h"
#include "input/load_case_reading.h"
#include "input/load_row_removal.h"
#include "load_dialog_fixture.h"

namespace {
constexpr Load_kind all_kinds[] = {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment};
constexpr Load_case all_cases[] = {Load_case::g, Load_case::q1, Load_case::q2};

// The span text and the value texts of one row.
std::vector<std::string> Row_texts(Load_case load_case, Load_kind kind, int row)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Recorded_form& form = Dialog(load_case);
    std::vector<std::string> texts = {form.text(grid.span_field(row))};
    for (size_t column = 0; column < grid.value_columns.size(); ++column)
        texts.push_back(form.text(grid.value_field(static_cast<int>(column), row)));
    return texts;
}

std::vector<std::string> Empty_row(Load_kind kind)
{
    return std::vector<std::string>(Load_grid_of(Load_case::g, kind).value_columns.size() + 1, "");
}

// Every text field of the three dialogs, by window and control name.
std::map<std::string, std::string> All_dialog_texts()
{
    std::map<std::string, std::string> texts;
    for (Load_case load_case : all_cases) {
        const std::string& window = Load_dialog_of(load_case).window_name;
        for (const Control_entry& control : *Control_table_of(window))
            if (control.kind == Control_kind::text)
                texts[window + "." + control.name] = Dialog(load_case).text(control.name);
    }
    return texts;
}
}

// Four spans become two. In each of the twelve grids the rows hold, top down, as many of these span texts
// as the grid has rows: "3.5" (rounds to 4), "1", "3", "2.5" (rounds to 2), "4", "2", then texts the reading
// must refuse: "abc", blanks, "0" and "40000" (beyond 16 bits). Rows of spans 3 and 4 lose their span text
// and then their values; every other row stays as it was.
TEST(Loads_beyond_span_count, RowsOfSpansThatWentAreEmptiedInAllTwelveGrids)
{
    const std::vector<std::string> spans = {"3.5", "1", "3", "2.5", "4", "2", "abc", "   ", "0", "40000"};
    const std::vector<bool> removed = {true, false, true, false, true, false, false, false, false, false};
    Make_beam(4, 5.0f);
    for (Load_case load_case : all_cases)
        for (Load_kind kind : all_kinds) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            for (int row = 0; row < grid.rows; ++row) {
                std::vector<std::string> texts = Empty_row(kind);
                texts[0] = spans[static_cast<size_t>(row)];
                for (size_t column = 1; column < texts.size(); ++column)
                    texts[column] = std::to_string(row) + ".00";
                Type_row(load_case, kind, row, texts);
            }
        }
    const std::map<std::string, std::string> before = All_dialog_texts();

    span_count = 2;
    Change_span_count();

    for (Load_case load_case : all_cases)
        for (Load_kind kind : all_kinds) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            for (int row = 0; row < grid.rows; ++row) {
                const std::vector<std::string> texts = Row_texts(load_case, kind, row);
                if (removed[static_cast<size_t>(row)]) {
                    EXPECT_EQ(texts, Empty_row(kind)) << grid.span_column << " row " << row;
                    continue;
                }
                std::vector<std::string> kept = {before.at(Load_dialog_of(load_case).window_name + "." +
                                                           grid.span_field(row))};
                for (size_t column = 1; column < texts.size(); ++column)
                    kept.push_back(std::to_string(row) + ".00");
                EXPECT_EQ(texts, kept) << grid.span_column << " row " << row;
            }
        }
}

// A count that grows empties nothing.
TEST(Loads_beyond_span_count, MoreSpansLeaveEveryRow)
{
    Make_beam(2, 5.0f);
    Type_row(Load_case::q2, Load_kind::point, 0, {"5", "10.00", "1.00"});
    const std::map<std::string, std::string> before = All_dialog_texts();

    span_count = 3;
    Change_span_count();

    EXPECT_EQ(All_dialog_texts(), before);
}

namespace {
class Trimmed_to_shorter_span : public testing::TestWithParam<int16_t> {};
}

// Span 1 of two goes from 6 m to 4 m after a reading that found G point loads. Point loads and moments of G
// and Q1 at x = 4.0 go, at 3.99 they stay; a trapezoid from 1 to 5 m keeps its row and ends at 4.000; one
// from 4.5 to 5.5 m loses its row and still has its end cut to 4.000; Q2 is left to its reader. Typed with a
// point, read and shown with the system's decimal mark.
TEST_P(Trimmed_to_shorter_span, RowsBeyondTheNewLengthGo)
{
    decimal_comma = GetParam();
    const std::string four = decimal_comma ? "4,000" : "4.000";
    Make_beam(2, 6.0f);
    n_load_g_point = 2;
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Type_row(load_case, Load_kind::point, 0, {"1", "10.00", "4.00"});
        Type_row(load_case, Load_kind::point, 1, {"1", "10.00", "3.99"});
        Type_row(load_case, Load_kind::moment, 0, {"1", "5.00", "4.00"});
        Type_row(load_case, Load_kind::moment, 1, {"1", "5.00", "3.99"});
    }
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "1.00", "2.00", "1.00", "5.00"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"1", "1.00", "2.00", "4.50", "5.50"});
    Type_row(Load_case::q2, Load_kind::trapezoid, 0, {"1", "1.00", "2.00", "4.50", "5.50"});

    span_length[1] = 4.0f;
    Span_lengths_changed();

    for (Load_case load_case : {Load_case::g, Load_case::q1}) {
        EXPECT_EQ(Row_texts(load_case, Load_kind::point, 0), Empty_row(Load_kind::point));
        EXPECT_EQ(Row_texts(load_case, Load_kind::point, 1), (std::vector<std::string>{"1", "10.00", "3.99"}));
        EXPECT_EQ(Row_texts(load_case, Load_kind::moment, 0), Empty_row(Load_kind::moment));
        EXPECT_EQ(Row_texts(load_case, Load_kind::moment, 1), (std::vector<std::string>{"1", "5.00", "3.99"}));
    }
    EXPECT_EQ(Row_texts(Load_case::g, Load_kind::trapezoid, 0),
              (std::vector<std::string>{"1", "1.00", "2.00", "1.00", four}));
    EXPECT_EQ(Row_texts(Load_case::q1, Load_kind::trapezoid, 0), (std::vector<std::string>{"", "", "", "", four}));
    EXPECT_EQ(Row_texts(Load_case::q2, Load_kind::point, 0), (std::vector<std::string>{"1", "10.00", "4.00"}));
    EXPECT_EQ(Row_texts(Load_case::q2, Load_kind::moment, 0), (std::vector<std::string>{"1", "5.00", "4.00"}));
    EXPECT_EQ(Row_texts(Load_case::q2, Load_kind::trapezoid, 0),
              (std::vector<std::string>{"1", "1.00", "2.00", "4.50", "5.50"}));
    EXPECT_EQ(Main_form().picture("Picfelt").scale_top(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Marks, Trimmed_to_shorter_span, testing::Values(int16_t{0}, int16_t{1}));

// The G point rows are trimmed only while the last reading found a G point load; Q1's always.
TEST(Trimmed_to_shorter_span_without_g_points, GPointRowsStay)
{
    Make_beam(1, 6.0f);
    n_load_g_point = 0;
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10.00", "5.00"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"1", "10.00", "5.00"});

    span_length[1] = 4.0f;
    Span_lengths_changed();

    EXPECT_EQ(Row_texts(Load_case::g, Load_kind::point, 0), (std::vector<std::string>{"1", "10.00", "5.00"}));
    EXPECT_EQ(Row_texts(Load_case::q1, Load_kind::point, 0), Empty_row(Load_kind::point));
}

// Rows whose span text is no number or names no span of the beam, and positions that are no number, are
// the next reading's to refuse: nothing here touches them, even where a number would have removed them.
TEST(Rows_the_reading_refuses, AreLeftAlone)
{
    Make_beam(2, 4.0f);
    node_support_code[1] = node_support_code[3] = "I";
    n_load_g_point = 1;
    const std::vector<std::vector<std::string>> rows = {
        {"abc", "10.00", "9.00"}, {"   ", "10.00", "0.00"}, {"0", "10.00", "9.00"},
        {"3", "10.00", "9.00"},   {"40000", "10.00", "0.00"}, {"1", "10.00", "x"}};
    for (Load_case load_case : {Load_case::g, Load_case::q1})
        for (size_t row = 0; row < rows.size(); ++row) {
            Type_row(load_case, Load_kind::point, static_cast<int>(row), rows[row]);
            Type_row(load_case, Load_kind::moment, static_cast<int>(row), rows[row]);
        }
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "1.00", "1.00", "abc", "3.00"});
    Type_row(Load_case::g, Load_kind::trapezoid, 1, {"1", "1.00", "1.00", "0.00", "abc"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"7", "1.00", "1.00", "5.00", "9.00"});
    const std::map<std::string, std::string> before = All_dialog_texts();

    Trim_loads_to_span_lengths();
    EXPECT_EQ(All_dialog_texts(), before);
    EXPECT_TRUE(Clear_loads_at_new_end_support().empty());
    EXPECT_EQ(All_dialog_texts(), before);
}

// Each end of a trapezoid is its own test: a start that is no number does not keep the end from being cut.
TEST(Rows_the_reading_refuses, TrapezoidEndIsCutBesideAStartThatIsNoNumber)
{
    Make_beam(1, 4.0f);
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "1.00", "1.00", "abc", "9.00"});

    Trim_loads_to_span_lengths();

    EXPECT_EQ(Row_texts(Load_case::g, Load_kind::trapezoid, 0),
              (std::vector<std::string>{"1", "1.00", "1.00", "abc", "4.000"}));
}

namespace {
struct Support_case {
    const char* label;
    int spans;
    const char* start_code;
    const char* end_code;
    Load_kind kind;
    std::vector<std::string> row;  // span, value, position
    bool removed;
};
void PrintTo(const Support_case& c, std::ostream* os)
{
    *os << c.label;
}
class Loads_at_new_support : public testing::TestWithParam<Support_case> {};
}

// Spans of 5 m. Within 0.01 m of an end: a moment goes when that end is fixed, a point load when it is
// simple or fixed; nothing goes at a free end. L - 0.01 = 4.99: 4.995 is beyond it. A one-span beam's rows
// read span 1 and take only the start test, so a load at its far end stays.
TEST_P(Loads_at_new_support, WithinOneCentimetreOfAHoldingEnd)
{
    const Support_case& c = GetParam();
    Make_beam(c.spans, 5.0f);
    node_support_code[1] = c.start_code;
    node_support_code[n_nodes] = c.end_code;
    for (Load_case load_case : all_cases)
        Type_row(load_case, c.kind, 5, c.row);

    const std::vector<Removed_load> removed = Clear_loads_at_new_end_support();

    for (Load_case load_case : {Load_case::g, Load_case::q1})
        EXPECT_EQ(Row_texts(load_case, c.kind, 5), c.removed ? Empty_row(c.kind) : c.row);
    EXPECT_EQ(removed.size(), c.removed ? 2u : 0u);
    EXPECT_EQ(Row_texts(Load_case::q2, c.kind, 5), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loads_at_new_support,
    testing::Values(
        Support_case{"moment_start_fixed_0_005", 3, "I", "R", Load_kind::moment, {"1", "5.00", "0.005"}, true},
        Support_case{"moment_start_fixed_0_01", 3, "I", "R", Load_kind::moment, {"1", "5.00", "0.01"}, false},
        Support_case{"moment_start_simple_0", 3, "R", "R", Load_kind::moment, {"1", "5.00", "0.00"}, false},
        Support_case{"point_start_fixed_0", 3, "I", "R", Load_kind::point, {"1", "10.00", "0.00"}, true},
        Support_case{"point_start_simple_0", 3, "R", "R", Load_kind::point, {"1", "10.00", "0.00"}, true},
        Support_case{"point_start_free_0", 3, "F", "R", Load_kind::point, {"1", "10.00", "0.00"}, false},
        Support_case{"moment_end_fixed_last_span", 3, "R", "I", Load_kind::moment, {"3", "5.00", "4.995"}, true},
        Support_case{"moment_end_fixed_inner_span", 3, "R", "I", Load_kind::moment, {"2", "5.00", "4.995"}, false},
        Support_case{"moment_end_fixed_4_99", 3, "R", "I", Load_kind::moment, {"3", "5.00", "4.99"}, false},
        Support_case{"moment_end_simple_last_span", 3, "R", "R", Load_kind::moment, {"3", "5.00", "4.995"}, false},
        Support_case{"point_end_simple_last_span", 3, "R", "R", Load_kind::point, {"3", "10.00", "5.00"}, true},
        Support_case{"point_end_free_last_span", 3, "R", "F", Load_kind::point, {"3", "10.00", "5.00"}, false},
        Support_case{"one_span_moment_at_fixed_end", 1, "R", "I", Load_kind::moment, {"1", "5.00", "5.00"}, false},
        Support_case{"one_span_point_at_simple_end", 1, "R", "R", Load_kind::point, {"1", "10.00", "5.00"}, false}));

namespace {
struct Named_removal_case {
    const char* code;
    const char* text;
    const char* title;
};
void PrintTo(const Named_removal_case& c, std::ostream* os)
{
    *os << c.code;
}
class Removed_loads_named : public testing::TestWithParam<Named_removal_case> {};
}

// Two spans of 5 m, the start fixed and the end simple. The G moment 5 mm from the start, the G point load
// at the start and the Q1 point load at the end (5 m > 5 - 0.01) go; a Q1 point load at 2.5 m and a Q2
// point load at the start stay. One information message names the three, in the order removed, with
// the numbers as the program shows them ("12.00" typed is 12) and a text that is no number as typed.
TEST_P(Removed_loads_named, InOneMessage)
{
    const Named_removal_case& c = GetParam();
    language_code = c.code;
    Make_beam(2, 5.0f);
    node_support_code[1] = "I";
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "-5", "0.005"});
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "12.00", "0"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"1", "3", "2.5"});
    Type_row(Load_case::q1, Load_kind::point, 1, {"2", "7,5", "5.00"});
    Type_row(Load_case::q1, Load_kind::point, 2, {"2", "abc", "5"});
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "4", "0"});

    const std::vector<Removed_load> removed = Clear_loads_at_new_end_support();
    Show_loads_removed_by_end_support(removed);

    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(Row_texts(Load_case::q1, Load_kind::point, 0), (std::vector<std::string>{"1", "3", "2.5"}));
    EXPECT_EQ(Row_texts(Load_case::q2, Load_kind::point, 0), (std::vector<std::string>{"1", "4", "0"}));
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, c.text);
    EXPECT_EQ(Recorded_message_log().shown[0].title, c.title);
    EXPECT_EQ(Recorded_message_log().shown[0].icon, Msg_icon::information);

    Recorded_message_log().shown.clear();
    Show_loads_removed_by_end_support(Clear_loads_at_new_end_support());
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Removed_loads_named,
    testing::Values(Named_removal_case{"Eng",
                                       "The new end support carries these loads, which have been removed:\n"
                                       "-5 kNm moment of G at x = 0.005 m of span 1\n"
                                       "12 kN point load of G at x = 0 m of span 1\n"
                                       "7.5 kN point load of Q1 at x = 5 m of span 2\n"
                                       "abc kN point load of Q1 at x = 5 m of span 2",
                                       "End support"},
                    Named_removal_case{"Nor",
                                       "Det nye endeopplegget bærer disse lastene, som er fjernet:\n"
                                       "moment -5 kNm av G ved x = 0.005 m i felt 1\n"
                                       "punktlast 12 kN av G ved x = 0 m i felt 1\n"
                                       "punktlast 7.5 kN av Q1 ved x = 5 m i felt 2\n"
                                       "punktlast abc kN av Q1 ved x = 5 m i felt 2",
                                       "Endeopplegg"}),
    [](const auto& info) { return std::string(info.param.code); });

namespace {
class Gap_left_by_a_removal : public testing::TestWithParam<const char*> {};
}

// Regression: a row was judged by the list element of its row number. Three spans of 5 m; G point rows 0
// (span 3, x 2.0) and 1 (span 1, x given). Two spans chosen: row 0 goes, and the reading stores row 1 as
// load 1. Span 1 shortened to 3 m: row 1 is judged by its own x, not by list element 2 (span 0, whose
// unused length 0 would remove it). x 2.5 < 3 stays and nothing else changes; x 3.5 >= 3 goes.
TEST_P(Gap_left_by_a_removal, RowIsJudgedByItsOwnFields)
{
    const std::string x = GetParam();
    Make_beam(3, 5.0f);
    Type_row(Load_case::g, Load_kind::point, 0, {"3", "10.00", "2.00"});
    Type_row(Load_case::g, Load_kind::point, 1, {"1", "10.00", x});
    span_count = 2;
    Change_span_count();
    Read_all_load_cases();
    ASSERT_FALSE(load_input_error);
    ASSERT_EQ(n_load_g_point, 1);
    ASSERT_EQ(load_g_point_span[1], 1);
    ASSERT_EQ(Row_texts(Load_case::g, Load_kind::point, 0), Empty_row(Load_kind::point));
    std::map<std::string, std::string> expected = All_dialog_texts();

    span_length[1] = 3.0f;
    Span_lengths_changed();

    if (x == "3.50")
        for (const char* column : {"TxtfeltE_p_1", "TxtpE_1", "TxtcE_1"})
            expected["frm_B_egenlast." + std::string(column)] = "";
    EXPECT_EQ(All_dialog_texts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, Gap_left_by_a_removal, testing::Values("2.50", "3.50"));
