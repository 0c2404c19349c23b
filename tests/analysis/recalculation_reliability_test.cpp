// Whole passes under conditions the program meets outside the test room: a comma locale, a yield strength
// that changes eta, a scratch folder that cannot be written, and loads too large for the analysis. Each
// ends in correct figures, or in "n/v" with results that are not current; never in a silent wrong figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "analysis/scratch_files.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "support/comma_locale.h"
#include "support/default_project.h"
#include "support/environment_variable.h"
#include "support/fixture_folder.h"

namespace {

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

// The default project with G typed as `g_text` on both spans, after one pass on a system whose decimal
// mark is `decimal_comma`; the bending utilisation of span 1.
float bending_utilisation_with_g(const std::string& g_text, int16_t system_decimal_comma)
{
    model_reset();
    Unload_all_windows();
    Start_default_project();
    decimal_comma = system_decimal_comma;
    for (int row = 0; row < 2; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), g_text});
    Recalculate_all();
    EXPECT_TRUE(results_current) << g_text;
    EXPECT_EQ(load_g_uniform_q[1], 2.5f) << g_text;
    return uf_m_max[1];
}

// The Qt application takes LC_NUMERIC from the environment; the G load "2,5" under nb_NO.UTF-8 was stored
// as 2 without a message.
TEST(RecalculationUnderALocale, CommaTypedLoadUnderACommaLocaleGivesThePointTypedUtilisation)
{
    const float under_c = bending_utilisation_with_g("2.5", 0);
    float under_comma = 0;
    {
        const Locale_for_test locale(norwegian_locale);
        ASSERT_TRUE(locale.active()) << "no Norwegian locale: run ./setup.sh, which installs Debian's locales";
        under_comma = bending_utilisation_with_g("2,5", -1);
        EXPECT_EQ(main_window().text("Lbl_mom_0"), "0,16");
    }
    // w = 1.35 x 2.5 + 0.7 x 1.5 x 4 = 7.575 kN/m; M = w L^2 / 8 = 23.671875 kNm over the interior support of
    // two 5 m spans; HEA 200 My,Rd = 429.5e3 mm3 x 355 / 1.0 = 152.4725 kNm (catalogue Wpl,y).
    EXPECT_NEAR(under_c, 7.575 * 25 / 8 / 152.4725, 1e-4);
    EXPECT_EQ(under_comma, under_c);
}

struct Eta_case {
    const char* label;
    int16_t grade_before;
    int16_t grade_after;
    float eta;
    float fy;
    double v_rd;  // kN
};

class StaleEta : public testing::TestWithParam<Eta_case> {};

constexpr int16_t grade_s460_nl = 7;  // "S460 N/NL" of the shipped material table: 460 / 430 N/mm2
constexpr int16_t grade_user = 29;    // "User defined", the last row: fy as typed
constexpr int16_t row_heb_900 = 22;

// The first pass after the grade changes already uses the eta of the new yield strength; it once used the
// previous pass's (sec_v_rd 5013.5 kN where 4658.9 kN holds, 7.6 % on the unsafe side).
TEST_P(StaleEta, FirstPassAfterTheGradeChangesUsesTheEtaOfTheNewYieldStrength)
{
    const Eta_case& c = GetParam();
    Start_default_project();
    section_type = section_heb;
    row_heb = row_heb_900;
    steel_fy = 500;  // typed for the user grade
    steel_grade_index = c.grade_before;
    Recalculate_all();
    ASSERT_TRUE(results_current);

    steel_grade_index = c.grade_after;
    steel_fy = 500;  // the user grade's typed value; a table grade replaces it
    Recalculate_all();

    EXPECT_EQ(eta, c.eta);
    EXPECT_EQ(steel_fy, c.fy);
    EXPECT_NEAR(sec_v_rd, c.v_rd, 0.1);
}

// HEB 900 (catalogue): h 900, b 300, tw 18.5, tf 35, r 30, A 37130 mm2; hw = h - 2 tf = 830 mm, hw / tw = 44.86.
// Av = A - 2 b tf + (tw + 2 r) tf = 18877.5 mm2 (above eta hw tw for either eta).
// S460 (fy 460, tf 35 <= 40 mm): eps = sqrt(235 / 460) = 0.714751, eta 1.2 (fy not above 460); 72 eps / eta =
//   42.885 < 44.86, so the web buckles in shear (EN 1993-1-5 5.1): lambda_w = hw / (86.4 tw eps) = 0.726503
//   > 0.83 / eta, chi_w = 0.83 / lambda_w = 1.142459 (non-rigid end post);
//   Vb,Rd = chi_w fy hw tw / (sqrt3 gamma_M1) = 4658.94 kN, below Vpl,Rd = Av fy / sqrt3 = 5013.51 kN.
// User grade fy 500: eps = 0.685565, eta 1.0; 72 eps / eta = 49.36 > 44.86, no buckling:
//   Vpl,Rd = 18877.5 x 500 / sqrt3 / 1000 = 5449.46 kN.
INSTANTIATE_TEST_SUITE_P(
    Euc, StaleEta,
    testing::Values(Eta_case{"user_500_to_s460", grade_user, grade_s460_nl, 1.2f, 460.0f, 4658.94},
                    Eta_case{"s460_to_user_500", grade_s460_nl, grade_user, 1.0f, 500.0f, 5449.46}),
    [](const testing::TestParamInfo<Eta_case>& info) { return std::string(info.param.label); });

}

