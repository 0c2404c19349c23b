// The Setup dialog on screen (offscreen), opened from the Setup menu of the started main window and used
// as a user does: items chosen from the lists' drop-downs, buttons clicked through the window. What it shows
// under each annex and language, what each choice does to the model and how many passes it runs, its
// buttons, the example window, its layout, and screenshots in English, in Norwegian and under "Use" in the
// build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "annex/annex_pictures.h"
#include "annex/info_window_on_screen.h"
#include "annex/psi0_window_designs.h"
#include "annex/setup_dialog_controls.h"
#include "annex/setup_dialog_on_screen.h"
#include "app/start_up.h"
#include "annex/setup_dialog_fixture.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_form.h"
#include "platform/record_codec.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/frame_caption.h"
#include "support/qt_test_windows.h"
#include "support/shown_whole.h"
#include "support/temp_config_folder.h"

namespace {
constexpr Bgr_color dark_grey = 64 | (64 << 8) | (64 << 16);

class SetupDialog : public Setup_dialog_fixture {};
}

TEST_F(SetupDialog, OpensInNorwegianUnderNorway)
{
    start("Nor");
    ASSERT_EQ(language_code, "Nor");
    ASSERT_EQ(reliability_class_nor, 2);
    const int passes = recalculation_pass_count;

    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        // Choosing the grade at loading, then the annex, the class option the annex choice ticks and both
        // psi0 items at activation: one pass each.
        EXPECT_EQ(recalculation_pass_count, passes + 5);
        EXPECT_EQ(f.caption(), "Setup");
        EXPECT_EQ(f.text("Fra_shear"), "Skjær 6.2.6 (3)");
        EXPECT_EQ(f.text("Lbl_psi0_1"), "Last Q1");
        EXPECT_EQ(f.text("Cmd_save"), "Lagre på fil");
        EXPECT_EQ(f.text("Fra_set_annex"), "En 1993-1-1 National Annex Settings");
        EXPECT_EQ(f.text("Comb_country_annex"), "EC3 + N/A Norway");
        EXPECT_TRUE(shown(f, "Fra_class_nor"));
        EXPECT_EQ(f.text("Fra_class_nor"), "Pålitighets klasse");
        EXPECT_EQ(f.value("Opt_class_nor_2_4"), -1);
        EXPECT_EQ(f.value("Opt_class_nor_1"), 0);
        EXPECT_FALSE(shown(f, "Fra_sik_class"));
        EXPECT_TRUE(shown(f, "Fra_psi0"));
        EXPECT_FALSE(shown(f, "Fra_user_load"));
        // The Norwegian annex's partial factors for S355 (fy 355 up to 460 N/mm2): eta 1.20 (EN 1993-1-5 5.1
        // Note 2), gamma_M0 and gamma_M1 1.05 (NS-EN 1993-1-1 NA.6.1), greyed.
        EXPECT_EQ(f.text("Txt_n_shear"), "1.20");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1.05");
        EXPECT_EQ(f.text("Txt_buck_gamma1"), "1.05");
        for (const char* box : {"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1", "Lbl_n", "Lbl_sect_gamma0"})
            EXPECT_FALSE(usable(f, box)) << box;
        // The shipped psi0 index 5 of both loads and the grade S355 with its fy and E = 210000 N/mm2.
        EXPECT_EQ(f.text("Comb_psi0_1"), "0.7");
        EXPECT_EQ(f.text("Comb_psi0_2"), "0.7");
        EXPECT_EQ(f.text("cbofyk"), "S355");
        EXPECT_EQ(f.text("ifyk"), "355");
        EXPECT_FALSE(usable(f, "ifyk"));
        EXPECT_EQ(f.text("Txt_emod"), "2.10E+5");
        screenshot(f, "Nor");
    }));
    EXPECT_EQ(annex_code, "Nor");
    EXPECT_EQ(language_code, "Nor");
}

