// The bytes of "Resultater" and "Geometri" that every beam of the continuous-beam tests and the benchmark's
// worst-case project write, as FNV-1a 64-bit digests. The expected digests were taken from the program
// before its load lists were regrouped by load case: the regrouping is a pure refactoring, so not one byte
// (a value, the order of the combinations, the layout) may change. A change meant to alter the numbers
// has to explain each digest it replaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/continuous_beam_cases.h"
#include "analysis/recalculation.h"
#include "model/model.h"
#include "platform/number_input.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"
#include "support/worst_case_project.h"

namespace {
// FNV-1a, 64 bits: offset basis 14695981039346656037, prime 1099511628211 (Fowler, Noll, Vo).
uint64_t fnv1a_64(const std::vector<uint8_t>& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

struct File_digest {
    size_t length;
    uint64_t digest;
};

bool operator==(const File_digest& a, const File_digest& b)
{
    return a.length == b.length && a.digest == b.digest;
}

void PrintTo(const File_digest& d, std::ostream* os)
{
    *os << "{" << d.length << ", 0x" << std::hex << d.digest << std::dec << "}";
}

File_digest digest_of(const char* file_name)
{
    const auto path = Scratch_file_path(file_name);
    const auto bytes = path ? Read_file_bytes(*path) : std::nullopt;
    return bytes ? File_digest{bytes->size(), fnv1a_64(*bytes)} : File_digest{0, 0};
}

// One analysis that writes the scratch files; true when it completed.
struct Scratch_run {
    std::string name;
    std::function<bool()> run;
};

void PrintTo(const Scratch_run& r, std::ostream* os)
{
    *os << r.name;
}

bool worst_case_pass(char decimal_mark)
{
    if (!Enter_worst_case_project(decimal_mark))
        return false;
    Recalculate_all();
    return results_current && combination_count == 17;
}

std::vector<Scratch_run> scratch_runs()
{
    std::vector<Scratch_run> runs;
    for (const Beam_case& c : beam_cases)
        runs.push_back({std::string("beam_") + c.name, [&c] {
                            Load_beam_case(c);
                            return Run_test_analysis(1);
                        }});
    for (const Pattern_run_case& c : pattern_run_cases)
        runs.push_back({std::string("pattern_run_") + c.name, [&c] {
                            Load_pattern_run_case(c);
                            return Run_test_analysis(2);
                        }});
    for (const End_load_case& c : end_load_cases)
        runs.push_back({std::string("end_load_") + c.name, [&c] {
                            Load_end_load_case(c);
                            return Run_test_analysis(1);
                        }});
    runs.push_back({"worst_case_project", [] { return worst_case_pass('.'); }});
    // The loads typed with a decimal comma must give the very same bytes.
    runs.push_back({"worst_case_project_comma", [] { return worst_case_pass(','); }});
    return runs;
}

struct Expected_digests {
    const char* run;
    File_digest results;   // "Resultater"
    File_digest geometry;  // "Geometri"
};

// Taken before the load lists were regrouped by load case (see the file comment).
const std::vector<Expected_digests> expected_digests = {
    {"beam_three_equal_spans_uniform", {28040, 0x2916520bba7efb1f}, {9398, 0x925b2b4f25396f7d}},
    {"beam_two_unequal_spans_uniform", {28040, 0xa4d0c15fbd2f61b1}, {9398, 0xa20f41245d8efbd7}},
    {"beam_cantilevers_at_both_ends", {28040, 0x1e94af3af2901dcb}, {9398, 0xad616c8d8a74b70d}},
    {"beam_propped_cantilever_point_load", {28040, 0x1f0f2015ea31099e}, {9398, 0x40f982a12e391200}},
    {"beam_fixed_ends_point_load", {28040, 0x7d0881b428ad9ba1}, {9398, 0x55321ab03f563080}},
    {"beam_triangular_load_simply_supported", {28040, 0xda69abee3abe8a60}, {9398, 0x4206cab963717272}},
    {"beam_five_unequal_spans_fixed_start", {28040, 0x238cdeaa5b612a32}, {9398, 0x7bbb57e0beab9568}},
    {"beam_free_start_before_one_span", {28040, 0x497e56317fd58e36}, {9398, 0x94bc5b94117724da}},
    {"beam_cantilever_uniform_and_point", {28040, 0x334ff424afbae42c}, {9398, 0x83ccf39cbab4a92c}},
    {"beam_very_unequal_spans", {28040, 0xdb5a4d9de562e376}, {9398, 0xf9881e440ae28c3b}},
    {"beam_cantilever_from_a_fixed_end", {28040, 0xb821e916808dfcb6}, {9398, 0x8db9eeb3aea583f2}},
    {"beam_five_spans_free_start_fixed_end", {28040, 0xa3087c19a52c5d72}, {9398, 0xf58ddcbe36da98f4}},
    {"beam_point_loads_next_to_the_interior_support", {28040, 0xd9c6dfd7f121669a}, {9398, 0x5a4456938d522582}},
    {"pattern_run_five_unequal_spans_euc_610b", {476680, 0xe78b96398d285aec}, {9398, 0x2a9fe7c3e297d505}},
    {"pattern_run_cantilevers_at_both_ends_euc_610a", {224320, 0x3f08362fb60bd980}, {9398, 0xbbc990008b9f7605}},
    {"pattern_run_four_spans_fixed_start_cantilever_end_swe_610b",
     {364520, 0x77af9ad54a012004}, {9398, 0x476cc1fa8b6b9914}},
    {"pattern_run_two_spans_fixed_end_nor_610a", {112160, 0xfcafbdfe0d0c29f4}, {9398, 0x031cc6011b2e89e8}},
    {"pattern_run_three_spans_user_factors_610b", {224320, 0x4f4743ba6492f7eb}, {9398, 0x72ccffac09e5cb73}},
    {"end_load_clockwise_moment_at_a_simple_start", {28040, 0x0e77acbb951fb6d8}, {9398, 0x51371506c4c778d3}},
    {"end_load_clockwise_moment_at_a_simple_end", {28040, 0x557cad38f5324bf9}, {9398, 0x590c9f4fc0b7dfd4}},
    {"end_load_clockwise_moment_over_the_interior_support", {28040, 0xd50ddb5927f03e5d}, {9398, 0x6c4f457079851dc0}},
    {"end_load_clockwise_moment_at_a_cantilever_tip", {28040, 0xbe8dc6cfc2c63d0a}, {9398, 0x03884eadacd91ef4}},
    {"end_load_clockwise_moment_at_a_free_start", {28040, 0x3c8af566ca2762bd}, {9398, 0xd69374713280b1fd}},
    {"worst_case_project", {476680, 0x7c080e7f50fe6bfb}, {9398, 0x5670fbf030c718f0}},
    {"worst_case_project_comma", {476680, 0x7c080e7f50fe6bfb}, {9398, 0x5670fbf030c718f0}},
};

// Each run starts from an empty scratch folder, so no record of an earlier run counts.
class Scratch_file_bytes : public testing::TestWithParam<Scratch_run> {
protected:
    void SetUp() override { Remove_scratch_folder(); }
    void TearDown() override
    {
        Remove_scratch_folder();
        Set_system_decimal_mark('.');
    }
};
}

TEST_P(Scratch_file_bytes, AreTheBytesWrittenBeforeTheLoadListsWereRegrouped)
{
    const Scratch_run& r = GetParam();
    ASSERT_TRUE(r.run());
    const File_digest results = digest_of("Resultater");
    const File_digest geometry = digest_of("Geometri");
    const Expected_digests* expected = nullptr;
    for (const Expected_digests& e : expected_digests)
        if (r.name == e.run)
            expected = &e;
    ASSERT_NE(expected, nullptr) << "no digests for " << r.name << ": Resultater " << testing::PrintToString(results)
                                 << ", Geometri " << testing::PrintToString(geometry);
    EXPECT_EQ(results, expected->results);
    EXPECT_EQ(geometry, expected->geometry);
}

INSTANTIATE_TEST_SUITE_P(ScratchFileDigests, Scratch_file_bytes, testing::ValuesIn(scratch_runs()),
                         [](const auto& info) { return info.param.name; });
