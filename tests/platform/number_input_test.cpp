// Typed numbers: either decimal mark on either system, empty text 0, everything else that is not wholly a
// number a type mismatch with its warning in the current language.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {
struct Number_case {
    const char* text;
    bool is_number;
    float value;
};

const Number_case number_cases[] = {
    {"2,5", true, 2.5f},
    {"2.5", true, 2.5f},
    {"", true, 0.0f},
    {" 2.5 ", true, 2.5f},
    {"-3", true, -3.0f},
    {"1.826E+8", true, 1.826e8f},
    {"2,1e5", true, 2.1e5f},
    {".5", true, 0.5f},
    {"abc", false, 0},
    {"12abc", false, 0},
    {"1.5.3", false, 0},
    {"   ", false, 0},
    {"1e39", false, 0},  // beyond the single range: no infinity may reach the model
    {"-", false, 0},
    {"1e", false, 0},
};

class Text_to_number_on_both_systems : public testing::TestWithParam<int16_t> {};

TEST_P(Text_to_number_on_both_systems, AcceptsNumbersAndRefusesEverythingElse)
{
    decimal_comma = GetParam();
    for (const auto& c : number_cases) {
        std::string text = c.text;
        std::optional<float> v = Text_to_number(text);
        EXPECT_EQ(v.has_value(), c.is_number) << "text '" << c.text << "'";
        if (v && c.is_number) {
            EXPECT_FLOAT_EQ(*v, c.value) << "text '" << c.text << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, Text_to_number_on_both_systems, testing::Values(int16_t(0), int16_t(-1)));

TEST(TextToNumber, EmptyTextIsZeroAndStaysEmpty)
{
    std::string text;
    EXPECT_EQ(Text_to_number(text), 0.0f);
    EXPECT_EQ(text, "");
}

TEST(TextToNumber, LeadingBlanksGoAndTheMarkBecomesTheSystems)
{
    decimal_comma = -1;
    std::string text = "  2.5";
    ASSERT_TRUE(Text_to_number(text));
    EXPECT_EQ(text, "2,5");
    decimal_comma = 0;
    text = "2,5";
    ASSERT_TRUE(Text_to_number(text));
    EXPECT_EQ(text, "2.5");
}

TEST(TypeMismatch, WarnsInTheCurrentLanguageForError13Only)
{
    language_code = "Eng";
    Show_type_mismatch(error_type_mismatch);
    language_code = "Nor";
    Show_type_mismatch(error_type_mismatch);
    Show_type_mismatch(11);
    language_code = "Xyz";
    Show_type_mismatch(error_type_mismatch);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Input string mismatch ");
    EXPECT_EQ(shown[0].icon, Msg_icon::warning);
    EXPECT_EQ(shown[1].text, "Ikke akseptabel karakter ");
}

TEST(DecimalComma, ProbeFollowsTheSystemMark)
{
    Set_system_decimal_mark(',');
    Detect_decimal_comma();
    EXPECT_NE(decimal_comma, 0);
    EXPECT_EQ(Main_form().text("test"), "1,1");
    Set_system_decimal_mark('.');
    Detect_decimal_comma();
    EXPECT_EQ(decimal_comma, 0);
}
}

TEST(TypeMismatch, IsRunTimeError13)
{
    // The readers pass on the error number of the failed conversion; 13 is the type-mismatch error.
    language_code = "Eng";
    Show_type_mismatch(13);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "Input string mismatch ");
}
