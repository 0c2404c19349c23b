// Damaged scratch files, thousands of them from a fixed seed: each record is refused (the failure noted for
// the pass to name, the read-back tables as they were) or gives read-back values within the tables and
// finite; the code check over them never shows a figure that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "analysis/scratch_files.h"
#include "checks/code_check.h"
#include "model/model.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"
#include "support/default_project.h"
#include "support/mutations.h"

namespace {
constexpr int mutated_records = 3000;
constexpr int every_nth_checked = 4;

void replace_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // A new file each time: rewriting one in place makes the file system wait for its earlier blocks.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void expect_geometry_within_the_tables(int input)
{
    ASSERT_GE(readback_span_count, 0) << input;
    ASSERT_LE(readback_span_count, max_spans) << input;
    for (int s = 1; s <= readback_span_count; ++s) {
        EXPECT_TRUE(std::isfinite(readback_span_length[s])) << input;
        ASSERT_GE(readback_point_count[s], 0) << input;
        ASSERT_LE(readback_point_count[s], max_calc_points) << input;
        for (int j = 1; j <= readback_point_count[s]; ++j)
            EXPECT_TRUE(std::isfinite(readback_point_x[s][j])) << input;
    }
}

void expect_forces_finite(int input)
{
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j)
            EXPECT_TRUE(std::isfinite(readback_shear[s][j]) && std::isfinite(readback_moment[s][j]) &&
                        std::isfinite(readback_deflection[s][j]))
                << input;
}

void expect_utilisations_finite(int input)
{
    for (int s = 1; s <= max_spans; ++s)
        EXPECT_TRUE(std::isfinite(uf_m_max[s]) && std::isfinite(uf_v_max[s])) << input;
}

TEST(ScratchFileMutations, EachRecordIsRefusedOrReadsWithinTheTables)
{
    Remove_scratch_folder();
    Start_default_project();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const std::string geometry_path = *Scratch_file_path("Geometri");
    const std::string result_path = *Scratch_file_path("Resultater");
    const auto geometry = Read_file_bytes(geometry_path);
    const auto result = Read_file_bytes(result_path);
    ASSERT_TRUE(geometry && result);

    Mutator mutator(0x5EED0004);
    int refused = 0, read = 0;
    for (int input = 0; input < mutated_records; ++input) {
        const bool damage_geometry = input % 2 == 0;
        replace_file(geometry_path, damage_geometry ? mutator.mutate(*geometry) : *geometry);
        replace_file(result_path, damage_geometry ? *result : mutator.mutate(*result));
        ASSERT_TRUE(Prepare_scratch_folder());

        // Marks of the tables before the reading.
        readback_span_count = 99;
        readback_moment[1][3] = 12345.0f;
        bool ok = false;
        if (damage_geometry) {
            ok = Read_geometry_record();
            if (ok)
                expect_geometry_within_the_tables(input);
            else
                EXPECT_EQ(readback_span_count, 99) << input;
        } else {
            int16_t k = 1, mode = 4;
            ok = Read_result_record(k, mode);
            if (ok)
                expect_forces_finite(input);
            else
                EXPECT_EQ(readback_moment[1][3], 12345.0f) << input;
        }
        EXPECT_EQ(!ok, Scratch_failure_noted().has_value()) << input;
        ok ? ++read : ++refused;

        if (input % every_nth_checked == 0) {
            ASSERT_TRUE(Prepare_scratch_folder());
            const Code_check_outcome outcome = Code_check_all();
            if (outcome == Code_check_outcome::checked)
                expect_utilisations_finite(input);
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    Remove_scratch_folder();
}
}
