// The tube dialog p31 and the general-section dialog p41 on the real main window (offscreen): opened from the
// Profile menu after a real start-up, typed into and left as a user does, with the model, the messages, the
// focus, the colours and the passes checked, on a point and a comma system and in both program languages.
// Screenshots of p31 and p41 go to the build folder.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "dialogs/sections/dimension_entry_fixture.h"
#include "dialogs/sections/section_form.h"
#include "model/model.h"
#include "model/section_types.h"

namespace {
class TubeAndGeneralDialogs : public DimensionEntryDialogs {
protected:
    // Enter in the focused field of `dialog`.
    static void press_enter(Qt_form& dialog)
    {
        Key_into_window(*dialog.window(), Qt::Key_Return);
        settle();
    }
    static void click_into(Qt_form& dialog, const char* field)
    {
        Click_through_window(box(dialog, field));
        settle();
    }
};
}

// Start values: tube d 300, t 10; general A 11000, Az 3000, Iy 1.826E+8, Iw 1.2E+12, Wpl,y 1.65E+6. The wall
// leaves a bore while t < d / 2: with d 300, t 150 is refused (no bore), t 149.9 accepted.
INSTANTIATE_TEST_SUITE_P(
    TubeAndGeneral, DimensionFields,
    testing::Values(
        Field_case{"d_50_accepted", "p31", "istd", "50", "50.0", nullptr, &tube_d, 50},
        Field_case{"d_48_5_refused", "p31", "istd", "48.5", "300.0", " d >= 50 ", &tube_d, 300},
        Field_case{"t_0_refused_keeps_10", "p31", "isttw", "0", "10.0", " tw >= 0.1 ", &tube_t, 10},
        Field_case{"t_150_no_bore", "p31", "isttw", "150", "10.0", no_valid_section_message, &tube_t, 10},
        Field_case{"t_149_9_accepted", "p31", "isttw", "149.9", "149.9", nullptr, &tube_t, 149.9f},
        Field_case{"t_abc_mismatch", "p31", "isttw", "abc", "abc", "Input string mismatch ", &tube_t, 10},
        Field_case{"a_50_accepted", "p41", "istax", "50", "50", nullptr, &general_a, 50},
        Field_case{"az_50_accepted", "p41", "istaz", "50", "50", nullptr, &general_az, 50},
        Field_case{"az_49_refused", "p41", "istaz", "49", "3000", " Ay >= 50 ", &general_az, 3000},
        Field_case{"iw_1000_accepted", "p41", "istiw", "1000", "1.000E+3", nullptr, &general_iw, 1000},
        Field_case{"iy_182600000", "p41", "istiy", "182600000", "1.826E+8", nullptr, &general_iy, 182600000},
        Field_case{"ix_999_refused", "p41", "istix", "999", "8.000E+6", " Ix >= 1000 ", &general_it, 8e6f},
        Field_case{"wely_999_refused", "p41", "istwely", "999", "1.300E+6", " Wely >= 1000 ", &general_wely, 1.3e6f},
        Field_case{"wply_1000_accepted", "p41", "istwply", "1000", "1.000E+3", nullptr, &general_wply, 1000},
        Field_case{"wply_999_refused", "p41", "istwply", "999", "1.650E+6", " 1000 < Wply ", &general_wply, 1.65e6f},
        Field_case{"wply_999_9_refused", "p41", "istwply", "999.9", "1.650E+6", " 1000 < Wply ", &general_wply,
                   1.65e6f},
        Field_case{"a_12abc_mismatch", "p41", "istax", "12abc", "12abc", "Input string mismatch ", &general_a, 11000}),
    [](const auto& info) { return std::string(info.param.label); });

