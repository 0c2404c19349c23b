// The dimension-entry dialogs p21 (welded I) and p22 (singly symmetric I) on the real main window
// (offscreen): opened from the Profile menu and by Show_section_form after a real start-up, typed into and
// left as a user does, with the model, the messages, the focus and the passes checked, on a point and on a
// comma system. Screenshots of p21 and p22 go to the build folder.
#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "app/start_up.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/section_form.h"
#include "files/file_commands.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/comma_system.h"
#include "support/fixture_folder.h"
#include "dialogs/sections/dimension_entry_fixture.h"
#include "dialogs/sections/section_dialog_session.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"


// Each case types into one field of a dialog opened from the Profile menu on the start-up section and leaves
// it with Tab. Accepted: stored, one pass, the field white. Refused: the model keeps its value, which a
// number out of range gives way to in the field (a refused thickness no longer becomes 0.1), no pass.
TEST_P(DimensionFields, LeavingAFieldStoresOrRefuses)
{
    const Field_case& c = GetParam();
    start();
    const std::string item = std::string("mnu") + c.dialog;
    while_open(c.dialog, [&] { click_menu(item.c_str()); }, [&](Qt_form& dialog) {
        const int passes = recalculation_pass_count;
        type_into(dialog, c.field, c.typed);
        leave(dialog);
        EXPECT_FLOAT_EQ(*c.global, c.stored);
        if (c.message) {
            expect_refused(dialog, c.field, c.message);
            EXPECT_EQ(recalculation_pass_count, passes);
            EXPECT_EQ(box(dialog, c.field).text().toStdString(), c.shown);
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(recalculation_pass_count, passes + 1);
            EXPECT_EQ(dialog.back_color(c.field), color_white);
            EXPECT_EQ(box(dialog, c.field).text().toStdString(), c.shown);
        }
    });
}

// The start-up plates: p21 600 / 300 / 12 / 20 (h, b, tw, tf); p22 600 / 200 / 400 / 12 / 20 / 20. The weld
// allowance r = 0.4 tw, at least 4: 4.8 for tw 12. Welded I: d = h - 2 (tf + r); tf 296 gives
// 600 - 2 x 300.8 = -1.6, tf 295 gives 600 - 2 x 299.8 = 0.4. Singly symmetric I: d = h - tf1 - tf2 - 2 r;
// tf1 580 gives 600 - 600 - 9.6 = -9.6, tf1 570 gives 0.4.
INSTANTIATE_TEST_SUITE_P(
    Fields, DimensionFields,
    testing::Values(
        Field_case{"h_50_accepted", "p21", "isth", "50", "50", nullptr, &welded_i_h, 50},
        Field_case{"h_49_9_refused", "p21", "isth", "49.9", "600", " h >= 50 ", &welded_i_h, 600},
        Field_case{"empty_h_refused", "p21", "isth", "", "600", " h >= 50 ", &welded_i_h, 600},
        Field_case{"h_1e39_mismatch", "p21", "isth", "1e39", "1e39", "Input string mismatch ", &welded_i_h, 600},
        Field_case{"tw_0_1_accepted", "p21", "isttw", "0.1", "0.1", nullptr, &welded_i_tw, 0.1f},
        Field_case{"tw_0_04_refused", "p21", "isttw", "0.04", "12.0", " tw >= 0.1 ", &welded_i_tw, 12},
        Field_case{"tw_0_09_refused", "p21", "isttw", "0.09", "12.0", " tw >= 0.1 ", &welded_i_tw, 12},
        Field_case{"tw_12_point_5", "p21", "isttw", "12.5", "12.5", nullptr, &welded_i_tw, 12.5f},
        Field_case{"tw_12_comma_5", "p21", "isttw", "12,5", "12.5", nullptr, &welded_i_tw, 12.5f},
        Field_case{"tw_12abc_mismatch", "p21", "isttw", "12abc", "12abc", "Input string mismatch ", &welded_i_tw, 12},
        Field_case{"empty_tf_refused", "p21", "isttf", "", "20.0", " tf >= 0.1 ", &welded_i_tf, 20},
        Field_case{"tf_296_no_web", "p21", "isttf", "296", "20.0", no_valid_section_message, &welded_i_tf, 20},
        Field_case{"tf_295_web_0_4", "p21", "isttf", "295", "295.0", nullptr, &welded_i_tf, 295},
        Field_case{"b_10_narrower_than_web", "p21", "istb1", "10", "300", no_valid_section_message, &welded_i_b, 300},
        Field_case{"b1_4_refused", "p22", "istb1", "4", "200", " b >= 5 ", &mono_i_b1, 200},
        Field_case{"b2_4_refused", "p22", "istb2", "4", "400", " b2 >= 5 ", &mono_i_b2, 400},
        Field_case{"tf1_0_refused", "p22", "isttf1", "0", "20.0", " tf1 >= 0.1 ", &mono_i_tf1, 20},
        Field_case{"tf1_580_no_web", "p22", "isttf1", "580", "20.0", no_valid_section_message, &mono_i_tf1, 20},
        Field_case{"tf1_570_web_0_4", "p22", "isttf1", "570", "570.0", nullptr, &mono_i_tf1, 570}),
    [](const auto& info) { return std::string(info.param.label); });


