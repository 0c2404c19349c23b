// Damaged defaults files, thousands of them from a fixed seed: each is refused (the settings stay, and the
// start-up reports it once and takes the shipped record) or holds only settings the setup dialog accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/data_folder.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "support/mutations.h"
#include "support/temp_config_folder.h"

namespace {
constexpr int mutated_records = 4000;
constexpr int every_nth_through_the_file = 8;

bool in_range(float v, float low, float high)
{
    return std::isfinite(v) && v >= low && v <= high;
}

// The ranges of the setup dialog's fields, written out here apart from the reader's own.
void expect_settings_the_dialog_accepts(int input)
{
    EXPECT_TRUE(language_code == "Eng" || language_code == "Nor") << input;
    EXPECT_TRUE(annex_code == "Euc" || annex_code == "Nor" || annex_code == "Swe" || annex_code == "Den" ||
                annex_code == "Fin" || annex_code == "Uk " || annex_code == "Use")
        << input;
    EXPECT_TRUE(in_range(eta_user, 1.0f, 1.2f)) << input;
    EXPECT_TRUE(in_range(gamma_m0_user, 0.5f, 1.5f)) << input;
    EXPECT_TRUE(in_range(gamma_m1_user, 0.5f, 1.5f)) << input;
    EXPECT_TRUE(in_range(steel_fy, 50, 2000)) << input;
    EXPECT_TRUE(std::isfinite(steel_e_input) && steel_e_input >= 1000) << input;
    for (const float factor : {user_factor_g_sls_a, user_factor_g_sls_b, user_factor_g_uls_a, user_factor_g_uls_b,
                               user_factor_q1_sls_a, user_factor_q1_sls_b, user_factor_q1_uls_a, user_factor_q1_uls_b,
                               user_factor_q2_sls_a, user_factor_q2_sls_b, user_factor_q2_uls_a, user_factor_q2_uls_b})
        EXPECT_TRUE(std::isfinite(factor) && factor > 0.01f) << input;
    EXPECT_TRUE(psi0_index_q1 >= 0 && psi0_index_q1 <= 8 && psi0_index_q2 >= 0 && psi0_index_q2 <= 8) << input;
    for (const int16_t cls : {safety_class_swe, safety_class_fin, safety_class_den})
        EXPECT_TRUE(cls >= 1 && cls <= 3) << input;
    EXPECT_TRUE(reliability_class_nor == 1 || reliability_class_nor == 2) << input;
    EXPECT_TRUE(steel_grade_index >= 0 && steel_grade_index <= 30) << input;
}

TEST(DefaultsFileMutations, EveryDamagedRecordIsRefusedOrHoldsOnlySettingsTheDialogAccepts)
{
    const Temp_config_folder config;
    std::filesystem::create_directories(config.program_folder());
    program_folder = Program_data_folder();
    const auto shipped = Read_file_bytes(Defaults_file_shipped_path());
    ASSERT_TRUE(shipped);
    Mutator mutator(0x5EED0001);
    int refused = 0, read = 0;
    for (int input = 0; input < mutated_records; ++input) {
        const auto bytes = mutator.mutate(*shipped);
        if (input % every_nth_through_the_file == 0) {
            // The whole start-up path: the file, its reading, the message and the fallback. A new file each
            // time: rewriting one in place makes the file system wait for its earlier blocks.
            std::filesystem::remove(Defaults_file_user_path());
            std::ofstream(Defaults_file_user_path(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            Recorded_message_log().shown.clear();
            const Defaults_reading reading = Read_defaults_file();
            EXPECT_EQ(Recorded_message_log().shown.size(), reading.origin == Defaults_origin::user_file ? 0u : 1u)
                << input;
            expect_settings_the_dialog_accepts(input);
            continue;
        }
        // A setting the shipped record does not hold marks the settings from before the reading.
        Set_shipped_defaults();
        annex_code = "Den";
        if (Decode_defaults_record(bytes)) {
            ++read;
            expect_settings_the_dialog_accepts(input);
        } else {
            ++refused;
            EXPECT_EQ(annex_code, "Den") << input;
            EXPECT_EQ(eta_user, 1.2f) << input;
        }
        if (HasFailure())
            break;
    }
    // The damage reaches both outcomes.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}
}