TEST_F(SetupDialog, OpensInEnglishWithTheUserFactorsInTheirBoxes)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Fra_shear"), "Shear acc to 6.2.6 (3)");
        EXPECT_EQ(f.text("Lbl_sect_gamma0"), "Section Control gm0 =");
        EXPECT_EQ(f.text("Cmd_save"), "Save to file");
        EXPECT_EQ(f.text("Comb_country_annex"), "EC3");
        EXPECT_FALSE(shown(f, "Fra_class_nor"));
        EXPECT_FALSE(shown(f, "Fra_sik_class"));
        // The shipped user factors (those of EN 1990 with psi0 0.7) in "0.00": 1.1475 shows as 1.15.
        const std::vector<std::pair<const char*, const char*>> boxes = {
            {"TxtlfE_brudd_a", "1.35"}, {"TxtlfN_brudd_a", "1.05"}, {"TxtlfN_2_brudd_a", "1.05"},
            {"TxtlfE_bruk_a", "1.00"},  {"TxtlfN_bruk_a", "1.00"},  {"TxtlfN_2_bruk_a", "0.70"},
            {"TxtlfE_brudd_b", "1.15"}, {"TxtlfN_brudd_b", "1.50"}, {"TxtlfN_2_brudd_b", "1.05"},
            {"TxtlfE_bruk_b", "1.00"},  {"TxtlfN_bruk_b", "1.00"},  {"TxtlfN_2_bruk_b", "0.70"}};
        for (const auto& [box, text] : boxes)
            EXPECT_EQ(f.text(box), text) << box;
        EXPECT_EQ(f.fore_color("Fra_uls_a"), dark_grey);
        EXPECT_EQ(f.fore_color("Lbl_kfi_sfd_1"), dark_grey);
        EXPECT_EQ(f.icon("Cmd_psi0"), glasses_picture_name);
        EXPECT_EQ(f.icon("Cmd_user"), glasses_picture_name);
        EXPECT_FALSE(qobject_cast<QComboBox*>(f.widget("Comb_country_annex"))->isEditable());
        EXPECT_FALSE(qobject_cast<QComboBox*>(f.widget("Comb_psi0_1"))->isEditable());
        screenshot(f, "Eng");
    }));
}

// Blue captions on the three outer frames; dark grey (64, 64, 64) on the user-factor frames and the class
// factors' names, where the text's solid strokes show that grey rather than black; the column heads' tips.
TEST_F(SetupDialog, CaptionColoursAndTips)
{
    start("Use");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        QCoreApplication::processEvents();
        for (const char* frame : {"Fra_set_annex", "Fra_loadcomb", "Fra_mat"})
            EXPECT_TRUE(Caption_shows_blue(*f.widget(frame))) << frame;
        EXPECT_FALSE(Caption_shows_blue(*f.widget("Fra_psi0")));
        for (const char* control : {"Fra_uls_a", "Fra_uls_b", "Lbl_kfi_1", "Lbl_kfi_sfd_1"}) {
            EXPECT_EQ(f.fore_color(control), dark_grey) << control;
            if (!f.widget(control)->isVisible())
                continue;  // the class frames are hidden under "Use"
            const QColor text = Darkest_caption_pixel(*f.widget(control));
            EXPECT_NEAR(text.red(), 64, 12) << control;
            EXPECT_NEAR(text.green(), 64, 12) << control;
            EXPECT_NEAR(text.blue(), 64, 12) << control;
        }
        EXPECT_EQ(f.text("Fra_uls_a"), "Lastfaktorer (a)");
        EXPECT_EQ(f.text("Fra_uls_b"), "Lastfaktorer (b)");
        for (const char* head : {"Lbl_uls_a", "lbl_uls_b"})
            EXPECT_EQ(f.widget(head)->toolTip(), "Brott") << head;
        for (const char* head : {"lbl_sls_a", "lbl_sls_b"}) {
            EXPECT_EQ(f.widget(head)->toolTip(), "Bruk") << head;
            EXPECT_EQ(f.text(head), "  SLS") << head;
        }
        // A black caption's strokes are darker than the grey ones.
        const QColor black_text = Darkest_caption_pixel(*f.widget("Lbl_n"));
        EXPECT_LT(black_text.lightness(), 40);
    }));
    start("Den");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        QCoreApplication::processEvents();
        const QColor text = Darkest_caption_pixel(*f.widget("Lbl_kfi_sfd_1"));
        EXPECT_NEAR(text.red(), 64, 12);
        EXPECT_NEAR(text.green(), 64, 12);
        EXPECT_NEAR(text.blue(), 64, 12);
    }));
}

