// The defaults file: byte layout, the shipped record, and what start-up does with a missing, short or
// unusable user file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/data_folder.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "support/fixture_folder.h"
#include "support/temp_config_folder.h"

namespace {
const char* const unreadable_message = "Error occurred trying to Use open Zolm_Ec3_defaultdata  , please retry.";

class DefaultsFile : public testing::Test {
protected:
    void SetUp() override { program_folder = Program_data_folder(); }

    void write_user_file(const std::vector<uint8_t>& bytes)
    {
        std::filesystem::create_directories(config.program_folder());
        std::ofstream out(Defaults_file_user_path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static float single_at(const std::vector<uint8_t>& bytes, size_t offset)
    {
        float v;
        std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }
    static int16_t i16_at(const std::vector<uint8_t>& bytes, size_t offset)
    {
        return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }

    // The settings of the shipped record, as the design basis of the program states them.
    static void expect_shipped_settings()
    {
        EXPECT_EQ(annex_code, "Euc");
        EXPECT_FLOAT_EQ(eta_user, 1.2f);
        EXPECT_FLOAT_EQ(gamma_m0_user, 1.0f);
        EXPECT_FLOAT_EQ(gamma_m1_user, 1.0f);
        EXPECT_EQ(steel_grade_index, 2);
        EXPECT_FLOAT_EQ(steel_fy, 355.0f);
        EXPECT_DOUBLE_EQ(steel_e_input, 210000.0);
        EXPECT_EQ(psi0_index_q1, 5);
        EXPECT_EQ(psi0_index_q2, 5);
        EXPECT_EQ(safety_class_swe, 3);
        EXPECT_EQ(reliability_class_nor, 2);
        EXPECT_EQ(safety_class_fin, 2);
        EXPECT_EQ(safety_class_den, 2);
        // EN 1990 recommended values with psi0 = 0.7: 6.10a G 1.35, Q 1.5 x 0.7 = 1.05; 6.10b G 0.85 x 1.35
        // = 1.1475, Q1 1.5, Q2 1.05; SLS G 1.0, Q1 1.0, Q2 0.7.
        const float expected[12] = {1.0f, 1.0f, 1.35f, 1.1475f, 1.0f, 1.0f, 1.05f, 1.5f, 0.7f, 0.7f, 1.05f, 1.05f};
        const float actual[12] = {user_factor_g_sls_a,  user_factor_g_sls_b,  user_factor_g_uls_a,
                                  user_factor_g_uls_b,  user_factor_q1_sls_a, user_factor_q1_sls_b,
                                  user_factor_q1_uls_a, user_factor_q1_uls_b, user_factor_q2_sls_a,
                                  user_factor_q2_sls_b, user_factor_q2_uls_a, user_factor_q2_uls_b};
        for (int i = 0; i < 12; ++i)
            EXPECT_FLOAT_EQ(actual[i], expected[i]) << "user load factor " << i;
    }

    Temp_config_folder config;
};
}

TEST_F(DefaultsFile, ShippedRecordHoldsTheDesignBasis)
{
    const auto bytes = Read_file_bytes(Defaults_file_shipped_path());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 88u);
    ASSERT_TRUE(Decode_defaults_record(*bytes));
    EXPECT_EQ(language_code, "Eng");
    expect_shipped_settings();
}

TEST_F(DefaultsFile, CompiledInSettingsEncodeToTheShippedBytes)
{
    Set_shipped_defaults();
    EXPECT_EQ(Encode_defaults_record(), *Read_file_bytes(Defaults_file_shipped_path()));
}

TEST_F(DefaultsFile, NewFileIs88BytesWithFieldsAtTheirOffsets)
{
    Set_shipped_defaults();
    annex_code = "Uk ";
    language_code = "Nor";
    steel_grade_index = 7;
    psi0_index_q2 = 8;
    safety_class_den = 1;
    steel_e_input = 205000.0;
    user_factor_q2_uls_b = 1.25f;

    ASSERT_FALSE(std::filesystem::exists(Defaults_file_user_path()));
    Write_defaults_file();

    const auto bytes = Read_file_bytes(Defaults_file_user_path());
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 88u);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 3), "Nor");
    EXPECT_EQ((*bytes)[3], 0x55);
    EXPECT_EQ((*bytes)[4], 0x6B);
    EXPECT_EQ((*bytes)[5], 0x20);
    EXPECT_EQ(i16_at(*bytes, 18), 7);
    EXPECT_FLOAT_EQ(single_at(*bytes, 24), 205000.0f);
    EXPECT_EQ(i16_at(*bytes, 30), 8);
    EXPECT_EQ(i16_at(*bytes, 38), 1);
    EXPECT_FLOAT_EQ(single_at(*bytes, 84), 1.25f);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST_F(DefaultsFile, WrittenFileReadsBack)
{
    Set_shipped_defaults();
    annex_code = "Swe";
    safety_class_swe = 1;
    safety_class_fin = 3;
    Write_defaults_file();
    model_reset();
    program_folder = Program_data_folder();

    Read_defaults_file();

    EXPECT_EQ(annex_code, "Swe");
    EXPECT_EQ(safety_class_swe, 1);
    EXPECT_EQ(safety_class_fin, 3);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST_F(DefaultsFile, MissingUserFileTakesTheShippedRecordSilently)
{
    Read_defaults_file();
    expect_shipped_settings();
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

// The bytes are made when the test runs, after the model exists.
struct Unusable_case {
    const char* label;
    std::vector<uint8_t> (*make)();
};
void PrintTo(const Unusable_case& c, std::ostream* os)
{
    *os << c.label;
}

class DefaultsFileUnusable : public DefaultsFile, public testing::WithParamInterface<Unusable_case> {};

TEST_P(DefaultsFileUnusable, IsReportedOnceThenTheShippedRecordIsTaken)
{
    write_user_file(GetParam().make());

    Read_defaults_file();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, unreadable_message);
    EXPECT_EQ(Recorded_message_log().shown[0].icon, Msg_icon::warning);
    expect_shipped_settings();
}

// The shipped record with the settings changed by `change`.
template <typename Change>
std::vector<uint8_t> shipped_record_with(Change change)
{
    Set_shipped_defaults();
    change();
    auto bytes = Encode_defaults_record();
    model_reset();
    program_folder = Program_data_folder();
    return bytes;
}

std::vector<uint8_t> shipped_bytes_resized(size_t size)
{
    auto bytes = shipped_record_with([] {});
    bytes.resize(size, 0x20);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultsFileUnusable,
    testing::Values(
        Unusable_case{"empty", [] { return std::vector<uint8_t>(); }},
        Unusable_case{"short", [] { return std::vector<uint8_t>(40, 0x41); }},
        Unusable_case{"zero_bytes", [] { return std::vector<uint8_t>(88, 0); }},
        Unusable_case{"one_byte_long", [] { return shipped_bytes_resized(89); }},
        Unusable_case{"two_mebibytes", [] { return shipped_bytes_resized(2 << 20); }},
        // A NaN user factor once left every span "n/v" with the results marked current.
        Unusable_case{"nan_user_factor",
                      [] { return shipped_record_with([] { user_factor_q1_sls_b = std::nanf(""); }); }},
        // User ULS factors of 0 once showed every span "0.00" in green: refused whatever the annex.
        Unusable_case{"zero_g_uls_factor_under_euc",
                      [] { return shipped_record_with([] { user_factor_g_uls_a = 0; }); }},
        Unusable_case{"zero_g_uls_factor_under_use", [] {
                          return shipped_record_with([] {
                              annex_code = "Use";
                              user_factor_g_uls_a = 0;
                          });
                      }},
        Unusable_case{"factor_0_01", [] { return shipped_record_with([] { user_factor_q2_sls_a = 0.01f; }); }},
        Unusable_case{"infinite_factor",
                      [] { return shipped_record_with([] { user_factor_q2_uls_b = INFINITY; }); }},
        Unusable_case{"eta_1_3", [] { return shipped_record_with([] { eta_user = 1.3f; }); }},
        Unusable_case{"eta_0_99", [] { return shipped_record_with([] { eta_user = 0.99f; }); }},
        Unusable_case{"zero_eta", [] { return shipped_record_with([] { eta_user = 0; }); }},
        Unusable_case{"gamma_m0_1_6", [] { return shipped_record_with([] { gamma_m0_user = 1.6f; }); }},
        Unusable_case{"gamma_m1_0_4", [] { return shipped_record_with([] { gamma_m1_user = 0.4f; }); }},
        Unusable_case{"e_999", [] { return shipped_record_with([] { steel_e_input = 999; }); }},
        // E of 1.2e-38 once gave deflections of -inf; fy 1.2e-38 or -1 a section of no strength.
        Unusable_case{"e_1_2e_minus_38", [] { return shipped_record_with([] { steel_e_input = 1.2e-38; }); }},
        Unusable_case{"infinite_e", [] { return shipped_record_with([] { steel_e_input = INFINITY; }); }},
        Unusable_case{"fy_minus_1", [] { return shipped_record_with([] { steel_fy = -1; }); }},
        Unusable_case{"fy_1_2e_minus_38", [] { return shipped_record_with([] { steel_fy = 1.2e-38f; }); }},
        Unusable_case{"fy_2001", [] { return shipped_record_with([] { steel_fy = 2001; }); }},
        Unusable_case{"annex_xyz", [] { return shipped_record_with([] { annex_code = "Xyz"; }); }},
        Unusable_case{"language_swe", [] { return shipped_record_with([] { language_code = "Swe"; }); }},
        Unusable_case{"psi0_index_9", [] { return shipped_record_with([] { psi0_index_q1 = 9; }); }},
        Unusable_case{"psi0_index_minus_1", [] { return shipped_record_with([] { psi0_index_q2 = -1; }); }},
        Unusable_case{"swedish_class_4", [] { return shipped_record_with([] { safety_class_swe = 4; }); }},
        Unusable_case{"finnish_class_0", [] { return shipped_record_with([] { safety_class_fin = 0; }); }},
        Unusable_case{"danish_class_4", [] { return shipped_record_with([] { safety_class_den = 4; }); }},
        Unusable_case{"norwegian_class_3", [] { return shipped_record_with([] { reliability_class_nor = 3; }); }},
        Unusable_case{"grade_minus_1", [] { return shipped_record_with([] { steel_grade_index = -1; }); }},
        Unusable_case{"grade_31", [] { return shipped_record_with([] { steel_grade_index = 31; }); }}),
    [](const testing::TestParamInfo<Unusable_case>& info) { return std::string(info.param.label); });

// Each value at the edge of the range its setup field accepts is read.
TEST_F(DefaultsFile, ValuesAtTheEdgesOfTheirFieldsAreRead)
{
    write_user_file(shipped_record_with([] {
        annex_code = "Use";
        language_code = "Nor";
        eta_user = 1.0f;
        gamma_m0_user = 0.5f;
        gamma_m1_user = 1.5f;
        steel_fy = 2000;
        steel_e_input = 1000;
        user_factor_q1_sls_a = std::nextafter(0.01f, 1.0f);
        psi0_index_q1 = 0;
        psi0_index_q2 = 8;
        safety_class_swe = 1;
        safety_class_den = 3;
        reliability_class_nor = 1;
        steel_grade_index = 30;
    }));

    const Defaults_reading reading = Read_defaults_file();

    EXPECT_EQ(reading.origin, Defaults_origin::user_file);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(annex_code, "Use");
    EXPECT_EQ(steel_fy, 2000.0f);
    EXPECT_EQ(steel_e_input, 1000.0);
    EXPECT_EQ(steel_grade_index, 30);
}

// A FIFO in place of the file once hung the start: reading it waits for a writer that never comes.
TEST_F(DefaultsFile, AFifoInPlaceOfTheUserFileIsRefusedAtOnce)
{
    std::filesystem::create_directories(config.program_folder());
    ASSERT_EQ(mkfifo(Defaults_file_user_path().c_str(), 0600), 0);
    alarm(20);  // a hang ends the test program instead of the whole run

    Read_defaults_file();

    alarm(0);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, unreadable_message);
    expect_shipped_settings();
}

