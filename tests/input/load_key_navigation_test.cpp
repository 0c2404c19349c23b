// Enter and Tab in the load grids.
#include <gtest/gtest.h>

#include "input/load_key_navigation.h"
#include "load_dialog_fixture.h"

namespace {
// One key press: the grid and the field pressed (column -1 for the span field), that row's span
// text, the key code, and the control expected to take the focus.
struct Key_case {
    const char* label;
    Load_case load_case;
    Load_kind kind;
    int column;  // -1 span field
    int row;
    const char* span_text;
    int16_t key;
    const char* target;  // empty: the focus does not move and the key reaches the field
};

class Load_grid_keys : public testing::TestWithParam<Key_case> {};

TEST_P(Load_grid_keys, MoveTheFocusAndSwallowEnterAndTab)
{
    const Key_case& c = GetParam();
    const Load_grid& grid = Load_grid_of(c.load_case, c.kind);
    // The span text is set first because the route out of a span field depends on whether that
    // text is empty.
    Dialog(c.load_case).set_text(grid.span_field(c.row), c.span_text);
    const std::string pressed = c.column < 0 ? grid.span_field(c.row) : grid.value_field(c.column, c.row);
    Dialog(c.load_case).set_focus(pressed);
    // The handler takes the key by reference and sets it to 0 when it moves the focus.
    int16_t key = c.key;

    Load_field_key_press(c.load_case, c.kind, c.column, c.row, key);

    if (std::string(c.target).empty()) {
        EXPECT_EQ(Dialog(c.load_case).focused_control(), pressed);
        EXPECT_EQ(key, c.key);
    } else {
        EXPECT_EQ(Dialog(c.load_case).focused_control(), c.target);
        EXPECT_EQ(key, 0);
    }
}

constexpr Load_case G = Load_case::g;
constexpr Load_case Q1 = Load_case::q1;
constexpr Load_case Q2 = Load_case::q2;
constexpr Load_kind U = Load_kind::uniform;
constexpr Load_kind T = Load_kind::trapezoid;
constexpr Load_kind P = Load_kind::point;
constexpr Load_kind M = Load_kind::moment;

// A filled span goes to the first value of its row, and an empty one goes to span row 0 of a
// following grid, or from the point grid to its Cmdok control. A single blank counts as filled
// here, unlike in the row-clearing rule. The last value of a row goes to the next row's span, and
// on the last row it goes on as an empty span would. Keys 55 and 65 pass through.
INSTANTIATE_TEST_SUITE_P(
    Table, Load_grid_keys,
    testing::Values(Key_case{"uniform_span_filled", G, U, -1, 2, "1", 13, "TxtQE_j_2"},
                    Key_case{"uniform_span_empty", Q1, U, -1, 2, "", 13, "TxtfeltN_t_0"},
                    Key_case{"uniform_span_blanks", G, U, -1, 2, " ", 9, "TxtQE_j_2"},
                    Key_case{"uniform_q_next_row", G, U, 0, 3, "1", 13, "TxtfeltE_j_4"},
                    Key_case{"uniform_q_last_row", Q2, U, 0, 4, "1", 9, "TxtfeltN_2_t_0"},
                    Key_case{"trapezoid_span_empty", Q2, T, -1, 0, "", 13, "TxtfeltN_2_m_0"},
                    Key_case{"trapezoid_span_filled", G, T, -1, 5, "2", 13, "TxtQ1E_t_5"},
                    Key_case{"trapezoid_q2_to_x1", G, T, 1, 5, "2", 13, "TxtaE_t_5"},
                    Key_case{"trapezoid_last_row_g", G, T, 3, 9, "2", 13, "TxtfeltE_m_0"},
                    Key_case{"trapezoid_last_row_q1", Q1, T, 3, 9, "2", 13, "TxtfeltN_p_0"},
                    Key_case{"trapezoid_last_row_digit", Q1, T, 3, 9, "2", 55, ""},
                    Key_case{"moment_x_last_row", G, M, 1, 5, "1", 13, "TxtfeltE_p_0"},
                    Key_case{"moment_span_empty", Q1, M, -1, 3, "", 13, "TxtfeltN_p_0"},
                    Key_case{"point_span_empty", G, P, -1, 4, "", 13, "Cmdok_e"},
                    Key_case{"point_span_filled", Q2, P, -1, 4, "1", 13, "TxtpN_2_4"},
                    Key_case{"point_x_next_row", Q1, P, 1, 8, "1", 9, "TxtfeltN_p_9"},
                    Key_case{"point_x_last_row", Q2, P, 1, 9, "1", 13, "Cmdok_n"},
                    Key_case{"letter", G, P, 0, 1, "1", 65, ""}),
    [](const testing::TestParamInfo<Key_case>& info) { return std::string(info.param.label); });

TEST(Key_to_next_control, EnterAndTabOnly)
{
    Recorded_form form;
    int16_t key = 65;
    // Key 65 passes through untouched and leaves the focus unset; key 9 below moves the focus to
    // the named control and is swallowed.
    Key_to_next_control(form, "Txt_next", key);
    EXPECT_EQ(key, 65);
    EXPECT_EQ(form.focused_control(), "");
    key = 9;
    Key_to_next_control(form, "Txt_next", key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(form.focused_control(), "Txt_next");
}

TEST(Load_grid_key_navigation, UnknownModeSwallowsTheKeyOnly)
{
    Recorded_form& form = Dialog(Load_case::g);
    int16_t key = 13;
    // With the mode "other" the key is swallowed, yet no control receives the focus.
    Load_grid_key_navigation(form, "", "a", "b", "c", "d", key, "other");
    EXPECT_EQ(key, 0);
    EXPECT_EQ(form.focused_control(), "");
}
}