namespace {
struct Annex_case {
    Setup_annex_item item;
    const char* code;
    const char* eta;
    const char* gamma_m0;
    const char* gamma_m1;
    bool safety_class_frame;
};
}

// fy 355: eta 1.20 in every annex (EN 1993-1-5 5.1 Note 2 up to S460). gamma_M0 / gamma_M1: the recommended
// 1.00 / 1.00 (EN 1993-1-1 6.1 Note 2B); Denmark 1.10 / 1.20 (DS/EN 1993-1-1 DK NA, consequence class
// factor 1.0).
TEST_F(SetupDialog, EachAnnexShowsItsPartialFactors)
{
    start("Euc");
    const Annex_case cases[] = {
        {denmark, "Den", "1.20", "1.10", "1.20", true},
        {ec3, "Euc", "1.20", "1.00", "1.00", false},
    };
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        for (const Annex_case& c : cases) {
            SCOPED_TRACE(c.code);
            const int passes = recalculation_pass_count;
            choose(f, "Comb_country_annex", c.item);
            EXPECT_EQ(annex_code, c.code);
            EXPECT_EQ(language_code, "Eng");
            EXPECT_EQ(f.text("Txt_n_shear"), c.eta);
            EXPECT_EQ(f.text("Txt_sect_gamma0"), c.gamma_m0);
            EXPECT_EQ(f.text("Txt_buck_gamma1"), c.gamma_m1);
            EXPECT_EQ(shown(f, "Fra_sik_class"), c.safety_class_frame);
            EXPECT_FALSE(shown(f, "Fra_class_nor"));
            EXPECT_TRUE(shown(f, "Fra_psi0"));
            EXPECT_FALSE(usable(f, "Txt_n_shear"));
            if (c.safety_class_frame) {
                // The stored Danish class 2 ticked, whose option's own handler may run a pass of its own.
                EXPECT_EQ(f.value("Opt_class2"), -1);
                EXPECT_GE(recalculation_pass_count, passes + 1);
            } else {
                EXPECT_EQ(recalculation_pass_count, passes + 1);
            }
        }
    }));
}

// Above 460 N/mm2 eta is 1.0 (EN 1993-1-5 5.1 Note 2), whatever the national annex.
TEST_F(SetupDialog, UserGradeOf690GivesEtaOneUnderEveryNationalAnnex)
{
    start("Euc");
    steel_grade_index = steel_grade_last;
    steel_fy = 690;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_TRUE(usable(f, "ifyk"));
        EXPECT_EQ(f.text("ifyk"), "690");
        for (const Setup_annex_item item : {norway, sweden, finland, denmark, united_kingdom, ec3}) {
            choose(f, "Comb_country_annex", item);
            EXPECT_EQ(f.text("Txt_n_shear"), "1.00") << f.text("Comb_country_annex");
        }
    }));
    EXPECT_EQ(steel_fy, 690);
}

TEST_F(SetupDialog, NorwayChosenUnderEnglishKeepsEnglish)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        choose(f, "Comb_country_annex", norway);
        EXPECT_EQ(annex_code, "Nor");
        EXPECT_EQ(language_code, "Eng");
        EXPECT_TRUE(shown(f, "Fra_class_nor"));
        EXPECT_EQ(f.text("Fra_class_nor"), "Reliability class");
        EXPECT_FALSE(shown(f, "Fra_sik_class"));
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1.05");
    }));
}