// Either decimal mark is read on either system; the field then shows the system's own. The dialogs speak
// English in both program languages.
TEST_P(DimensionOnSystem, TwTypedWithEitherMarkIsTwelveAndAHalf)
{
    start();
    QTest::mouseClick(main().widget(GetParam().program_language), Qt::LeftButton);
    ASSERT_EQ(language_code, std::string(GetParam().program_language) == "Cmd_nor" ? "Nor" : "Eng");
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        for (const char* typed : {"12,5", "12.5"}) {
            welded_i_tw = 12;
            const int passes = recalculation_pass_count;
            type_into(p21, "isttw", typed);
            leave(p21);
            EXPECT_FLOAT_EQ(welded_i_tw, 12.5f) << typed;
            EXPECT_EQ(p21.text("isttw"), GetParam().shown) << typed;
            EXPECT_EQ(recalculation_pass_count, passes + 1) << typed;
        }
        type_into(p21, "isttf", "0");
        leave(p21);
        expect_refused(p21, "isttf", " tf >= 0.1 ");
        EXPECT_EQ(p21.caption(), "I - double symetric");
        EXPECT_EQ(static_cast<QGroupBox*>(p21.widget("fr2"))->title().toStdString(), "Dimension && Weight");
        // The refused field keeps the focus until it holds a value it accepts.
        Key_into_window(*p21.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*p21.window(), "20");
        leave(p21);
        EXPECT_FLOAT_EQ(welded_i_tf, 20);
        Recorded_message_log().shown.clear();

        type_into(p21, "isttw", "12abc");
        leave(p21);
        EXPECT_FLOAT_EQ(welded_i_tw, 12.5f);
        expect_refused(p21, "isttw", "Input string mismatch ");
        EXPECT_EQ(p21.text("isttw"), "12abc");
    });
}

