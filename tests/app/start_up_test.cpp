// The start-up sequence on recorded windows: settings, language, partial factors of the user annex, title,
// window size and the state the program waits in.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/start_up.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/data_folder.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/data_folder_without.h"
#include "support/temp_config_folder.h"

namespace {
class StartUp : public testing::Test {
protected:
    // Writes a user defaults file holding the shipped settings changed by `change`.
    template <class Change>
    void user_defaults(Change change)
    {
        Set_shipped_defaults();
        change();
        Write_defaults_file();
        model_reset();
    }

    Temp_config_folder config;
};

struct Language_case {
    const char* annex;
    const char* file_language;
    const char* started_language;
};
void PrintTo(const Language_case& c, std::ostream* os)
{
    *os << "annex \"" << c.annex << "\" language \"" << c.file_language << "\"";
}

class StartUpLanguage : public StartUp, public testing::WithParamInterface<Language_case> {};
}

TEST_P(StartUpLanguage, FollowsTheAnnexNotTheSavedLanguage)
{
    const Language_case c = GetParam();
    user_defaults([&] {
        annex_code = c.annex;
        language_code = c.file_language;
    });

    Main_form_load();

    EXPECT_EQ(language_code, c.started_language);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Annexes, StartUpLanguage,
                         testing::Values(Language_case{"Nor", "Eng", "Nor"}, Language_case{"Swe", "Nor", "Eng"},
                                         Language_case{"Euc", "Nor", "Eng"}, Language_case{"Uk ", "Nor", "Eng"}));

TEST_F(StartUp, UserAnnexPutsTheUserFactorsAndModulusInEffect)
{
    user_defaults([] {
        annex_code = "Use";
        eta_user = 1.1f;
        gamma_m0_user = 1.05f;
        gamma_m1_user = 1.15f;
        steel_e_input = 200000.0;
    });

    Main_form_load();

    EXPECT_FLOAT_EQ(eta, 1.1f);
    EXPECT_FLOAT_EQ(gamma_m0, 1.05f);
    EXPECT_FLOAT_EQ(gamma_m1, 1.15f);
    EXPECT_FLOAT_EQ(steel_e_modulus, 200000.0f);
}

TEST_F(StartUp, OtherAnnexTakesItsOwnPartialFactors)
{
    // EN 1993-1-1 6.1 recommended values: gamma_M0 = gamma_M1 = 1.0, whatever the user values hold.
    user_defaults([] {
        annex_code = "Euc";
        gamma_m0_user = 1.3f;
        gamma_m1_user = 1.4f;
    });

    Main_form_load();

    EXPECT_FLOAT_EQ(gamma_m0, 1.0f);
    EXPECT_FLOAT_EQ(gamma_m1, 1.0f);
}

TEST_F(StartUp, EndsNotBusyWithTheFocusInTheProjectName)
{
    Main_form_load();

    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_FALSE(busy);
    EXPECT_EQ(main.focused_control(), "txtprosjekt");
    EXPECT_TRUE(main.window_visible());
    EXPECT_EQ(version, "1.1.0");
    EXPECT_FALSE(sls_switch_1);
    EXPECT_TRUE(sls_switch_2);
    EXPECT_FALSE(sls_switch_3);
    EXPECT_EQ(file_dialog_filter, "*.zec3");
    EXPECT_EQ(file_dialog_ext, "zec3");
}

TEST_F(StartUp, WindowIs1024By741Point12PixelsInTwips)
{
    // 1024 x 15 = 15360 and 741.12 x 15 = 11116.8 twips at 96 dpi.
    Main_form_load();
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_DOUBLE_EQ(main.width(main_window_name), 15360.0);
    EXPECT_NEAR(main.height(main_window_name), 11116.8, 1e-9);
}

TEST_F(StartUp, WindowSizeTakesTheHorizontalFactorForBoth)
{
    // 12 twips per pixel (120 dpi): 12288 x 8893.44 twips.
    Set_screen_twips_per_pixel_x(12.0);
    Main_form_load();
    Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_DOUBLE_EQ(main.width(main_window_name), 12288.0);
    EXPECT_NEAR(main.height(main_window_name), 8893.44, 1e-9);
}

struct Title_case {
    const char* annex;
    const char* title;
};
void PrintTo(const Title_case& c, std::ostream* os)
{
    *os << "annex \"" << c.annex << "\"";
}

class StartUpTitle : public StartUp, public testing::WithParamInterface<Title_case> {};

// The provisional title, before the first recalculation sets the title of the language: the titles of the
// annexes as the window caption has them.
TEST_P(StartUpTitle, IsTheAnnexTitlePaddedTo25)
{
    annex_code = GetParam().annex;

    Set_program_title_by_annex();

    std::string expected = GetParam().title;
    expected.resize(25, ' ');
    EXPECT_EQ(program_title, expected);
}

INSTANTIATE_TEST_SUITE_P(Annexes, StartUpTitle,
                         testing::Values(Title_case{"Euc", "Zolm EC3"}, Title_case{"Nor", "Zolm EC3 + NA/Norway"},
                                         Title_case{"Swe", "Zolm EC3 + NA/Sweden"},
                                         Title_case{"Den", "Zolm EC3 + NA/Denmark"},
                                         Title_case{"Fin", "Zolm EC3 + NA/Finland"},
                                         Title_case{"Uk ", "Zolm EC3 + NA/UK"},
                                         Title_case{"Use", "ZOLM EC3-User defined"}));