// Either decimal mark is read on either system, and the fields show the system's own (instantiated with
// the systems of the welded I's test: point and comma, English and Norwegian). The messages stay English.
TEST_P(DimensionOnSystem, TubeAndGeneralReadEitherMarkAndShowTheSystems)
{
    const bool comma = GetParam().language == QLocale::NorwegianBokmal;
    start();
    QTest::mouseClick(main().widget(GetParam().program_language), Qt::LeftButton);
    while_open("p31", [&] { click_menu("mnup31"); }, [&](Qt_form& p31) {
        for (const char* typed : {"60,5", "60.5"}) {
            tube_d = 300;
            type_into(p31, "istd", typed);
            leave(p31);
            EXPECT_FLOAT_EQ(tube_d, 60.5f) << typed;
            EXPECT_EQ(p31.text("istd"), comma ? "60,5" : "60.5") << typed;
        }
        type_into(p31, "istd", "48,5");
        leave(p31);
        expect_refused(p31, "istd", " d >= 50 ");
        EXPECT_FLOAT_EQ(tube_d, 60.5f);
    });
    Recorded_message_log().shown.clear();
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        type_into(p41, "istwply", "1,5e6");
        leave(p41);
        EXPECT_FLOAT_EQ(general_wply, 1.5e6f);
        EXPECT_EQ(p41.text("istwply"), comma ? "1,500E+6" : "1.500E+6");
        EXPECT_EQ(p41.text("istiy"), comma ? "1,826E+8" : "1.826E+8");
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// Opened from the Profile menu: the tube is current and closed (no lateral buckling), computed once; its
// frames stand side by side under the drawing. Hand values for d 300, t 10 (di 280, pi 3.1415927):
// A = pi / 4 (300^2 - 280^2) = pi / 4 x 11600 = 9110.6 mm2; Wpl = (300^3 - 280^3) / 6 = (27 000 000 -
// 21 952 000) / 6 = 841 333 mm3; d / t = 30 <= 50 eps^2 (eps^2 = 235 / 355 = 0.662, 50 eps^2 = 33.1): class 1,
// My,Rd = 841 333 x 355 / 1.0 / 1e6 = 298.67 kNm.
TEST_F(TubeAndGeneralDialogs, P31OpensTheTubeClosedWithOnePassAndItsFramesSideBySide)
{
    start();
    const int passes = recalculation_pass_count;
    while_open("p31", [&] { click_menu("mnup31"); }, [&](Qt_form& p31) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(section_type, section_tube);
        EXPECT_TRUE(section_closed);
        EXPECT_FALSE(main().enabled("Fra_lat_tor"));
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(p31.caption(), "Tube");
        EXPECT_EQ(p31.icon("pic1"), "pic31");
        EXPECT_EQ(p31.text("istd"), "300.0");
        EXPECT_EQ(p31.text("isttw"), "10.0");
        EXPECT_EQ(p31.text("osta"), "9111 mm2");
        EXPECT_EQ(p31.text("ostwply"), "8.413E+5 mm3");
        EXPECT_EQ(p31.text("osectionclass"), "1");
        EXPECT_EQ(p31.text("omyd"), "298.7 kNm");
        EXPECT_EQ(p31.value("opthot"), -1);
        const double w = p31.width("p31");
        EXPECT_NEAR(p31.left("fr4"), 0.51 * w, 15);
        EXPECT_NEAR(p31.top("fr3"), 1.03 * p31.height("pic1"), 15);
        EXPECT_NEAR(p31.top("fr4"), 1.03 * p31.height("pic1"), 15);
        // Both frames lie inside the dialog, side by side.
        EXPECT_LE(p31.left("fr3") + p31.width("fr3"), p31.left("fr4"));
        EXPECT_LE(p31.left("fr4") + p31.width("fr4"), w);
        save_screenshot(p31, "zolm-ec3-p31-tube.png");
    });
}