// The main window turns English in the pass of the choice; the dialog keeps its captions until it is
// activated again, here by closing the Swedish psi0 window opened from it.
TEST_F(SetupDialog, SwedenChosenUnderNorwegianTurnsTheMainWindowEnglishAtOnceAndTheDialogAtItsActivation)
{
    start("Nor");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        ASSERT_EQ(main().text("Fra_language"), "Språk");
        const int passes = recalculation_pass_count;
        choose(f, "Comb_country_annex", sweden);
        EXPECT_EQ(annex_code, "Swe");
        EXPECT_EQ(language_code, "Eng");
        EXPECT_GE(recalculation_pass_count, passes + 1);
        EXPECT_EQ(main().text("Fra_language"), "Language");
        EXPECT_EQ(f.text("Cmd_save"), "Lagre på fil");
        EXPECT_EQ(f.text("Fra_shear"), "Skjær 6.2.6 (3)");
        EXPECT_TRUE(shown(f, "Fra_sik_class"));
        // The stored Swedish class 3.
        EXPECT_EQ(f.value("Opt_class3"), -1);

        EXPECT_TRUE(While_modal_up("frm_B_build_cat_sw", [&] { click(f, "Cmd_psi0"); }, [](Qt_form&) {}));
        EXPECT_EQ(f.text("Cmd_save"), "Save to file");
        EXPECT_EQ(f.text("Fra_shear"), "Shear acc to 6.2.6 (3)");
    }));
}

TEST_F(SetupDialog, UserDefinedSettingsOpenTheUserFactors)
{
    start("Nor");
    eta_user = 1.1f;
    gamma_m0_user = 0.95f;
    gamma_m1_user = 1.15f;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const int passes = recalculation_pass_count;
        choose(f, "Comb_country_annex", user_defined);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(annex_code, "Use");
        EXPECT_EQ(language_code, "Eng");
        EXPECT_EQ(f.text("Txt_n_shear"), "1.10");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "0.95");
        EXPECT_EQ(f.text("Txt_buck_gamma1"), "1.15");
        for (const char* box : {"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1", "Lbl_shear_text"})
            EXPECT_TRUE(usable(f, box)) << box;
        // The pass took the user's factors for those in use.
        EXPECT_FLOAT_EQ(gamma_m0, 0.95f);
        EXPECT_TRUE(shown(f, "Fra_user_load"));
        EXPECT_TRUE(shown(f, "Cmd_user"));
        EXPECT_TRUE(shown(f, "TxtlfN_2_bruk_b"));
        for (const char* frame : {"Fra_psi0", "Fra_sik_class", "Fra_class_nor"})
            EXPECT_FALSE(shown(f, frame)) << frame;
        screenshot(f, "Use");
    }));
}

TEST_F(SetupDialog, WhileBusyNoAnnexChoiceChangesTheModel)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        busy = true;
        const int passes = recalculation_pass_count;
        choose(f, "Comb_country_annex", denmark);
        choose(f, "Comb_country_annex", user_defined);
        EXPECT_EQ(annex_code, "Euc");
        EXPECT_EQ(language_code, "Eng");
        EXPECT_EQ(recalculation_pass_count, passes);
        busy = false;
    }));
}

TEST_F(SetupDialog, UnknownAnnexShowsEc3AndBecomesEuc)
{
    start("Euc");
    annex_code = "Xyz";
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Comb_country_annex"), "EC3");
        EXPECT_EQ(annex_code, "Euc");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1.00");
    }));
}