INSTANTIATE_TEST_SUITE_P(Systems, DimensionOnSystem,
                         testing::Values(System_case{"point", QLocale::English, QLocale::UnitedStates, "Cmd_eng", "12.5"},
                                         System_case{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "Cmd_eng", "12,5"},
                                         System_case{"comma_norwegian", QLocale::NorwegianBokmal, QLocale::Norway,
                                                     "Cmd_nor", "12,5"},
                                         System_case{"point_norwegian", QLocale::English, QLocale::UnitedStates,
                                                     "Cmd_nor", "12.5"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A web refused as 0 once became a 0.1 mm web that nobody typed, which the next pass computed with (the
// shear utilisation went from a fraction to 19.59). Now the 12 mm web stays: the field shows 12 again, and
// a later change elsewhere computes the start-up I 600 x 300 x 12 x 20.
TEST_F(DimensionEntryDialogs, RefusedWebKeepsTheTwelveMillimetreWeb)
{
    start();
    std::string shear_before;
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        shear_before = main().text("Lbl_tau_0");
        type_into(p21, "isttw", "0");
        leave(p21);
        expect_refused(p21, "isttw", " tw >= 0.1 ");
        EXPECT_EQ(p21.text("isttw"), "12.0");
    });
    EXPECT_FLOAT_EQ(welded_i_tw, 12);
    Click_through_window(*main().widget("Check_profilvekt"));
    Click_through_window(*main().widget("Check_profilvekt"));
    EXPECT_EQ(main().text("obeam"), "I 600x300x12x20");
    EXPECT_EQ(main().text("Lbl_tau_0"), shear_before);
}

// Opened as mnup21 does (section_type first, then Show_section_form): the start-up plates computed once.
// Hand values for 600 x 300 x 12 x 20: A = 2 x 300 x 20 + 12 x 560 = 18720 mm2; Iy = 12 x 560^3 / 12 +
// 2 (300 x 20^3 / 12 + 6000 x 290^2) = 175 616 000 + 2 (200 000 + 504 600 000) = 1.185216E+9 mm4.
TEST_F(DimensionEntryDialogs, ShowSectionFormOpensP21OnTheStartUpPlatesWithOnePass)
{
    start();
    Window(main_window_name).set_enabled("Fra_lat_tor", false);
    Window(main_window_name).set_enabled("Check_vipping", false);
    section_closed = true;
    const int passes = recalculation_pass_count;
    int passes_inside = 0;
    while_open("p21", [] {
        section_type = section_welded_i;
        Show_section_form();
    }, [&](Qt_form& p21) {
        passes_inside = recalculation_pass_count;
        EXPECT_EQ(passes_inside, passes + 1);
        EXPECT_EQ(section_type, section_welded_i);
        EXPECT_FALSE(section_closed);
        EXPECT_TRUE(main().enabled("Fra_lat_tor"));
        EXPECT_TRUE(main().enabled("Check_vipping"));
        EXPECT_EQ(p21.caption(), "I - double symetric");
        EXPECT_EQ(p21.icon("pic1"), "pic21");
        EXPECT_EQ(p21.text("isth"), "600");
        EXPECT_EQ(p21.text("istb1"), "300");
        EXPECT_EQ(p21.text("isttw"), "12.0");
        EXPECT_EQ(p21.text("isttf"), "20.0");
        EXPECT_EQ(p21.text("osta"), "18720 mm2");
        EXPECT_EQ(p21.text("ostiy"), "1.185E+9 mm4");
        EXPECT_EQ(p21.text("lbl_isttf"), "tf =");
        save_screenshot(p21, "zolm-ec3-p21-welded-i.png");
        Click_through_window(*p21.widget("Command1"));
        EXPECT_FALSE(Window_loaded("p21"));
    });
    EXPECT_EQ(recalculation_pass_count, passes_inside);
}

// Flanges of 90 mm typed into p21 under Norwegian: the material table has no yield strength for S355 past
// 80 mm, so the section cannot be verified. Its class and resistances read "kan ikke verifiseres", each
// whole within its label, never the figures of the 20 mm flanges before.
TEST_F(DimensionEntryDialogs, SectionThatCannotBeVerifiedSaysSoInTheProgramsLanguage)
{
    start();
    QTest::mouseClick(main().widget("Cmd_nor"), Qt::LeftButton);
    ASSERT_EQ(language_code, "Nor");
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        ASSERT_EQ(p21.text("omyd").find("kNm") != std::string::npos, true);
        type_into(p21, "isttf", "90");
        leave(p21);
        ASSERT_FLOAT_EQ(welded_i_tf, 90);
        EXPECT_FALSE(sec_valid);
        for (const char* label : {"ostweffy", "osectionclass", "ovzd", "omyd"}) {
            EXPECT_EQ(p21.text(label), "kan ikke verifiseres") << label;
            const auto* shown = qobject_cast<const QLabel*>(p21.widget(label));
            ASSERT_NE(shown, nullptr) << label;
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width()) << label;
        }
        // The class's "(My)" would stand in the words.
        EXPECT_FALSE(p21.widget("lbl_class_my")->isVisible());
        save_screenshot(p21, "zolm-ec3-p21-not-verifiable-nor.png");
    });
    while_open("p22", [&] { click_menu("mnup22"); }, [&](Qt_form& p22) {
        type_into(p22, "isttf2", "90");
        leave(p22);
        ASSERT_FLOAT_EQ(mono_i_tf2, 90);
        EXPECT_FALSE(sec_valid);
        EXPECT_EQ(p22.text("osectionclass1"), "kan ikke verifiseres");
        save_screenshot(p22, "zolm-ec3-p22-not-verifiable-nor.png");
    });
}