namespace {
class ScratchFolderFailure : public testing::Test {
protected:
    void SetUp() override
    {
        Remove_scratch_folder();
        Start_default_project();
    }
    void TearDown() override { Remove_scratch_folder(); }

    // Every span of the two shows "n/v" for bending and shear, with its span number: no label is empty.
    static void expect_every_span_not_verifiable()
    {
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(main_window().text(Control_name("Lbl_bj", k)), std::to_string(k + 1));
            EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
            EXPECT_EQ(main_window().text(Control_name("Lbl_tau", k)), "n/v") << k;
        }
        EXPECT_FALSE(results_current);
    }

    static std::string message(const std::string& folder, const std::string& reason)
    {
        return "The results cannot be kept in the scratch folder\n" + folder + "\n(" + reason +
               ").\n\nEvery span shows n/v until the folder can be used again.";
    }
};

TEST_F(ScratchFolderFailure, FileInPlaceOfTheFolderIsNamedOnceAndTheSpansShowNotVerifiable)
{
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const std::string folder = *Scratch_folder();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";

    Recalculate_all();
    Recalculate_all();  // still failing: no second box

    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, message(folder, "Not a directory"));
    EXPECT_EQ(shown[0].title, "Scratch files");
    EXPECT_EQ(shown[0].icon, Msg_icon::warning);
    expect_every_span_not_verifiable();

    // Writing works again: the next pass has its figures and no message.
    std::filesystem::remove(folder);
    Recalculate_all();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");

    // A failure after the files worked again is named again.
    std::filesystem::remove_all(*Scratch_folder());
    std::ofstream(*Scratch_folder()) << "not a folder";
    Recalculate_all();
    EXPECT_EQ(shown.size(), 2u);
    std::filesystem::remove(*Scratch_folder());
}

TEST_F(ScratchFolderFailure, TemporaryFolderThatIsAFileIsNamedInNorwegianToo)
{
    const Fixture_folder fixtures;
    const std::string not_a_folder = fixtures.path() + "/tmp-file";
    std::ofstream(not_a_folder) << "x";
    language_code = "Nor";
    {
        const Environment_variable_for_test tmpdir("TMPDIR", not_a_folder);
        Recalculate_all();
    }
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Resultatene kan ikke lagres i mellomlagringsmappen\n" + not_a_folder +
                                 "\n(Not a directory).\n\nAlle felt viser n/v til mappen kan brukes igjen.");
    EXPECT_EQ(shown[0].title, "Mellomlagring");
    expect_every_span_not_verifiable();

    Recalculate_all();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");
}

// Every single of "Resultater" and the singles of "Geometri" (its span lengths and point positions).
std::vector<float> scratch_singles()
{
    std::vector<float> singles;
    const auto add = [&singles](const std::string& file, size_t from, size_t to) {
        const auto bytes = Read_file_bytes(*Scratch_file_path(file));
        if (!bytes)
            return;
        for (size_t at = from; at + 4 <= std::min(to, bytes->size()); at += 4) {
            float v = 0;
            std::memcpy(&v, bytes->data() + at, 4);
            singles.push_back(v);
        }
    };
    add("Resultater", 0, std::numeric_limits<size_t>::max());
    add("Geometri", 4, 48);
    add("Geometri", 70, geometry_record_length);
    return singles;
}

// A load the input rule accepts but the fixed-end terms overflow with: the labels once showed "n/v" while
// the results were marked current, and NaN shears went into "Resultater".
TEST_F(ScratchFolderFailure, LoadThatOverflowsTheAnalysisLeavesNoResultAndNothingNonFiniteInTheFiles)
{
    for (int row = 0; row < 2; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "3e37"});

    Recalculate_all();

    expect_every_span_not_verifiable();
    EXPECT_TRUE(Recorded_message_log().shown.empty());  // the folder is fine: nothing to name
    for (const float v : scratch_singles())
        ASSERT_TRUE(std::isfinite(v));
}
}