// A stored class outside its annex's range (which only an older project file brings): Denmark ticks none of
// its three options; Norway ticks "2 - 4", which stands for every class but 1.
TEST_F(SetupDialog, StoredClassOutsideItsRange)
{
    struct Case {
        const char* annex;
        int16_t* stored_class;
        const char* ticked;  // nullptr: no option ticked
    };
    const Case cases[] = {{"Den", &safety_class_den, nullptr}, {"Nor", &reliability_class_nor, "Opt_class_nor_2_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.annex);
        start(c.annex);
        *c.stored_class = 5;
        EXPECT_TRUE(with_dialog([&](Qt_form& f) {
            for (const char* option : {"Opt_class1", "Opt_class2", "Opt_class3", "Opt_class_nor_1", "Opt_class_nor_2_4"})
                EXPECT_EQ(f.value(option), c.ticked && std::string(option) == c.ticked ? -1 : 0) << option;
        }));
    }
}

TEST_F(SetupDialog, Psi0ItemStoresItsIndexAndThePassUsesIt)
{
    start("Euc");
    psi0_index_q1 = 0;
    psi0_index_q2 = 0;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Comb_psi0_1"), "0.2");
        int passes = recalculation_pass_count;
        choose(f, "Comb_psi0_1", 5);
        EXPECT_EQ(f.text("Comb_psi0_1"), "0.7");
        EXPECT_EQ(psi0_index_q1, 5);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        // psi0 = 0.2 + 0.1 x 5; the recommended 6.10a factor of Q1 is 1.5 psi0 (EN 1990 A1.2.2).
        EXPECT_FLOAT_EQ(psi0_q1, 0.7f);
        EXPECT_FLOAT_EQ(load_factor_q1_610a, 1.05f);

        passes = recalculation_pass_count;
        choose(f, "Comb_psi0_2", 8);
        EXPECT_EQ(psi0_index_q2, 8);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FLOAT_EQ(psi0_q2, 1.0f);
        EXPECT_FLOAT_EQ(load_factor_q2_sls, 1.0f);
        EXPECT_EQ(psi0_index_q1, 5);
    }));
}

// The user-defined grade opens fyk for typing and keeps its text; a grade of the table closes it and shows
// the table's fy; the main window's list follows. The main window's own grade choice may run a pass of its
// own after the dialog's.
TEST_F(SetupDialog, GradeChoiceOpensOrClosesFykAndTheMainWindowFollows)
{
    start("Euc");
    ASSERT_EQ(steel_grade_name[0], "S235");
    ASSERT_EQ(steel_grade_name[2], "S355");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        struct Step {
            int grade;
            const char* fyk;
            bool open;
        };
        // fy of S235 and S355 up to 40 mm (EN 1993-1-1 Table 3.1): the user grade keeps the text before it.
        const Step steps[] = {{0, "235", false}, {steel_grade_last, "235", true}, {2, "355", false}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.grade);
            const int passes = recalculation_pass_count;
            choose(f, "cbofyk", step.grade);
            EXPECT_EQ(steel_grade_index, step.grade);
            EXPECT_EQ(f.text("ifyk"), step.fyk);
            EXPECT_EQ(usable(f, "ifyk"), step.open);
            EXPECT_EQ(main().list_index("cbofyk"), step.grade);
            EXPECT_GE(recalculation_pass_count, passes + 1);
            EXPECT_LE(recalculation_pass_count, passes + 2);
        }
        EXPECT_FLOAT_EQ(steel_fy, 355.0f);
    }));
}

