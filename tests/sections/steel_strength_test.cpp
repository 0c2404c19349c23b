// The steel strength rule: fy column by thickness, the user-defined last grade, indexes outside the table,
// the design strength, epsilon and the fy box of the main window.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/steel_strength.h"

namespace {
class SteelStrength : public testing::Test {
protected:
    void SetUp() override
    {
        // The three-line table of the material-table test: S235, S355 and the user-defined grade.
        steel_fy_table[0][1] = 235.0f;
        steel_fy_table[0][2] = 215.0f;
        steel_fy_table[1][1] = 355.0f;
        steel_fy_table[1][2] = 335.0f;
        steel_grade_last = 2;
        gamma_m0 = 1.0f;
    }
};

struct Thickness_case {
    const char* label;
    int16_t grade;
    float t_max;
    float fy;
};

class SteelStrengthByThickness : public SteelStrength, public testing::WithParamInterface<Thickness_case> {};

TEST_P(SteelStrengthByThickness, TakesTheColumnOfTheGoverningThickness)
{
    const auto& c = GetParam();
    sec_t_max = c.t_max;
    EXPECT_TRUE(Set_steel_strength(c.grade));
    EXPECT_EQ(steel_fy, c.fy);
}

INSTANTIATE_TEST_SUITE_P(Rows, SteelStrengthByThickness,
                         testing::Values(Thickness_case{"thin_first_row", 0, 10.0f, 235.0f},
                                         Thickness_case{"exactly_40_mm", 1, 40.0f, 355.0f},
                                         Thickness_case{"just_over_40_mm", 1, 40.01f, 335.0f},
                                         Thickness_case{"thick_first_row", 0, 80.0f, 215.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

struct Beyond_table_case {
    const char* label;
    int16_t grade;
    float t_max;
    bool known;
    float fy;
};

class SteelStrengthBeyondTheTable : public SteelStrength, public testing::WithParamInterface<Beyond_table_case> {};

TEST_P(SteelStrengthBeyondTheTable, PlatesOver80MmHaveNoYieldStrengthOfATableGrade)
{
    // The table's second column covers 40 to 80 mm (EN 1993-1-1 Table 3.1): beyond it a table grade has no fy,
    // though steel_fy keeps the 40-80 mm value for the display and the project file. The user types fy.
    const auto& c = GetParam();
    steel_fy = 300.0f;
    sec_t_max = c.t_max;
    EXPECT_EQ(Set_steel_strength(c.grade), c.known);
    EXPECT_EQ(steel_fy, c.fy);
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), Format_number(c.fy, "#000"));
}

INSTANTIATE_TEST_SUITE_P(Rows, SteelStrengthBeyondTheTable,
                         testing::Values(Beyond_table_case{"exactly_80_mm", 1, 80.0f, true, 335.0f},
                                         Beyond_table_case{"just_over_80_mm", 1, 80.5f, false, 335.0f},
                                         Beyond_table_case{"user_grade_85_mm", 2, 85.0f, true, 300.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

struct Kept_case {
    const char* label;
    int16_t grade;
};

class SteelStrengthKeepsTypedFy : public SteelStrength, public testing::WithParamInterface<Kept_case> {};

TEST_P(SteelStrengthKeepsTypedFy, ForTheUserGradeAndIndexesOutsideTheTable)
{
    // The user typed 300 N/mm2; the design strength and epsilon still follow it.
    steel_fy = 300.0f;
    gamma_m0 = 1.05f;
    EXPECT_TRUE(Set_steel_strength(GetParam().grade));
    EXPECT_EQ(steel_fy, 300.0f);
    EXPECT_EQ(steel_fy_design, 300.0f / 1.05f);
    EXPECT_EQ(sec_eps, static_cast<float>(std::sqrt(235.0 / 300.0)));
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), "300");
}

INSTANTIATE_TEST_SUITE_P(Indexes, SteelStrengthKeepsTypedFy,
                         testing::Values(Kept_case{"user_defined_last_row", 2}, Kept_case{"past_the_last_row", 7},
                                         Kept_case{"past_the_table", 31}, Kept_case{"negative", -1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SteelStrength, Fy275GivesEpsilonAndTheFyBox)
{
    // epsilon = sqrt(235 / 275) = sqrt(0.854545...) = 0.924416 (hand calculation).
    steel_fy_table[0][1] = 275.0f;
    sec_t_max = 20.0f;
    EXPECT_TRUE(Set_steel_strength(0));
    EXPECT_NEAR(sec_eps, 0.924416f, 1e-6f);
    EXPECT_EQ(steel_fy_design, 275.0f);
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), "275");
}

TEST_F(SteelStrength, Fy95ShowsWithALeadingZero)
{
    steel_fy_table[0][1] = 95.0f;
    EXPECT_TRUE(Set_steel_strength(0));
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), "095");
}

TEST_F(SteelStrength, ZeroFyOrGammaGivesZeroNotInfinity)
{
    // A grade row left 0 by a short table, and a gamma_M0 not yet set.
    steel_fy_table[0][1] = 0.0f;
    gamma_m0 = 0.0f;
    EXPECT_TRUE(Set_steel_strength(0));
    EXPECT_EQ(steel_fy, 0.0f);
    EXPECT_EQ(sec_eps, 0.0f);
    EXPECT_EQ(steel_fy_design, 0.0f);
}
}
