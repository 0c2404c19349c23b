// Damaged material tables, thousands of them from a fixed seed: each is reported (for the start-up to name
// it) or gives grades that all have finite, positive yield strengths, the user's last row excepted.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/model.h"
#include "sections/material_table.h"
#include "support/fixture_folder.h"
#include "support/mutations.h"

namespace {
constexpr int mutated_tables = 3000;

TEST(MaterialTableMutations, EachTableIsReportedOrGivesUsableGrades)
{
    std::ifstream in(std::string(ZOLM_BUILD_DATA_DIR) + "/" + material_table_file, std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());
    const Fixture_folder folder;
    program_folder = folder.path();
    Mutator mutator(0x5EED0003);
    int reported = 0, read = 0;
    for (int input = 0; input < mutated_tables; ++input) {
        // A new file each time: rewriting one in place makes the file system wait for its earlier blocks.
        std::filesystem::remove(folder.path() + "/" + material_table_file);
        folder.write_text(material_table_file, mutator.mutate(shipped));
        const bool usable = Read_material_table();
        EXPECT_GE(steel_grade_last, -1) << input;
        EXPECT_LE(steel_grade_last, 30) << input;
        if (usable) {
            ++read;
            EXPECT_GE(steel_grade_last, 0) << input;
            for (int row = 0; row < steel_grade_last; ++row)
                for (int column = 1; column <= 2; ++column) {
                    const float fy = steel_fy_table[row][column];
                    EXPECT_TRUE(std::isfinite(fy) && fy > 0) << input << " row " << row;
                }
        } else {
            ++reported;
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(reported, 0);
}
}
