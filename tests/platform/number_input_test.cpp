// Typed numbers: either decimal mark on either system, empty text 0, everything else that is not wholly a
// number a type mismatch with its warning in the current language.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "support/comma_locale.h"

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

namespace {
// Creating the Qt application sets LC_NUMERIC from the environment; under a comma locale the C library's
// conversion stopped at the point and "2,5" (made "2.5" for it) was stored as 2 without a message.
struct Locale_number_case {
    const char* text;
    float value;
};

TEST(TextToNumber, ReadsBothMarksUnderACommaLocaleOnEitherSystem)
{
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "no Norwegian locale: run ./setup.sh, which installs Debian's locales";
    ASSERT_EQ(Locale_for_test::c_library_decimal_mark(), ",");
    const Locale_number_case cases[] = {
        {"2,5", 2.5f}, {"0,75", 0.75f}, {"1,826E+8", 1.826e8f}, {"2.5", 2.5f}, {"-0,5e-3", -0.5e-3f}};
    for (const int16_t system : {int16_t(-1), int16_t(0)}) {
        decimal_comma = system;
        for (const auto& c : cases) {
            std::string text = c.text;
            const auto v = Text_to_number(text);
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(*v, c.value) << c.text << " decimal_comma " << system;
        }
    }
}

struct Range_case {
    const char* text;
    bool is_number;
    float value;
};

// Past the range of a double the text is still judged by its size: too large is refused, too small is 0.
TEST(TextToNumber, BeyondTheRangeOfADoubleTooLargeIsRefusedTooSmallIsZero)
{
    const Range_case cases[] = {{"1e400", false, 0},       {"-1e400", false, 0},     {"1e-400", true, 0.0f},
                                {"-0,001e-400", true, -0.0f}, {"12345e-404", true, 0.0f}, {"0.0001e312", false, 0},
                                {"1e-40", true, 1e-40f}};
    for (const auto& c : cases) {
        std::string text = c.text;
        const auto v = Text_to_number(text);
        EXPECT_EQ(v.has_value(), c.is_number) << c.text;
        if (v && c.is_number) {
            EXPECT_EQ(*v, c.value) << c.text;
            EXPECT_EQ(std::signbit(*v), std::signbit(c.value)) << c.text;
        }
    }
}
}
