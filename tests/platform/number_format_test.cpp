// Format patterns and the general form, on a point and on a comma system.
#include <gtest/gtest.h>

#include "model/model.h"
#include "platform/number_format.h"
#include "support/comma_locale.h"

namespace {
struct Format_case {
    double value;
    const char* pattern;
    const char* point_text;
    const char* comma_text;
};

const Format_case format_cases[] = {
    {95, "#000", "095", "095"},
    {95, "#00", "95", "95"},
    {5, "#00", "05", "05"},
    {12.5, "0.00", "12.50", "12,50"},
    {1.185216e9, "0.000E+0", "1.185E+9", "1,185E+9"},
    {0.000123, "0.000E+0", "1.230E-4", "1,230E-4"},
    {5, "0.000", "5.000", "5,000"},
    {2.675, "0.00", "2.68", "2,68"},     // decimal half rounds away from zero, as written
    {0.945f, "0.00", "0.95", "0,95"},    // the single 0.9449999 shows as the decimal it stands for
    {-0.001, "0.00", "0.00", "0,00"},    // no sign on a value that shows as zero
    {-12.345, "##0.0", "-12.3", "-12,3"},
    {0.25, "##0.0", "0.3", "0,3"},
    {999.96, "##0.0", "1000.0", "1000,0"},
    {3, "0", "3", "3"},
    {2.5, "0", "3", "3"},
    {0.7f, "0.0", "0.7", "0,7"},
    {0, "#0.000", "0.000", "0,000"},
};

TEST(FormatNumber, PatternsOnBothSystems)
{
    for (const auto& c : format_cases) {
        decimal_comma = 0;
        EXPECT_EQ(Format_number(c.value, c.pattern), c.point_text) << c.value << " " << c.pattern;
        decimal_comma = -1;
        EXPECT_EQ(Format_number(c.value, c.pattern), c.comma_text) << c.value << " " << c.pattern;
    }
}

struct General_case {
    float value;
    const char* text;
};

const General_case general_cases[] = {
    {82.5f, "82.5"}, {12.5f, "12.5"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {1234567.0f, "1234567"},
    {12345678.0f, "1.234568E+07"}, {-3.0f, "-3"}, {0.0f, "0"}, {0.945f, "0.945"}, {600.0f, "600"},
};

TEST(FormatGeneral, ShortestFormOfUpToSevenDigits)
{
    for (const auto& c : general_cases)
        EXPECT_EQ(Format_general(c.value), c.text) << c.value;
    decimal_comma = -1;
    EXPECT_EQ(Format_general(82.5f), "82,5");
}
}

namespace {
// Patterns with blanks around their digits, as the drawings and the printed page label values with them.
const Format_case blank_pattern_cases[] = {
    {3, " 0 ", " 3 ", " 3 "},
    {2.5, "#0.00  ", "2.50  ", "2,50  "},
    {2.5, " #0.00 ", " 2.50 ", " 2,50 "},
    {1500, " #00", " 1500", " 1500"},
    {23, " 0.000 ", " 23.000 ", " 23,000 "},
    {-3.456, "##0.00 ", "-3.46 ", "-3,46 "},
    {2, "0 ", "2 ", "2 "},
    {-2.5, " #0.00 ", "- 2.50 ", "- 2,50 "},   // the sign stands before the leading blanks
    {-0.001, " #0.00 ", " 0.00 ", " 0,00 "},   // a value that shows as zero has no sign
};

TEST(FormatNumber, BlanksAroundThePatternStayInTheText)
{
    for (const auto& c : blank_pattern_cases) {
        decimal_comma = 0;
        EXPECT_EQ(Format_number(c.value, c.pattern), c.point_text) << c.value << " '" << c.pattern << "'";
        decimal_comma = -1;
        EXPECT_EQ(Format_number(c.value, c.pattern), c.comma_text) << c.value << " '" << c.pattern << "'";
    }
}

const Format_case printed_cases[] = {
    {3, "", " 3 ", " 3 "},
    {-3, "", "-3 ", "-3 "},
    {-0.0, "", " 0 ", " 0 "},  // minus zero is not negative
    {12.5, "", " 12.5 ", " 12,5 "},
};

TEST(FormatPrintedNumber, BlankForTheSignBeforeAndOneAfter)
{
    for (const auto& c : printed_cases) {
        decimal_comma = 0;
        EXPECT_EQ(Format_printed_number(static_cast<float>(c.value)), c.point_text) << c.value;
        decimal_comma = -1;
        EXPECT_EQ(Format_printed_number(static_cast<float>(c.value)), c.comma_text) << c.value;
    }
}

// The patterns write our own decimal mark, never the C library's: under a comma locale the same texts as
// under the C locale, and under a locale whose mark has two bytes no stray byte.
class FormatUnderLocale : public testing::TestWithParam<const char*> {};

TEST_P(FormatUnderLocale, PatternsAndGeneralFormFollowOnlyTheDecimalComma)
{
    const Locale_for_test locale(GetParam());
    ASSERT_TRUE(locale.active()) << GetParam() << " missing: run ./setup.sh, which installs Debian's locales";
    ASSERT_NE(Locale_for_test::c_library_decimal_mark(), ".");
    decimal_comma = -1;
    EXPECT_EQ(Format_number(2.5, "0.00"), "2,50");
    decimal_comma = 0;
    EXPECT_EQ(Format_number(2.5, "0.00"), "2.50");
    const auto expect_cases = [](const auto& cases) {
        for (const Format_case& c : cases) {
            decimal_comma = 0;
            EXPECT_EQ(Format_number(c.value, c.pattern), c.point_text) << c.value << " '" << c.pattern << "'";
            decimal_comma = -1;
            EXPECT_EQ(Format_number(c.value, c.pattern), c.comma_text) << c.value << " '" << c.pattern << "'";
        }
    };
    expect_cases(format_cases);
    expect_cases(blank_pattern_cases);
    decimal_comma = 0;
    for (const auto& c : general_cases)
        EXPECT_EQ(Format_general(c.value), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatUnderLocale, testing::Values(norwegian_locale, pashto_locale),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });
}
