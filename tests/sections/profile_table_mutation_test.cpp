// Damaged profile tables, thousands of them from a fixed seed: a file shorter than its records is reported
// (for the start-up to name it) and gives no verifiable section; a whole one gives sections that are not verifiable or have finite properties
// of at least the physical sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/record_codec.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"
#include "support/fixture_folder.h"
#include "support/mutations.h"
#include "support/section_helpers.h"

namespace {
constexpr int mutated_tables = 3000;

// A family of each kind of loader: rolled I, channel, hollow, British I and British channel.
struct Table_family {
    const char* file;
    bool (*read)();
    void (*choose)(int16_t row);
};

const Table_family families[] = {
    {"hea.dat", Read_table_hea, [](int16_t row) { section_type = section_hea, row_hea = row; }},
    {"upe.dat", Read_table_upe, [](int16_t row) { section_type = section_upe, row_upe = row; }},
    {"shs.dat", Read_table_shs, [](int16_t row) { section_type = section_shs_hot, row_shs = row; }},
    {"uc.dat", Read_table_uc, [](int16_t row) {
         section_type = section_british_u, british_u_subtype = british_uc, row_uc = row;
     }},
    {"pfc.dat", Read_table_pfc, [](int16_t row) {
         section_type = section_british_c, british_c_subtype = british_pfc, row_pfc = row;
     }},
};

TEST(ProfileTableMutations, AShortTableIsNamedAndEveryOtherGivesSoundSectionsOrNone)
{
    const Fixture_folder folder;
    program_folder = folder.path();
    Use_one_table_grade_s355();
    std::vector<std::vector<uint8_t>> shipped;
    for (const auto& family : families) {
        const auto bytes = Read_file_bytes(std::string(ZOLM_BUILD_DATA_DIR) + "/" + family.file);
        ASSERT_TRUE(bytes) << family.file;
        shipped.push_back(*bytes);
    }
    Mutator mutator(0x5EED0002);
    int short_tables = 0, whole_tables = 0;
    for (int input = 0; input < mutated_tables; ++input) {
        const size_t f = static_cast<size_t>(input) % std::size(families);
        const auto bytes = mutator.mutate(shipped[f]);
        // A new file each time: rewriting one in place makes the file system wait for its earlier blocks.
        std::filesystem::remove(folder.path() + "/" + families[f].file);
        folder.write_bytes(families[f].file, bytes);
        // The shipped file holds exactly the records its reader reads; a shorter one is reported.
        const bool whole = bytes.size() >= shipped[f].size();
        EXPECT_EQ(families[f].read(), whole) << input;
        whole ? ++whole_tables : ++short_tables;

        families[f].choose(static_cast<int16_t>(mutator.below(40)));
        Calc_section(1);
        if (!whole) {
            EXPECT_FALSE(sec_valid) << input;
        } else if (sec_valid) {
            for (const float v : {sec_area, sec_iy, sec_wel_y, sec_mass, steel_fy})
                EXPECT_TRUE(std::isfinite(v) && v >= 0) << input;
            EXPECT_GE(sec_area, 0.01f) << input;
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(short_tables, 0);
    EXPECT_GT(whole_tables, 0);
}
}