// "Cold formed" is stored and computed once; nothing computed depends on it. Enter in t moves to d.
TEST_F(TubeAndGeneralDialogs, P31ColdFormedChangesNoFigureAndEnterClosesTheChain)
{
    start();
    while_open("p31", [&] { click_menu("mnup31"); }, [&](Qt_form& p31) {
        const std::vector<std::string> labels = {"osectionclass", "osta", "ostix", "ostiy", "ostwely",
                                                 "ostwply", "omyd", "ovzd"};
        std::vector<std::string> before;
        for (const std::string& label : labels)
            before.push_back(p31.text(label));
        const int passes = recalculation_pass_count;
        Click_through_window(*p31.widget("optcold"));
        settle();
        EXPECT_EQ(tube_hot_finished, 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p31.value("optcold"), -1);
        EXPECT_EQ(p31.value("opthot"), 0);
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(p31.text(labels[i]), before[i]) << labels[i];

        click_into(p31, "isttw");
        press_enter(p31);
        EXPECT_EQ(focused(p31), "istd");
        press_enter(p31);
        EXPECT_EQ(focused(p31), "isttw");
        EXPECT_TRUE(p31.window_visible());
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// Opened from the Profile menu: the general section is current and open, computed once; OK names it on the
// main window and closes without a pass.
TEST_F(TubeAndGeneralDialogs, P41OpensTheGeneralSectionOpenAndOkNamesIt)
{
    start();
    Window(main_window_name).set_enabled("Fra_lat_tor", false);
    Window(main_window_name).set_enabled("Check_vipping", false);
    const int passes = recalculation_pass_count;
    int passes_inside = 0;
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        passes_inside = recalculation_pass_count;
        EXPECT_EQ(passes_inside, passes + 1);
        EXPECT_EQ(section_type, section_general);
        EXPECT_FALSE(section_closed);
        EXPECT_TRUE(main().enabled("Fra_lat_tor"));
        EXPECT_TRUE(main().enabled("Check_vipping"));
        EXPECT_EQ(p41.caption(), "General profile (welded)");
        EXPECT_EQ(p41.icon("pic1"), "pic41");
        EXPECT_EQ(p41.text("iident"), "General");
        EXPECT_EQ(p41.text("istax"), "11000");
        EXPECT_EQ(p41.text("istiw"), "1.200E+12");
        EXPECT_EQ(p41.value("opMy1"), -1);
        save_screenshot(p41, "zolm-ec3-p41-general.png");
        main().set_text("obeam", "");
        Click_through_window(*p41.widget("Command1"));
        settle();
        EXPECT_FALSE(Window_loaded("p41"));
        EXPECT_EQ(main().text("obeam"), "General profile");
    });
    EXPECT_EQ(recalculation_pass_count, passes_inside);
}

// The identification is stored in its seven characters, without a pass; the field keeps what was typed until
// the next pass writes the stored text, without the blanks that pad it, so that a key typed at its end
// enters.
TEST_F(TubeAndGeneralDialogs, P41IdentificationIsStoredInSevenCharactersWithoutAPass)
{
    start();
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        const int passes = recalculation_pass_count;
        click_into(p41, "iident");
        EXPECT_EQ(p41.back_color("iident"), color_bright_green);
        EXPECT_EQ(box(p41, "iident").selectedText(), "");  // green, nothing selected
        Key_into_window(*p41.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*p41.window(), "ABCDEFGHIJKL");
        press_enter(p41);
        EXPECT_EQ(general_ident, "ABCDEFG");
        EXPECT_EQ(focused(p41), "istax");
        EXPECT_EQ(p41.back_color("iident"), color_white);

        type_into(p41, "iident", "ABC");
        leave(p41);
        EXPECT_EQ(general_ident, "ABC    ");
        EXPECT_EQ(p41.text("iident"), "ABC");
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        // The next pass (a field accepted) shows the stored seven characters.
        type_into(p41, "istax", "12000");
        leave(p41);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p41.text("iident"), "ABC");
        click_into(p41, "iident");
        Key_into_window(*p41.window(), Qt::Key_End);
        Type_into_window(*p41.window(), "D");
        EXPECT_EQ(p41.text("iident"), "ABCD");
        leave(p41);
        EXPECT_EQ(general_ident, "ABCD   ");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    });
}