TEST_F(SetupDialog, SaveToFileWritesTheModelAndChangesNothing)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        choose(f, "Comb_country_annex", united_kingdom);
        const std::vector<uint8_t> settings = Encode_defaults_record();
        const std::string folder = last_folder;
        const float in_use[] = {eta, gamma_m0, gamma_m1, load_factor_g_610b};
        const int passes = recalculation_pass_count;

        click(f, "Cmd_save");

        EXPECT_TRUE(f.window_visible());
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_EQ(Encode_defaults_record(), settings);
        EXPECT_EQ(last_folder, folder);
        const float after[] = {eta, gamma_m0, gamma_m1, load_factor_g_610b};
        EXPECT_TRUE(std::equal(std::begin(in_use), std::end(in_use), std::begin(after)));
        const auto bytes = Read_file_bytes(Defaults_file_user_path());
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), 88u);
        EXPECT_EQ(std::string(bytes->begin() + 3, bytes->begin() + 6), "Uk ");
        EXPECT_EQ(*bytes, settings);
        EXPECT_TRUE(Recorded_message_log().shown.empty());
    }));
}

// A yield strength of 5 N/mm2 (which an older project file still brings) would make the next start refuse
// the file and fall back to the shipped settings: the file is left as it was.
TEST_F(SetupDialog, SaveToFileRefusesSettingsTheNextStartCannotRead)
{
    start("Den");
    const auto before = Read_file_bytes(Defaults_file_user_path());
    ASSERT_TRUE(before);
    steel_grade_index = steel_grade_last;
    steel_fy = 5;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        click(f, "Cmd_save");
        EXPECT_TRUE(f.window_visible());
    }));
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text,
              "Error occurred trying to Use write Zolm_EC3_defaultdata  , please retry.");
    EXPECT_EQ(Read_file_bytes(Defaults_file_user_path()), before);
    EXPECT_EQ(steel_fy, 5);
}

TEST_F(SetupDialog, Psi0ButtonOpensTheAnnexWindowAndItsClosingRefillsTheDialog)
{
    start("Den");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        f.set_text("TxtlfE_brudd_a", "9.99");
        f.set_text("Txt_sect_gamma0", "");
        const int passes = recalculation_pass_count;
        std::string caption;
        EXPECT_TRUE(While_modal_up("frm_B_build_cat_den", [&] { click(f, "Cmd_psi0"); },
                             [&](Qt_form& psi0) { caption = psi0.caption(); }));
        EXPECT_FALSE(caption.empty());
        EXPECT_FALSE(Window_loaded("frm_B_build_cat_den"));
        EXPECT_TRUE(f.window()->isActiveWindow());
        EXPECT_EQ(f.text("TxtlfE_brudd_a"), "1.35");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1.10");
        // Every item and option chosen again is the one chosen already: nothing runs.
        EXPECT_EQ(recalculation_pass_count, passes);
    }));
}

TEST_F(SetupDialog, Psi0ButtonUnderUserDefinedSettingsOpensNothing)
{
    start("Use");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_FALSE(shown(f, "Cmd_psi0"));
        qobject_cast<QAbstractButton*>(f.widget("Cmd_psi0"))->click();
        QCoreApplication::processEvents();
        for (const Psi0_window_design& d : Psi0_window_designs())
            EXPECT_FALSE(Window_loaded(d.window)) << d.window;
        EXPECT_TRUE(f.window()->isActiveWindow());
    }));
}

TEST_F(SetupDialog, ExampleWindowShowsTheTableAndItsTextAtEveryOpening)
{
    start("Use");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const QPoint dialog_centre = f.window()->frameGeometry().center();
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            std::string caption, label, picture;
            QSize picture_size;
            QPoint centre;
            EXPECT_TRUE(While_modal_up(example_window_name, [&] { click(f, "Cmd_user"); }, [&](Qt_form& example) {
                caption = example.caption();
                label = example.text("Label1");
                picture = example.icon("Pic1");
                picture_size = example.widget("Pic1")->size();
                centre = example.window()->frameGeometry().center();
                EXPECT_TRUE(Label_shows_whole(*qobject_cast<QLabel*>(example.widget("Label1"))));
                if (opening == 1)
                    screenshot(example, "Eng");
            }));
            EXPECT_EQ(caption, "Example of user defined load factors");
            EXPECT_EQ(label, "The above table represents Partial Factors from DNV-OS-C101");
            EXPECT_EQ(picture, user_factor_example_picture_name);
            EXPECT_EQ(picture_size, QSize(342, 165));
            EXPECT_LE((centre - dialog_centre).manhattanLength(), 2);
            EXPECT_FALSE(Window_loaded(example_window_name));
        }
    }));
}

