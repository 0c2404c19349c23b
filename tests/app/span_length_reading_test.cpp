// Reading the span-length boxes on the recorded main window: the point sets rebuilt from valid lengths, a
// box that is no number met while another box is read, and a length left alone while the program is busy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/beam_input_handlers.h"
#include "app/span_length_reading.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

void show_lengths(const std::vector<std::string>& texts)
{
    span_count = static_cast<int16_t>(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        main_window().set_text(Control_name("Txtfelt", static_cast<int>(i)), texts[i]);
}
}

// Spans of 6 and 4 m: the equal-division sets of 50 and the table set of 10 divisions.
TEST(SpanLengthReading, ValidLengthsRebuildThePointSets)
{
    show_lengths({"6.000", "4,000"});
    Read_span_lengths();

    EXPECT_FALSE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[1], 6.0f);
    EXPECT_FLOAT_EQ(span_length[2], 4.0f);
    EXPECT_EQ(n_points_aux[1], 51);
    EXPECT_EQ(n_calc_points[2], 51);
    EXPECT_EQ(n_table_points[1], 11);
    EXPECT_EQ(n_table_points[3], 0);
    // Point 1 at 0, point 2 at L, then L/10, 2L/10 ...: 0.6 and 1.2 m on span 1, 0.4 m on span 2.
    EXPECT_FLOAT_EQ(table_point_x[1][2], 6.0f);
    EXPECT_FLOAT_EQ(table_point_x[1][3], 0.6f);
    EXPECT_FLOAT_EQ(table_point_x[1][4], 1.2f);
    EXPECT_FLOAT_EQ(table_point_x[2][3], 0.4f);
    EXPECT_FLOAT_EQ(calc_point_x[2][3], 0.08f);
    EXPECT_EQ(main_window().back_color("Txtfelt_1"), color_white);
}

// Box 1 was left valid while box 2 holds text that is no number: the mismatch warning once, box 2 green
// with the focus, its span's length kept, and no point set rebuilt.
TEST(SpanLengthReading, ABoxThatIsNoNumberStopsTheReadingAtIt)
{
    span_length[2] = 5.0f;
    show_lengths({"7", "5.0.1"});
    main_window().set_focus("Txtfelt_1");

    Span_length_lost_focus(0);

    std::vector<std::string> texts;
    for (const auto& e : Recorded_message_log().shown)
        texts.push_back(e.text);
    EXPECT_EQ(texts, std::vector<std::string>{"Input string mismatch "});
    EXPECT_TRUE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[1], 7.0f);
    EXPECT_FLOAT_EQ(span_length[2], 5.0f);
    EXPECT_EQ(main_window().text("Txtfelt_0"), "7.000");
    EXPECT_EQ(main_window().focused_control(), "Txtfelt_1");
    EXPECT_EQ(main_window().back_color("Txtfelt_1"), color_bright_green);
    EXPECT_EQ(n_table_points[1], 0);
    EXPECT_EQ(recalculation_pass_count, 0);
}

TEST(SpanLengthReading, LeavingABoxWhileBusyReadsNothing)
{
    span_length[1] = 5.0f;
    show_lengths({"9", "5.000"});
    busy = true;
    Txtfelt_LostFocus(0);
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);
    EXPECT_EQ(main_window().text("Txtfelt_0"), "9");
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

// A box that holds a length beyond the bounds, as a refused box keeps it typed, is judged as it stands when
// the boxes are read again (a new span count reads them): too long, too short, missing, each with its own
// message; the span keeps its length and the box the focus.
struct Read_refusal_case {
    const char* text;
    const char* message;
};
class SpanLengthReadingRefused : public testing::TestWithParam<Read_refusal_case> {};

TEST_P(SpanLengthReadingRefused, NamesWhatIsWrongWithTheLength)
{
    span_length[2] = 5.0f;
    show_lengths({"6", GetParam().text});

    Read_span_lengths();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, GetParam().message);
    EXPECT_TRUE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[2], 5.0f);
    EXPECT_EQ(main_window().focused_control(), "Txtfelt_1");
}

INSTANTIATE_TEST_SUITE_P(Texts, SpanLengthReadingRefused,
                         testing::Values(Read_refusal_case{"1000.1", "Length of span is too long: at most 1000 m"},
                                         Read_refusal_case{"0.0005", "Length of span is too short: at least 0.001 m"},
                                         Read_refusal_case{"", "Length of span is missing"}));
