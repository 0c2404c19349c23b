// "Resultater" and "Geometri": byte layout, stale records of an earlier analysis, read failures and the
// private folder of each process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/scratch_files.h"
#include "analysis/analysis_test_beam.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"

namespace {
std::vector<uint8_t> file_bytes(const char* name)
{
    const auto bytes = Read_file_bytes(*Scratch_file_path(name));
    return bytes ? *bytes : std::vector<uint8_t>{};
}

float single_at(const std::vector<uint8_t>& bytes, size_t offset)
{
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);  // little-endian on every platform we build for
    return value;
}

int16_t i16_at(const std::vector<uint8_t>& bytes, size_t offset)
{
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

// A fresh folder for each test, so files of an earlier test never count.
class ScratchFiles : public testing::Test {
protected:
    void SetUp() override { Remove_scratch_folder(); }
    void TearDown() override { Remove_scratch_folder(); }
};
}

TEST_F(ScratchFiles, RecordLayoutPutsEachValueAtItsByte)
{
    // Two spans of 51 and 53 points (a point load on span 2 adds two).
    Make_test_beam({5.0f, 4.0f}, "R", "R");
    Add_test_point(Test_case::g, 2, 1.0f, 1.234f);
    Build_test_points();
    ASSERT_EQ(n_calc_points[1], 51);
    ASSERT_EQ(n_calc_points[2], 53);
    n_supported_nodes = 3;
    comb_moment[2][3] = 12.5f;
    comb_shear[1][51] = -3.25f;
    comb_deflection[2][53] = -7.75f;
    comb_moment[1][52] = 99.0f;  // beyond span 1's points: never written
    comb_moment[1][53] = 99.0f;
    comb_support_force[3] = 41.0f;
    comb_support_moment[1] = -6.5f;
    int16_t k = 2;
    ASSERT_TRUE(Write_result_record(k));

    const auto bytes = file_bytes("Resultater");
    ASSERT_EQ(bytes.size(), 2 * result_record_length);
    const size_t record = result_record_length;  // record 2 starts here
    // Moment field at 9328, element (s, j) at 4 (11 j + s): span 2, point 3 -> 9328 + 4 x 35 = 9468.
    EXPECT_EQ(single_at(bytes, record + 9468), 12.5f);
    EXPECT_EQ(single_at(bytes, record + 4 * (11 * 51 + 1)), -3.25f);
    EXPECT_EQ(single_at(bytes, record + 18656 + 4 * (11 * 53 + 2)), -7.75f);
    EXPECT_EQ(single_at(bytes, record + 9328 + 4 * (11 * 52 + 1)), 0.0f);
    EXPECT_EQ(single_at(bytes, record + 9328 + 4 * (11 * 53 + 1)), 0.0f);
    EXPECT_EQ(single_at(bytes, record + 27984 + 4 * 3), 41.0f);
    EXPECT_EQ(single_at(bytes, record + 28012 + 4 * 1), -6.5f);
    // Record 1 was never written: zeros.
    for (size_t i = 0; i < result_record_length; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(ScratchFiles, GeometryRecordIsPackedWithoutGap)
{
    Make_test_beam({5.0f, 4.0f}, "R", "R");
    combination_count = 4;
    ASSERT_TRUE(Write_geometry_record());
    const auto bytes = file_bytes("Geometri");
    ASSERT_EQ(bytes.size(), geometry_record_length);
    EXPECT_EQ(i16_at(bytes, 0), 2);
    EXPECT_EQ(i16_at(bytes, 2), 4);
    EXPECT_EQ(single_at(bytes, 4 + 4 * 2), 4.0f);
    EXPECT_EQ(i16_at(bytes, 48 + 2 * 1), 51);
    // point_x directly after the 22 bytes of point_count: (s, j) at 70 + 4 (11 j + s).
    EXPECT_EQ(single_at(bytes, 70 + 4 * (11 * 2 + 1)), 5.0f);  // span 1, point 2 = L
    EXPECT_EQ(single_at(bytes, 70 + 4 * (11 * 3 + 2)), calc_point_x[2][3]);
    EXPECT_EQ(single_at(bytes, 70 + 4 * (11 * 211 + 1)), 0.0f);

    ASSERT_TRUE(Read_geometry_record());
    EXPECT_EQ(readback_span_count, 2);
    EXPECT_EQ(readback_combination_count, 4);
    EXPECT_EQ(readback_span_length[2], 4.0f);
    EXPECT_EQ(readback_point_count[1], 51);
    EXPECT_EQ(readback_point_x[2][51], calc_point_x[2][51]);
}

TEST_F(ScratchFiles, FullPointCountFillsTheLastColumn)
{
    Make_test_beam({5.0f}, "R", "R");
    n_calc_points[1] = 211;
    calc_point_x[1][211] = 4.75f;
    comb_moment[1][211] = 8.0f;
    n_supported_nodes = 2;
    int16_t k = 1;
    ASSERT_TRUE(Write_result_record(k));
    ASSERT_TRUE(Write_geometry_record());
    int16_t mode = 2;
    ASSERT_TRUE(Read_result_record(k, mode));
    ASSERT_TRUE(Read_geometry_record());
    EXPECT_EQ(readback_moment[1][211], 8.0f);
    EXPECT_EQ(readback_point_count[1], 211);
    EXPECT_EQ(readback_point_x[1][211], 4.75f);
}

TEST_F(ScratchFiles, ReadModeChoosesTheFields)
{
    Make_test_beam({5.0f}, "R", "R");
    n_supported_nodes = 2;
    comb_shear[1][3] = 1.0f;
    comb_moment[1][3] = 2.0f;
    comb_deflection[1][3] = 3.0f;
    comb_support_force[2] = 4.0f;
    int16_t k = 1;
    ASSERT_TRUE(Write_result_record(k));
    const struct {
        int16_t mode;
        float shear, moment, deflection;
    } modes[] = {{1, 1, -1, -1}, {2, -1, 2, -1}, {3, -1, -1, 3}, {4, 1, 2, 3}};
    for (const auto& m : modes) {
        readback_shear[1][3] = readback_moment[1][3] = readback_deflection[1][3] = -1.0f;
        readback_support_force[2] = 0.0f;
        int16_t mode = m.mode;
        ASSERT_TRUE(Read_result_record(k, mode));
        EXPECT_EQ(readback_shear[1][3], m.shear) << m.mode;
        EXPECT_EQ(readback_moment[1][3], m.moment) << m.mode;
        EXPECT_EQ(readback_deflection[1][3], m.deflection) << m.mode;
        EXPECT_EQ(readback_support_force[2], 4.0f) << m.mode;
    }
}

TEST_F(ScratchFiles, ShorterRunAfterLongerOneReadsItsOwnCounts)
{
    // Five spans, 17 combinations, then two spans, 4 combinations: "Resultater" keeps 17 records and
    // "Geometri" the lengths of spans 3 to 5, but the counts read back are those of the second run.
    Make_test_beam({5, 5, 5, 5, 6.5f}, "R", "R");
    for (int s = 1; s <= 5; ++s) {
        Add_test_uniform(Test_case::g, s, 1.0f);
        Add_test_uniform(Test_case::q1, s, 2.0f);
    }
    annex_code = "Euc";
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, 17);

    model_reset();
    Make_test_beam({4, 4}, "R", "R");
    Add_test_uniform(Test_case::g, 1, 1.0f);
    Add_test_uniform(Test_case::q1, 2, 2.0f);
    annex_code = "Euc";
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, 4);

    EXPECT_EQ(file_bytes("Resultater").size(), 17 * result_record_length);
    const auto geometry = file_bytes("Geometri");
    EXPECT_EQ(single_at(geometry, 4 + 4 * 5), 6.5f);  // span 5 of the first run
    ASSERT_TRUE(Read_geometry_record());
    EXPECT_EQ(readback_span_count, 2);
    EXPECT_EQ(readback_combination_count, 4);
    EXPECT_EQ(readback_span_length[2], 4.0f);
}