// Under "Nor" OK shows the main window's language buttons, runs one more pass and unloads the dialog; the
// close box only unloads it.
TEST_F(SetupDialog, ClosingUnderNorway)
{
    struct Closing {
        const char* label;
        bool by_ok;
        bool buttons_shown;
        int passes;
    };
    const Closing closings[] = {{"OK", true, true, 1}, {"close box", false, false, 0}};
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.label);
        start("Nor");
        EXPECT_TRUE(with_dialog([&](Qt_form& f) {
            for (const char* control : {"Fra_language", "Cmd_nor", "Cmd_eng"})
                main().set_visible(control, false);
            const int passes = recalculation_pass_count;
            if (c.by_ok)
                click(f, "Cmd_ok");
            else
                f.window()->close();
            QCoreApplication::processEvents();
            EXPECT_EQ(recalculation_pass_count, passes + c.passes);
            EXPECT_FALSE(Window_loaded(setup_window_name));
        }));
        for (const char* control : {"Fra_language", "Cmd_nor", "Cmd_eng"})
            EXPECT_EQ(main().widget(control)->isVisible(), c.buttons_shown) << control;
        EXPECT_EQ(annex_code, "Nor");
        EXPECT_EQ(language_code, "Nor");
    }
}

TEST_F(SetupDialog, CloseBoxUnloadsWithoutAPassAndKeepsTheChoices)
{
    start("Euc");
    int passes = 0;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        choose(f, "Comb_country_annex", finland);
        choose(f, "Comb_psi0_2", 3);
        passes = recalculation_pass_count;
        f.window()->close();
    }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window_loaded(setup_window_name));
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(annex_code, "Fin");
    EXPECT_EQ(psi0_index_q2, 3);
    // The next opening loads the dialog afresh from the model.
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Comb_country_annex"), "EC3 + N/A Finland");
        EXPECT_EQ(f.text("Comb_psi0_2"), "0.5");
    }));
}

namespace {
class SetupDialogOnCommaSystem : public On_comma_system<SetupDialog> {};
}

// The factors are shown with the system's comma, and the factors computed are those of the point system:
// Norway 1.20 / 1.05 / 1.05 and Denmark 1.20 / 1.10 / 1.20 for fy 355 (see EachAnnexShowsItsPartialFactors).
TEST_F(SetupDialogOnCommaSystem, ShowsTheFactorsWithACommaAndComputesTheSameFactors)
{
    start("Nor");
    ASSERT_NE(decimal_comma, 0);
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Txt_n_shear"), "1,20");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1,05");
        EXPECT_EQ(f.text("Txt_buck_gamma1"), "1,05");
        EXPECT_FLOAT_EQ(gamma_m0, 1.05f);
        EXPECT_EQ(f.text("TxtlfE_brudd_a"), "1,35");
        EXPECT_EQ(f.text("TxtlfE_brudd_b"), "1,15");
        EXPECT_EQ(f.text("Txt_emod"), "2,10E+5");
        EXPECT_EQ(f.text("ifyk"), "355");
        // The psi0 items are texts of their own, the same on every system; the pass takes 0.2 + 0.1 x 5.
        EXPECT_EQ(f.text("Comb_psi0_1"), "0.7");
        EXPECT_FLOAT_EQ(psi0_q1, 0.7f);

        choose(f, "Comb_country_annex", denmark);
        EXPECT_EQ(f.text("Txt_n_shear"), "1,20");
        EXPECT_EQ(f.text("Txt_sect_gamma0"), "1,10");
        EXPECT_EQ(f.text("Txt_buck_gamma1"), "1,20");
        EXPECT_FLOAT_EQ(gamma_m0, 1.1f);
        EXPECT_FLOAT_EQ(gamma_m1, 1.2f);
    }));
}

