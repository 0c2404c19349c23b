// The keys and focus routines of the main window's beam fields on the recorded main window: where Enter,
// Tab and the digits send the focus, which keys are swallowed, and the 60-character project texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "input/beam_field_keys.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
constexpr int16_t enter = 13;
constexpr int16_t tab = 9;

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

struct Key_case {
    const char* label;
    int16_t control;    // option or box index
    int16_t key;
    const char* focus;  // the focused control afterwards
    const char* first_box;  // text of Txtfelt_0 afterwards
    int16_t key_after;
};
void PrintTo(const Key_case& c, std::ostream* os)
{
    *os << c.label;
}

class SpanCountKeys : public testing::TestWithParam<Key_case> {};
class SpanLengthKeys : public testing::TestWithParam<Key_case> {};
}

// Three spans; the option has the focus and the first box shows 5 m.
TEST_P(SpanCountKeys, MoveTheFocusAndPassADigitToTheFirstBox)
{
    const Key_case& c = GetParam();
    span_count = 3;
    main_window().set_text("Txtfelt_0", "5.000");
    const std::string option = Control_name("Optfelt", c.control);
    main_window().set_focus(option);
    int16_t key = c.key;

    Span_count_key_press(c.control, key);

    EXPECT_EQ(main_window().focused_control(), c.focus ? c.focus : option);
    EXPECT_EQ(main_window().text("Txtfelt_0"), c.first_box);
    EXPECT_EQ(key, c.key_after);
    EXPECT_EQ(span_count, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpanCountKeys,
    testing::Values(Key_case{"enter_on_1", 0, enter, "Txtfelt_0", "5.000", 0},
                    Key_case{"enter_on_3", 2, enter, "Txtfelt_0", "5.000", 0},
                    // The fourth option acts as the second and third do.
                    Key_case{"enter_on_4", 3, enter, "Txtfelt_0", "5.000", 0},
                    Key_case{"enter_on_5", 4, enter, "Optfelt_0", "5.000", 0},
                    // The first option moves the focus to the box it writes, as the others do.
                    Key_case{"digit_1_on_1", 0, '1', "Txtfelt_0", "1", '1'},
                    Key_case{"digit_7_on_3", 2, '7', "Txtfelt_0", "7", '7'},
                    Key_case{"digit_9_on_4", 3, '9', "Txtfelt_0", "9", '9'},
                    Key_case{"digit_7_on_5", 4, '7', "Txtfelt_0", "7", '7'},
                    Key_case{"zero_ignored", 2, '0', nullptr, "5.000", '0'},
                    Key_case{"tab_ignored", 2, tab, nullptr, "5.000", tab},
                    Key_case{"letter_ignored", 0, 'a', nullptr, "5.000", 'a'}),
    [](const auto& info) { return std::string(info.param.label); });

// Three spans; the box has the focus.
TEST_P(SpanLengthKeys, MoveToTheNextBoxOrTheSketch)
{
    const Key_case& c = GetParam();
    span_count = 3;
    const std::string box = Control_name("Txtfelt", c.control);
    main_window().set_focus(box);
    int16_t key = c.key;

    Span_length_key_press(c.control, key);

    EXPECT_EQ(main_window().focused_control(), c.focus ? c.focus : box);
    EXPECT_EQ(key, c.key_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanLengthKeys,
                         testing::Values(Key_case{"enter_in_first", 0, enter, "Txtfelt_1", "", 0},
                                         Key_case{"tab_in_second", 1, tab, "Txtfelt_2", "", 0},
                                         Key_case{"enter_in_last", 2, enter, "Picfelt", "", 0},
                                         // Tab goes its way on to the support button.
                                         Key_case{"tab_in_last", 2, tab, nullptr, "", tab},
                                         Key_case{"digit_stays", 1, '4', nullptr, "", '4'},
                                         // A hidden box beyond the spans leads nowhere.
                                         Key_case{"enter_beyond_the_spans", 3, enter, nullptr, "", enter}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BeamFieldKeys, EnterLeadsFromTheProjectNameToTheOptionOfTheSpanCount)
{
    span_count = 4;
    int16_t key = enter;
    Project_name_key_press(key);
    EXPECT_EQ(main_window().focused_control(), "txtid");
    EXPECT_EQ(key, 0);

    key = enter;
    Identification_key_press(key);
    EXPECT_EQ(main_window().focused_control(), "Optfelt_3");
    EXPECT_EQ(key, 0);

    // Tab is left to the focus order.
    key = tab;
    Project_name_key_press(key);
    Identification_key_press(key);
    EXPECT_EQ(key, tab);
    EXPECT_EQ(main_window().focused_control(), "Optfelt_3");
}

TEST(BeamFieldKeys, ASpanBoxTurnsGreenOnFocusUnlessBusy)
{
    busy = true;
    Span_length_got_focus(2);
    EXPECT_EQ(main_window().back_color("Txtfelt_2"), color_white);
    busy = false;
    Span_length_got_focus(2);
    EXPECT_EQ(main_window().back_color("Txtfelt_2"), color_bright_green);
}

// 60 characters, not bytes: "ø" counts once; a shorter text is padded with blanks, a longer one cut.
TEST(BeamFieldKeys, ProjectTextsAreStoredInSixtyCharacters)
{
    main_window().set_back_color("txtprosjekt", color_bright_green);
    main_window().set_text("txtprosjekt", "Bru over Ås");
    Project_name_lost_focus();
    EXPECT_EQ(project_name, "Bru over Ås" + std::string(49, ' '));
    EXPECT_EQ(main_window().back_color("txtprosjekt"), color_white);

    // The box itself takes no more than the 60 characters the file keeps: what it shows is what is saved.
    const std::string long_text = std::string(59, 'x') + "øøø";
    main_window().set_text("txtid", long_text);
    Identification_lost_focus();
    EXPECT_EQ(identification, std::string(59, 'x') + "ø");
    EXPECT_EQ(main_window().text("txtid"), identification);
}