// The reader shows no box of its own: it notes the folder and the reason, which the pass reports once.
TEST_F(ScratchFiles, MissingRecordIsNotedWithItsReasonAndKeepsTheTables)
{
    Make_test_beam({5.0f}, "R", "R");
    n_supported_nodes = 2;
    readback_moment[1][3] = 5.0f;
    int16_t k = 1, mode = 4;
    ASSERT_TRUE(Prepare_scratch_folder());
    EXPECT_FALSE(Read_result_record(k, mode));  // no file yet
    ASSERT_TRUE(Scratch_failure_noted());
    EXPECT_EQ(Scratch_failure_noted()->folder, *Scratch_folder());
    EXPECT_EQ(Scratch_failure_noted()->error, ENOENT);

    ASSERT_TRUE(Prepare_scratch_folder());
    EXPECT_FALSE(Scratch_failure_noted());
    ASSERT_TRUE(Write_result_record(k));
    k = 2;
    EXPECT_FALSE(Read_result_record(k, mode));  // not written: no silent zeros
    ASSERT_TRUE(Scratch_failure_noted());
    EXPECT_EQ(Scratch_failure_noted()->error, 0);  // the file is there, the record is not
    EXPECT_EQ(readback_moment[1][3], 5.0f);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST_F(ScratchFiles, GeometryWithCountsBeyondTheTablesIsRefused)
{
    EXPECT_FALSE(Read_geometry_record());  // no file
    Make_test_beam({5.0f}, "R", "R");
    n_calc_points[1] = 300;  // a damaged count
    ASSERT_TRUE(Write_geometry_record());
    readback_span_count = 9;
    EXPECT_FALSE(Read_geometry_record());
    EXPECT_EQ(readback_span_count, 9);
}

// A count past the tables (a damaged project) once ran the loops to index 300 of the 211-point tables.
TEST_F(ScratchFiles, CountsPastTheTablesStopAtTheirLastEntry)
{
    Make_test_beam({5.0f}, "R", "R");
    n_calc_points[1] = 300;
    n_supported_nodes = 40;
    comb_moment[1][max_calc_points] = 7.5f;
    int16_t k = 1, mode = 4;
    ASSERT_TRUE(Write_result_record(k));
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_EQ(readback_moment[1][max_calc_points], 7.5f);
}

TEST_F(ScratchFiles, TwoProcessesKeepTheirOwnFiles)
{
    Make_test_beam({5.0f}, "R", "R");
    n_supported_nodes = 2;
    comb_moment[1][3] = 1.0f;
    int16_t k = 1;
    ASSERT_TRUE(Write_result_record(k));
    const std::string own_folder = *Scratch_folder();

    int to_parent[2], to_child[2];
    ASSERT_EQ(pipe(to_parent), 0);
    ASSERT_EQ(pipe(to_child), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The second copy of the program: it writes its own analysis while the first one still runs.
        comb_moment[1][3] = 2.0f;
        int16_t record = 1, mode = 4;
        bool ok = Write_result_record(record) && Read_result_record(record, mode) && readback_moment[1][3] == 2.0f;
        const std::string folder = Scratch_folder().value_or("");
        ok = ok && write(to_parent[1], folder.c_str(), folder.size() + 1) > 0;
        char go = 0;
        ok = ok && read(to_child[0], &go, 1) == 1;  // wait until the first copy has read its record
        Remove_scratch_folder();
        _exit(ok ? 0 : 1);
    }
    char folder[4096] = {};
    ASSERT_GT(read(to_parent[0], folder, sizeof folder - 1), 0);
    int16_t mode = 4;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_EQ(readback_moment[1][3], 1.0f);
    EXPECT_NE(std::string(folder), own_folder);
    ASSERT_EQ(write(to_child[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(folder));  // the second copy removed its folder
    for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]})
        close(fd);
}

TEST_F(ScratchFiles, FolderIsRemovedWhenTheProcessEnds)
{
    int to_parent[2];
    ASSERT_EQ(pipe(to_parent), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string folder = Scratch_folder().value_or("");
        const bool ok = !folder.empty() && write(to_parent[1], folder.c_str(), folder.size() + 1) > 0;
        std::exit(ok ? 0 : 1);  // a normal end of the program
    }
    char folder[4096] = {};
    ASSERT_GT(read(to_parent[0], folder, sizeof folder - 1), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::string(folder).empty());
    EXPECT_FALSE(std::filesystem::exists(folder));
    close(to_parent[0]);
    close(to_parent[1]);
}