namespace {
// Every label and frame shows its whole text, every control lies inside its container, and no label runs
// into the box or list beside it.
void expect_everything_shown(Qt_form& f, const std::string& where)
{
    for (const QLabel* label : f.window()->findChildren<QLabel*>())
        EXPECT_TRUE(Label_shows_whole(*label)) << where << " " << label->objectName().toStdString();
    for (const QGroupBox* frame : f.window()->findChildren<QGroupBox*>())
        EXPECT_TRUE(Frame_title_fits(*frame)) << where << " " << frame->objectName().toStdString();
    for (const QAbstractButton* button : f.window()->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << where << " " << button->objectName().toStdString();
        }
    }
    for (const Control_entry& control : Setup_dialog_controls()) {
        const QWidget* w = f.widget(control.name);
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << where << " " << control.name;
    }
    const std::vector<std::pair<const char*, const char*>> beside = {
        {"Lbl_n", "Txt_n_shear"},     {"Lbl_sect_gamma0", "Txt_sect_gamma0"}, {"Lbl_buck_gamma1", "Txt_buck_gamma1"},
        {"Lbl_psi0_1", "Comb_psi0_1"}, {"Lbl_psi0_2", "Comb_psi0_2"},         {"cbofyk", "Lbl_fyk"},
        {"Lbl_fyk", "ifyk"},          {"Lbl_e_modulus", "Txt_emod"},          {"Lbl_g_a", "TxtlfE_brudd_a"},
        {"lbl_v2_b", "TxtlfN_2_brudd_b"}};
    for (const auto& [left, right] : beside)
        EXPECT_LE(f.widget(left)->geometry().right(), f.widget(right)->geometry().left()) << where << " " << left;
}
}

TEST_F(SetupDialog, LayoutFollowsTheMainWindowAndEveryCaptionFits)
{
    start("Nor");
    const QSize main_size = main().window()->frameGeometry().size();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const QSize size = f.window()->frameGeometry().size();
        EXPECT_NEAR(size.width(), 0.36 * main_size.width(), 1.0);
        EXPECT_NEAR(size.height(), 0.6 * main_size.height(), 1.0);
        EXPECT_NEAR(f.top("Fra_loadcomb") - (f.top("Fra_set_annex") + f.height("Fra_set_annex")), 50, 1e-6);
        EXPECT_NEAR(f.top("Fra_mat") - (f.top("Fra_loadcomb") + f.height("Fra_loadcomb")), 55, 1e-6);
        // In pixels: 50 and 55 twips are 3.3 and 3.7 pixels.
        const int gap = f.widget("Fra_loadcomb")->y() - f.widget("Fra_set_annex")->geometry().bottom() - 1;
        EXPECT_NEAR(gap, 50 / standard_twips_per_pixel, 1.0);
        // Centred on the main window.
        EXPECT_LE((f.window()->frameGeometry().center() - main().window()->frameGeometry().center())
                      .manhattanLength(),
                  2);
        EXPECT_EQ(f.window()->minimumSize(), f.window()->maximumSize());
        EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowMinimizeButtonHint);

        expect_everything_shown(f, "Nor");
        choose(f, "Comb_country_annex", sweden);
        EXPECT_TRUE(While_modal_up("frm_B_build_cat_sw", [&] { click(f, "Cmd_psi0"); }, [](Qt_form&) {}));
        ASSERT_EQ(f.text("Cmd_save"), "Save to file");
        expect_everything_shown(f, "Eng");
        choose(f, "Comb_country_annex", norway);
        expect_everything_shown(f, "Eng, Norway");
        choose(f, "Comb_country_annex", user_defined);
        expect_everything_shown(f, "Eng, user defined");
    }));
}