// Enter: Iy to Iw (over Iz), Iz to Iw, Wpl,y nowhere. Iz has no entry step: its colour and selection stay as
// they were; leaving it with an accepted value whitens it. Tab ends with OK, the class option pair (one stop:
// its set option, "1-2") and Iz.
TEST_F(TubeAndGeneralDialogs, P41EnterChainIsOpenAndIzHasNoEntryStep)
{
    start();
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        click_into(p41, "istiy");
        press_enter(p41);
        EXPECT_EQ(focused(p41), "istiw");
        click_into(p41, "istwply");
        press_enter(p41);
        EXPECT_EQ(focused(p41), "istwply");
        EXPECT_TRUE(p41.window_visible());

        p41.set_back_color("istiz", color_bright_green);
        box(p41, "istiz").setSelection(0, 2);
        click_into(p41, "istiz");
        EXPECT_EQ(p41.back_color("istiz"), color_bright_green);
        EXPECT_NE(box(p41, "istiz").selectedText(), box(p41, "istiz").text());
        press_enter(p41);
        EXPECT_EQ(focused(p41), "istiw");

        p41.set_back_color("istiz", color_bright_green);
        click_into(p41, "istiz");
        Key_into_window(*p41.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*p41.window(), "5e7");
        const int passes = recalculation_pass_count;
        leave(p41);
        EXPECT_FLOAT_EQ(general_iz, 5e7f);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p41.back_color("istiz"), color_white);
        EXPECT_EQ(messages(), std::vector<std::string>{});

        click_into(p41, "istwely");
        std::vector<std::string> order;
        for (int i = 0; i < 4; ++i) {
            order.push_back(focused(p41));
            leave(p41);
        }
        ASSERT_EQ(p41.value("opMy1"), -1);
        EXPECT_EQ(order, (std::vector<std::string>{"istwely", "istwply", "Command1", "opMy1"}));
        EXPECT_EQ(focused(p41), "istiz");
    });
}

// The class option (fy 355, gamma_M0 1.0, start values): "3" bends with Wel,y = 1.3E+6 mm3: My,Rd = 355 x
// 1.3E+6 / 1E+6 = 461.5 kNm; "1-2" with Wpl,y = 1.65E+6 mm3: 355 x 1.65 = 585.75 kNm. One pass per click.
TEST_F(TubeAndGeneralDialogs, P41ClassOptionSwitchesTheBendingModulus)
{
    start();
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        EXPECT_NEAR(sec_my_rd, 585.75, 0.01);
        int passes = recalculation_pass_count;
        Click_through_window(*p41.widget("opMy3"));
        settle();
        EXPECT_EQ(general_class_option, 3);
        EXPECT_EQ(sec_class, 3);
        EXPECT_NEAR(sec_my_rd, 461.5, 0.01);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p41.value("opMy3"), -1);

        passes = recalculation_pass_count;
        Click_through_window(*p41.widget("opMy1"));
        settle();
        EXPECT_EQ(general_class_option, 1);
        EXPECT_EQ(sec_class, 1);
        EXPECT_NEAR(sec_my_rd, 585.75, 0.01);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    });
}

// Show_section_form opens the dialog of the current family again.
TEST_F(TubeAndGeneralDialogs, ShowSectionFormOpensTheTubeAndTheGeneralSection)
{
    start();
    for (const auto& [type, dialog] : {std::pair{section_tube, "p31"}, std::pair{section_general, "p41"}}) {
        bool opened = false;
        while_open(dialog, [&] {
            section_type = type;
            Show_section_form();
        }, [&](Qt_form&) { opened = true; });
        EXPECT_TRUE(opened) << dialog;
    }
}
