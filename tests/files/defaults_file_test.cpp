// The defaults file: byte layout, the shipped record, and what start-up does with a missing, short or
// unusable user file.
#include <gtest/gtest.h>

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

std::vector<uint8_t> record_with_annex(const char* annex, float eta)
{
    Set_shipped_defaults();
    annex_code = annex;
    eta_user = eta;
    auto bytes = Encode_defaults_record();
    model_reset();
    program_folder = Program_data_folder();
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultsFileUnusable,
    testing::Values(Unusable_case{"empty", [] { return std::vector<uint8_t>(); }},
                    Unusable_case{"short", [] { return std::vector<uint8_t>(40, 0x41); }},
                    Unusable_case{"zero_bytes", [] { return std::vector<uint8_t>(88, 0); }},
                    Unusable_case{"unknown_annex", [] { return record_with_annex("Xyz", 1.2f); }},
                    Unusable_case{"zero_eta", [] { return record_with_annex("Use", 0.0f); }}),
    [](const testing::TestParamInfo<Unusable_case>& info) { return std::string(info.param.label); });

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