// The first recalculation replaces the provisional "  :  " caption with the title of the language.
TEST_F(StartUp, EndsWithTheTitleAndCaptionOfTheLanguage)
{
    user_defaults([] { annex_code = "Nor"; });

    Main_form_load();

    EXPECT_EQ(program_title, "Zolm EC3 + NA/Norge      ");
    EXPECT_EQ(caption_title, program_title);
    EXPECT_EQ(Recorded_window(main_window_name).caption(), "Zolm EC3 + NA/Norge       : New file");
}

TEST_F(StartUp, UnknownAnnexKeepsTheTitle)
{
    program_title = "previous";
    annex_code = "Xyz";
    Set_program_title_by_annex();
    EXPECT_EQ(program_title, "previous");
}

TEST_F(StartUp, ClosingUnloadsTheDialogsThatCloseWithIt)
{
    for (const char* w : {"frm_B_egenlast", "frm_B_nyttelast", "frm_B_nyttelast_2"})
        Window(w);
    // The first combination window is known by its name (an empty table) before it is built.
    Window("frm_B_comb1");

    Main_form_unload();

    EXPECT_FALSE(Window_loaded("frm_B_egenlast"));
    EXPECT_FALSE(Window_loaded("frm_B_nyttelast"));
    EXPECT_FALSE(Window_loaded("frm_B_comb1"));
    // The Q2 dialog is not among them: it closes with the program without its unload handler.
    EXPECT_TRUE(Window_loaded("frm_B_nyttelast_2"));
}

TEST_F(StartUp, MissingMaterialTableIsNamedOnceAndTheProgramStillStarts)
{
    Data_folder_without folder("PilvoECmat.dat");

    Main_form_load();

    const auto& shown = Recorded_message_log().shown;
    const auto naming = std::count_if(shown.begin(), shown.end(), [](const Recorded_messages::Entry& m) {
        return m.text.find("PilvoECmat.dat") != std::string::npos;
    });
    EXPECT_EQ(naming, 1);
    EXPECT_FALSE(busy);
    EXPECT_EQ(Recorded_window(main_window_name).focused_control(), "txtprosjekt");
}

TEST_F(StartUp, NoMessageWhenEveryDataFileIsThere)
{
    Main_form_load();
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST_F(StartUp, MissingProfileTableIsNamedOnceAndItsSectionIsNotVerifiable)
{
    // The start-up section is HEA 200, a row of the missing table: it stays 0, the section cannot be formed and
    // no span shows a figure computed with it.
    Data_folder_without folder("hea.dat");

    Main_form_load();

    const auto& shown = Recorded_message_log().shown;
    const auto naming = std::count_if(shown.begin(), shown.end(), [](const Recorded_messages::Entry& m) {
        return m.text.find("hea.dat") != std::string::npos;
    });
    EXPECT_EQ(naming, 1);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(sec_valid);
    const Form& main = Recorded_window(main_window_name);
    for (int span = 0; span < 2; ++span)
        EXPECT_EQ(main.text(Control_name("Lbl_mom", span)), "n/v") << span;
    EXPECT_EQ(main.focused_control(), "txtprosjekt");
}

namespace {
struct Damaged_file_case {
    const char* label;
    const char* file;
    std::string (*bytes)();
    const char* bending_label;  // what spans 1 and 2 show
};

std::string shipped_bytes_cut(const char* file, size_t size)
{
    std::ifstream in(std::string(ZOLM_BUILD_DATA_DIR) + "/" + file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(size);
    return bytes;
}

class StartUpWithADamagedTable : public StartUp, public testing::WithParamInterface<Damaged_file_case> {};
}

// A table that is there but does not serve: an empty material table (once without a message) and a grade
// whose yield strength does not read (it once became fy 0 without a message), and a profile table cut short
// after the row of HEA 200 (the section once got verified figures from it). Each is named once and the
// program starts. No span shows a figure from the damaged grade or table; without any grade, as without the
// file, the beam is computed with the yield strength of the defaults (355 N/mm2: 0.14 by hand, as in
// NewProject.FirstRecalculationReadsTheRowsBackAndAnalysesTheBeam).
TEST_P(StartUpWithADamagedTable, IsNamedOnceAndTheStartUpBeamShowsNoFigureFromIt)
{
    const std::string replacement = GetParam().bytes();
    Data_folder_without folder(GetParam().file, &replacement);

    Main_form_load();

    const auto& shown = Recorded_message_log().shown;
    const auto naming = std::count_if(shown.begin(), shown.end(), [](const Recorded_messages::Entry& m) {
        return m.text.find(GetParam().file) != std::string::npos;
    });
    EXPECT_EQ(naming, 1);
    EXPECT_FALSE(busy);
    const Form& main = Recorded_window(main_window_name);
    for (int span = 0; span < 2; ++span)
        EXPECT_EQ(main.text(Control_name("Lbl_mom", span)), GetParam().bending_label) << span;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpWithADamagedTable,
    testing::Values(Damaged_file_case{"empty_material_table", "PilvoECmat.dat", [] { return std::string(); }, "0.14"},
                    // S355 is the start-up grade (row 2 of the defaults); its fy reads "abc".
                    Damaged_file_case{"grade_fy_abc", "PilvoECmat.dat",
                                      [] {
                                          return std::string("S235\t235\t215\nS275\t275\t255\nS355\tabc\t335\n"
                                                             "User defined\t355\t335\n");
                                      },
                                      "n/v"},
                    // Six HEA records of 11 singles: HEA 200 (row 5) is read whole.
                    Damaged_file_case{"hea_cut_after_hea_200", "hea.dat",
                                      [] { return shipped_bytes_cut("hea.dat", 6 * 11 * 4); }, "n/v"}),
    [](const testing::TestParamInfo<Damaged_file_case>& info) { return std::string(info.param.label); });
