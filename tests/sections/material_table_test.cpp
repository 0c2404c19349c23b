// Reading the material table: rows, the user-defined last row, the 31-row limit, missing files and fields,
// and the shipped table.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "sections/material_table.h"
#include "support/fixture_folder.h"

namespace {
// Each test gets its own folder and points program_folder at it, so Read_material_table reads only
// the PilvoECmat.dat that the test writes there.
class MaterialTable : public testing::Test {
protected:
    Fixture_folder folder;
    void SetUp() override { program_folder = folder.path(); }
};

TEST_F(MaterialTable, ThreeLinesGiveTwoTableGradesAndTheUserGrade)
{
    // Each line is a name, fy for thickness up to 40 mm (column 1) and fy above 40 mm (column 2),
    // separated by tabs; steel_grade_last is the index of the last row read, the user's grade.
    folder.write_text("PilvoECmat.dat", "S235\t235\t215\nS355\t355\t335\nUser defined\t0\t0\n");
    ASSERT_TRUE(Read_material_table());
    EXPECT_EQ(steel_grade_last, 2);
    EXPECT_EQ(steel_grade_name[0], "S235");
    EXPECT_EQ(steel_grade_name[2], "User defined");
    EXPECT_EQ(steel_fy_table[1][1], 355.0f);
    EXPECT_EQ(steel_fy_table[1][2], 335.0f);
}

TEST_F(MaterialTable, WindowsLineEndsAndCommaDecimalsAreRead)
{
    // CRLF line ends are accepted, and a comma decimal separator reads as a point, giving 235.5.
    folder.write_text("PilvoECmat.dat", "S235\t235,5\t215\r\nUser\t0\t0\r\n");
    ASSERT_TRUE(Read_material_table());
    EXPECT_EQ(steel_grade_last, 1);
    EXPECT_EQ(steel_grade_name[0], "S235");
    EXPECT_EQ(steel_fy_table[0][1], 235.5f);
    EXPECT_EQ(steel_fy_table[0][2], 215.0f);
}

// 33 lines are written but only rows 0 to 30 are read, so row 30 holds G30 with 200 + 30 = 230.
TEST_F(MaterialTable, ALongerTableStopsAtThirtyOneRows)
{
    std::string text;
    for (int n = 0; n < 33; ++n)
        text += "G" + std::to_string(n) + "\t" + std::to_string(200 + n) + "\t" + std::to_string(100 + n) + "\n";
    folder.write_text("PilvoECmat.dat", text);
    ASSERT_TRUE(Read_material_table());
    EXPECT_EQ(steel_grade_last, 30);
    EXPECT_EQ(steel_grade_name[30], "G30");
    EXPECT_EQ(steel_fy_table[30][1], 230.0f);
}

// A missing field (row 0, column 2) or an unreadable one (row 1, column 1) keeps the value already
// in the table; reading still goes on to the last row, yet the result is false.
TEST_F(MaterialTable, ALineWithMissingOrBadFieldsKeepsThoseValues)
{
    steel_fy_table[0][2] = 123.0f;
    steel_fy_table[1][1] = 77.0f;
    folder.write_text("PilvoECmat.dat", "S235\t235\nS275\tabc\t255\nUser\t0\t0\n");
    EXPECT_FALSE(Read_material_table());  // named at start-up
    EXPECT_EQ(steel_grade_last, 2);
    EXPECT_EQ(steel_fy_table[0][1], 235.0f);
    EXPECT_EQ(steel_fy_table[0][2], 123.0f);
    EXPECT_EQ(steel_fy_table[1][1], 77.0f);
    EXPECT_EQ(steel_fy_table[1][2], 255.0f);
}

// label names the test instance; complete is the result Read_material_table must return for text.
struct Table_case {
    const char* label;
    const char* text;
    bool complete;
};

// Adds the test parameter to the folder fixture, so each case reads its own file.
class MaterialTableRows : public MaterialTable, public testing::WithParamInterface<Table_case> {};

// A table the start-up must name: no grade at all, or a grade whose yield strength does not read (it once
// became fy 0 without a message). The last row, the user's grade, may hold anything.
TEST_P(MaterialTableRows, IsCompleteOnlyWhenEveryTableGradeReads)
{
    folder.write_text("PilvoECmat.dat", GetParam().text);
    EXPECT_EQ(Read_material_table(), GetParam().complete);
}

// A lone row is the user's grade and needs no check, so it counts as complete; 1e39 lies beyond
// the float range; a zero or negative fy fails; the user row is free even when it does not read.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialTableRows,
    testing::Values(Table_case{"empty", "", false},
                    Table_case{"one_user_row", "User\tx\t\n", true},
                    Table_case{"fy_abc", "S235\tabc\t215\nUser\t0\t0\n", false},
                    Table_case{"fy_over_40_missing", "S235\t235\nUser\t0\t0\n", false},
                    Table_case{"fy_zero", "S235\t0\t215\nUser\t0\t0\n", false},
                    Table_case{"fy_negative", "S235\t235\t-215\nUser\t0\t0\n", false},
                    Table_case{"fy_too_large", "S235\t1e39\t215\nUser\t0\t0\n", false},
                    Table_case{"user_row_unread", "S235\t235\t215\nUser\tabc\n", true},
                    Table_case{"every_row_reads", "S235\t235\t215\nS355\t355\t335\nUser\t355\t335\n", true}),
    [](const testing::TestParamInfo<Table_case>& info) { return std::string(info.param.label); });

// With no file, nothing is read and steel_grade_last becomes -1.
TEST_F(MaterialTable, AMissingFileReadsNoGrade)
{
    EXPECT_FALSE(Read_material_table());
    EXPECT_EQ(steel_grade_last, -1);
}

TEST(ShippedMaterialTable, HoldsAtMost31GradesWithS355InRowTwo)
{
    // EN 1993-1-1 Table 3.1: S355 (EN 10025-2) fy 355 N/mm2 for t <= 40 mm, 335 N/mm2 for 40 < t <= 80 mm;
    // S235 235 / 215; S450 440 / 410.
    program_folder = ZOLM_BUILD_DATA_DIR;
    // The shipped file must read completely; rows 0, 2 and 3 are checked against the values of the
    // table quoted above.
    ASSERT_TRUE(Read_material_table());
    EXPECT_GE(steel_grade_last, 1);
    EXPECT_LE(steel_grade_last, 30);
    EXPECT_EQ(steel_grade_name[0], "S235");
    EXPECT_EQ(steel_fy_table[0][1], 235.0f);
    EXPECT_EQ(steel_fy_table[0][2], 215.0f);
    EXPECT_EQ(steel_grade_name[2], "S355");
    EXPECT_EQ(steel_fy_table[2][1], 355.0f);
    EXPECT_EQ(steel_fy_table[2][2], 335.0f);
    EXPECT_EQ(steel_grade_name[3], "S450");
    EXPECT_EQ(steel_fy_table[3][1], 440.0f);
    EXPECT_EQ(steel_fy_table[3][2], 410.0f);
    EXPECT_EQ(steel_grade_name[steel_grade_last], "User defined");
    // Every table grade except the user's last row has a positive fy, and its fy above 40 mm is no
    // larger than its fy up to 40 mm.
    for (int row = 0; row < steel_grade_last; ++row) {
        EXPECT_GT(steel_fy_table[row][1], 0.0f) << steel_grade_name[row];
        EXPECT_LE(steel_fy_table[row][2], steel_fy_table[row][1]) << steel_grade_name[row];
    }
}
}