// A value typed and confirmed with a click on OK is checked, stored unrounded and computed before the dialog
// closes; the field shows it in whole millimetres.
TEST_F(DimensionEntryDialogs, ValueConfirmedByOkIsComputedBeforeTheDialogCloses)
{
    start();
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        const int passes = recalculation_pass_count;
        type_into(p21, "isth", "350.6");
        Click_through_window(*p21.widget("Command1"));
        settle();
        EXPECT_FLOAT_EQ(welded_i_h, 350.6f);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FALSE(Window_loaded("p21") && Window("p21").window_visible());
    });
    EXPECT_FLOAT_EQ(welded_i_h, 350.6f);
    // Shown again, the dialog writes the stored depth rounded.
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) { EXPECT_EQ(p21.text("isth"), "351"); });
    EXPECT_FLOAT_EQ(welded_i_h, 350.6f);
}

// A refused value keeps the dialog open on its field when OK was clicked.
TEST_F(DimensionEntryDialogs, OkClickedOnARefusedValueKeepsTheDialogOnTheField)
{
    start();
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        type_into(p21, "isth", "20");
        Click_through_window(*p21.widget("Command1"));
        settle();
        EXPECT_TRUE(p21.window_visible());
        expect_refused(p21, "isth", " h >= 50 ");
        EXPECT_FLOAT_EQ(welded_i_h, 600);
        // The close box closes without reading the field.
        const int passes = recalculation_pass_count;
        p21.window()->close();
        settle();
        EXPECT_EQ(recalculation_pass_count, passes);
    });
    EXPECT_FALSE(Window_loaded("p21"));
    EXPECT_FLOAT_EQ(welded_i_h, 600);
}

// The close box does what OK does with the field being edited, and Escape what the close box does: the field
// is left first. A refused tw shows its message and keeps the dialog open on the field, with the model as it
// was; a tw typed and not yet left (15, then 16) is taken, with its one pass, before the dialog closes, and a
// Save then writes it.
TEST_F(DimensionEntryDialogs, CloseBoxAndEscapeLeaveTheFieldBeingEditedFirst)
{
    start();
    struct Closing {
        const char* label;
        std::function<void(Qt_form&)> close;
        const char* typed;
        float taken;
    };
    const Closing closings[] = {
        {"close box", [](Qt_form& f) { f.window()->close(); }, "15", 15},
        {"escape", [](Qt_form& f) { Key_into_window(*f.window(), Qt::Key_Escape); }, "16", 16},
    };
    for (const Closing& closing : closings) {
        const float before = welded_i_tw;
        while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
            int passes = recalculation_pass_count;
            type_into(p21, "isttw", "0");
            closing.close(p21);
            settle();
            EXPECT_EQ(messages(), std::vector<std::string>{" tw >= 0.1 "}) << closing.label;
            EXPECT_TRUE(p21.window_visible()) << closing.label;
            EXPECT_EQ(focused(p21), "isttw") << closing.label;
            EXPECT_FLOAT_EQ(welded_i_tw, before) << closing.label;
            EXPECT_EQ(recalculation_pass_count, passes) << closing.label;
            Recorded_message_log().shown.clear();

            passes = recalculation_pass_count;
            type_into(p21, "isttw", closing.typed);
            closing.close(p21);
            settle();
            EXPECT_FALSE(Window_loaded("p21")) << closing.label;
            EXPECT_EQ(messages(), std::vector<std::string>{}) << closing.label;
            EXPECT_FLOAT_EQ(welded_i_tw, closing.taken) << closing.label;
            EXPECT_EQ(recalculation_pass_count, passes + 1) << closing.label;
        });
    }
    const Fixture_folder folder;
    const std::string path = folder.path() + "/tw.zec3";
    ASSERT_TRUE(Save_project_file(path));
    welded_i_tw = 12;
    ASSERT_TRUE(Open_project_file(path));
    EXPECT_EQ(section_type, section_welded_i);
    EXPECT_FLOAT_EQ(welded_i_tw, 16);
}