TEST_F(DefaultsFile, AFolderInPlaceOfTheUserFileIsReportedOnce)
{
    std::filesystem::create_directories(Defaults_file_user_path());

    Read_defaults_file();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, unreadable_message);
    expect_shipped_settings();
}

// Without the shipped record (a broken installation) the program still starts on its design basis, never
// on zero factors or a zero modulus, and says so once even when the user's file was bad too.
TEST_F(DefaultsFile, WithoutTheShippedRecordTheDesignBasisIsStillSet)
{
    const Fixture_folder empty_data;
    for (const bool bad_user_file : {false, true}) {
        SCOPED_TRACE(bad_user_file ? "short user file" : "no user file");
        model_reset();
        Recorded_message_log().shown.clear();
        program_folder = empty_data.path();
        if (bad_user_file)
            write_user_file(std::vector<uint8_t>(10, 0x20));

        Read_defaults_file();

        ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
        EXPECT_EQ(Recorded_message_log().shown[0].text, unreadable_message);
        expect_shipped_settings();
        EXPECT_EQ(language_code, "Eng");
    }
}

TEST_F(DefaultsFile, FailedWriteIsReportedAndKeepsTheSettings)
{
    // A plain file where the configuration folder should be: the folder cannot be made.
    std::ofstream(config.program_folder()) << "not a folder";
    Set_shipped_defaults();
    annex_code = "Den";

    Write_defaults_file();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text,
              "Error occurred trying to Use write Zolm_EC3_defaultdata  , please retry.");
    EXPECT_EQ(annex_code, "Den");
}

// The defaults file follows the project file's rules: a link is written through and stays a link, the
// file keeps its mode, and a file without a write bit (the owner's, also for root) is refused and kept.
TEST_F(DefaultsFile, SaveFollowsALinkKeepsTheModeAndRefusesAReadOnlyFile)
{
    namespace fs = std::filesystem;
    const Fixture_folder elsewhere;
    fs::create_directories(config.program_folder());
    const std::string target = elsewhere.path() + "/defaults.dat";
    elsewhere.write_bytes("defaults.dat", std::vector<uint8_t>(defaults_record_length, 0));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, Defaults_file_user_path());
    Set_shipped_defaults();
    annex_code = "Fin";

    Write_defaults_file();

    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_TRUE(fs::is_symlink(Defaults_file_user_path()));
    const auto written = Read_file_bytes(target);
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->size(), defaults_record_length);
    EXPECT_EQ(std::string(written->begin() + 3, written->begin() + 6), "Fin") << "annex code at offset 3";
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    annex_code = "Den";
    Write_defaults_file();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text,
              "Error occurred trying to Use write Zolm_EC3_defaultdata  , please retry.");
    EXPECT_EQ(Read_file_bytes(target), written);
}

// Two copies saving at once once shared one temporary name: 287 of 6000 read-backs found a short file,
// which made the next start fall back to the shipped settings.
TEST_F(DefaultsFile, TwoProcessesWritingAtOnceAlwaysLeaveAWholeRecord)
{
    constexpr int writes = 1000;
    std::filesystem::create_directories(config.program_folder());
    pid_t writers[2] = {};
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            Set_shipped_defaults();
            int broken = 0;
            for (int i = 0; i < writes; ++i) {
                steel_grade_index = static_cast<int16_t>(w == 0 ? 3 : 7);
                Write_defaults_file();
                const auto bytes = Read_file_bytes(Defaults_file_user_path());
                if (!bytes || bytes->size() != defaults_record_length || !Decode_defaults_record(*bytes) ||
                    (steel_grade_index != 3 && steel_grade_index != 7))
                    ++broken;
            }
            _exit(broken == 0 && Recorded_message_log().shown.empty() ? 0 : 1);
        }
    }
    for (const pid_t writer : writers) {
        int status = -1;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Only the file itself is left: every temporary file was renamed over it.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(config.program_folder()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

namespace {
struct Unsavable_case {
    const char* label;
    void (*change)();
};
void PrintTo(const Unsavable_case& c, std::ostream* os)
{
    *os << c.label;
}

class DefaultsFileUnsavable : public DefaultsFile, public testing::WithParamInterface<Unsavable_case> {};
}

// Saving from the setup dialog a setting the next start would refuse: that start would fall back to the
// shipped settings. The failure is reported as a failed write, and the file saved before stays as it was.
TEST_P(DefaultsFileUnsavable, IsReportedAndKeepsTheOldFile)
{
    Set_shipped_defaults();
    annex_code = "Swe";
    Save_defaults_file();
    const auto before = Read_file_bytes(Defaults_file_user_path());
    ASSERT_TRUE(before);
    ASSERT_TRUE(Recorded_message_log().shown.empty());
    GetParam().change();

    Save_defaults_file();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text,
              "Error occurred trying to Use write Zolm_EC3_defaultdata  , please retry.");
    EXPECT_EQ(Recorded_message_log().shown[0].icon, Msg_icon::warning);
    EXPECT_EQ(Read_file_bytes(Defaults_file_user_path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultsFileUnsavable,
    testing::Values(
        // A user grade of 5 N/mm2, which an older project file still brings.
        Unsavable_case{"fy_5", [] { steel_fy = 5; }},
        Unsavable_case{"eta_1_21", [] { eta_user = 1.21f; }},
        Unsavable_case{"gamma_m1_1_51", [] { gamma_m1_user = 1.51f; }},
        Unsavable_case{"e_999", [] { steel_e_input = 999; }},
        Unsavable_case{"factor_0_01", [] { user_factor_g_sls_b = 0.01f; }},
        Unsavable_case{"annex_xyz", [] { annex_code = "Xyz"; }},
        Unsavable_case{"psi0_index_9", [] { psi0_index_q1 = 9; }},
        Unsavable_case{"norwegian_class_3", [] { reliability_class_nor = 3; }},
        // The material table read has rows 0 to 29.
        Unsavable_case{"grade_past_the_table", [] {
                           steel_grade_last = 29;
                           steel_grade_index = 30;
                       }}),
    [](const testing::TestParamInfo<Unsavable_case>& info) { return std::string(info.param.label); });

TEST_F(DefaultsFile, SavingSettingsAtTheEdgesOfTheirFieldsWritesThem)
{
    Set_shipped_defaults();
    steel_grade_last = 29;
    steel_grade_index = 29;
    steel_fy = 50;
    eta_user = 1.2f;
    gamma_m0_user = 0.5f;
    steel_e_input = 1000;
    user_factor_q2_uls_b = 0.011f;

    Save_defaults_file();

    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(Read_file_bytes(Defaults_file_user_path()), Encode_defaults_record());
}