// Enter follows the closed chain and never presses OK; other keys are typed; Tab follows the tab order.
TEST_F(DimensionEntryDialogs, EnterFollowsTheChainAndTabTheTabOrder)
{
    start();
    while_open("p21", [&] { click_menu("mnup21"); }, [&](Qt_form& p21) {
        Click_through_window(box(p21, "isttf"));
        settle();
        Key_into_window(*p21.window(), Qt::Key_Return);
        settle();
        EXPECT_EQ(focused(p21), "isth");
        EXPECT_TRUE(p21.window_visible());
        Key_into_window(*p21.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*p21.window(), "7");
        EXPECT_EQ(p21.text("isth"), "7");
        p21.set_text("isth", "600");  // as the program writes it: not typed

        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i) {
            order.push_back(focused(p21));
            leave(p21);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"isth", "istb1", "isttw", "isttf", "Command1"}));
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
    while_open("p22", [&] { click_menu("mnup22"); }, [&](Qt_form& p22) {
        for (const auto& [from, to] : {std::pair{"istb1", "istb2"}, std::pair{"isttf2", "isth"}}) {
            Click_through_window(box(p22, from));
            settle();
            Key_into_window(*p22.window(), Qt::Key_Enter);
            settle();
            EXPECT_EQ(focused(p22), to) << from;
        }
        EXPECT_TRUE(p22.window_visible());
    });
}

// Opening p22 makes the singly symmetric I current and opens the section to lateral buckling. Hand values for
// 600 / 200 / 400 / 12 / 20 / 20: A = 200 x 20 + 400 x 20 + 12 x 560 = 18720 mm2; the elastic axis lies
// (8000 x 10 + 6720 x 300 + 4000 x 590) / 18720 = 238.03 mm above the lower face.
TEST_F(DimensionEntryDialogs, P22OpensTheSinglySymmetricIWithItsCentroid)
{
    start();
    Window(main_window_name).set_enabled("Check_vipping", false);
    while_open("p22", [&] { click_menu("mnup22"); }, [&](Qt_form& p22) {
        EXPECT_EQ(section_type, section_mono_i);
        EXPECT_FALSE(section_closed);
        EXPECT_TRUE(main().enabled("Fra_lat_tor"));
        EXPECT_TRUE(main().enabled("Check_vipping"));
        EXPECT_EQ(p22.caption(), "I - single symmetric");
        EXPECT_EQ(p22.icon("pic1"), "pic22");
        EXPECT_EQ(p22.text("osta"), "18720 mm2");
        EXPECT_EQ(p22.text("ostezel"), "238.0 mm (elastic)");
        // Iy about that axis: flanges 400 x 20 (own 266 667, 8000 x 228.03^2 = 415.98E+6) and 200 x 20 (own
        // 133 333, 4000 x 351.97^2 = 495.53E+6), web 12 x 560 (own 175.62E+6, 6720 x 61.97^2 = 25.81E+6):
        // 1.1133E+9 mm4; Wel,yt = Iy / (600 - 238.03) = 3.0758E+6 mm3.
        EXPECT_EQ(p22.text("ostiy"), "1.113E+9 mm4");
        EXPECT_EQ(p22.text("ostwelyt"), "3.076E+6 mm3");
        EXPECT_EQ(p22.text("lbl_top_flange"), "Top flange in compression");
        save_screenshot(p22, "zolm-ec3-p22-mono-i.png");
    });
}

// A value finer than the field shows (from a project file) is not replaced by its rounded display when the
// user only passes through; typed and left, it is read.
TEST_F(DimensionEntryDialogs, PassingThroughKeepsAFinerStoredValue)
{
    start();
    mono_i_tf1 = 12.34f;
    while_open("p22", [&] { click_menu("mnup22"); }, [&](Qt_form& p22) {
        EXPECT_EQ(p22.text("isttf1"), "12.3");
        const int passes = recalculation_pass_count;
        Click_through_window(box(p22, "isth"));
        settle();
        for (int i = 0; i < 7; ++i)
            leave(p22);
        EXPECT_FLOAT_EQ(mono_i_tf1, 12.34f);
        EXPECT_EQ(recalculation_pass_count, passes);
        type_into(p22, "isttf1", "12.34");
        leave(p22);
        EXPECT_FLOAT_EQ(mono_i_tf1, 12.34f);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}
