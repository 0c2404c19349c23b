// The table-pick dialogs on the real main window (offscreen): opened by the section-picture button and the
// Profile menu after a real start-up, picked in, turned, pointed at and closed as a user does, with the
// model, the main window and the passes checked. Screenshots of p01, p05, p07 turned and p08 with its tip go
// to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/mouse_pointer.h"
#include "platform/number_input.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "dialogs/sections/section_box.h"
#include "support/comma_locale.h"
#include "dialogs/sections/section_dialog_session.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

#include "dialogs/sections/table_pick_window_fixture.h"

namespace {
struct System_case {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* program_language;  // the language button pressed after start-up: "Cmd_eng" or "Cmd_nor"
    const char* my_rd;
    const char* vz_rd;
};
void PrintTo(const System_case& c, std::ostream* os)
{
    *os << c.label;
}

// The program on a point or a comma system; on the comma system the C library writes with a comma too.
class TablePickOnSystem : public TablePickDialogs, public testing::WithParamInterface<System_case> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
        if (GetParam().language == QLocale::NorwegianBokmal) {
            c_library.emplace(norwegian_locale);
            ASSERT_TRUE(c_library->active());
        }
        TablePickDialogs::SetUp();
    }
    void TearDown() override
    {
        TablePickDialogs::TearDown();
        c_library.reset();
        QLocale::setDefault(QLocale::c());
        Set_system_decimal_mark('.');
    }

    std::optional<Locale_for_test> c_library;
};
}

// After start-up the HEA 200 is computed: S355 (row 2 of the shipped material table), gamma_M0 1.0, h 190,
// A 53.8 cm2 (published table). My,Rd = Wpl,y fy / gamma_M0 = 429 485 mm3 (the section's own Wpl,y from its
// plates and fillets; published 429.5 cm3) x 355 / 1e6 = 152.47 kNm. Vc,z,Rd = Av fy / sqrt 3 / gamma_M0
// with Av = A - 2 b tf + (tw + 2 r) tf = 5380 - 4000 + (6.5 + 36) 10 = 1805 mm2: 1805 x 355 / 1.7321 / 1000
// = 369.95 kN, shown from the pass the dialog's activation runs.
TEST_P(TablePickOnSystem, SectionPictureAfterStartUpShowsTheHeaDialogWithTheComputedHea200)
{
    const System_case& c = GetParam();
    start();
    ASSERT_TRUE(Window_loaded("p01"));  // the start-up filled its list hidden
    QTest::mouseClick(main().widget(c.program_language), Qt::LeftButton);
    ASSERT_EQ(language_code, std::string(c.program_language) == "Cmd_nor" ? "Nor" : "Eng");
    const int passes = recalculation_pass_count;

    while_open("p01", [this] { click_section_picture(); }, [&](Qt_form& p01) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p01.caption(), "HEA");
        ASSERT_EQ(list(p01).count(), 24);
        EXPECT_EQ(list(p01).itemText(0).toStdString(), "HEA100");
        EXPECT_EQ(list(p01).currentIndex(), 5);
        EXPECT_EQ(list(p01).currentText().toStdString(), "HEA200");
        EXPECT_FALSE(section_closed);
        EXPECT_TRUE(main().enabled("Fra_lat_tor"));
        EXPECT_TRUE(main().enabled("Check_vipping"));
        EXPECT_EQ(p01.text("sth"), "190 mm");
        EXPECT_EQ(p01.text("osta"), "5380 mm2");
        EXPECT_EQ(p01.text("omyd"), c.my_rd);
        EXPECT_EQ(p01.text("ovzd"), c.vz_rd);
        EXPECT_EQ(p01.icon("pic1"), "pic01");
        // The dialog has one set of captions, whatever the program's language.
        EXPECT_EQ(static_cast<QGroupBox*>(p01.widget("fr2"))->title().toStdString(), "Dimension && Weight");
        EXPECT_EQ(static_cast<QGroupBox*>(p01.widget("fr3"))->title().toStdString(), "Section property");
        EXPECT_EQ(static_cast<QGroupBox*>(p01.widget("fr4"))->title().toStdString(), "Capacity");
        EXPECT_EQ(p01.text("lbl_osectionclass"), "Cross Section Class: ");
        EXPECT_EQ(p01.text("Command1"), "OK");
        // A fixed window without minimise and maximise buttons, centred on the main window.
        const Qt::WindowFlags flags = p01.window()->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QPoint centre = p01.window()->frameGeometry().center();
        const QPoint owner = main().window()->frameGeometry().center();
        EXPECT_LE((centre - owner).manhattanLength(), 2);
        if (std::string(c.label) == "point")
            save_screenshot(p01, "zolm-ec3-p01-hea.png");
    });
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(section_type, section_hea);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TablePickOnSystem,
    testing::Values(System_case{"point", QLocale::English, QLocale::UnitedStates, "Cmd_eng", "152.5 kNm", "370.0 kN"},
                    System_case{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "Cmd_eng", "152,5 kNm", "370,0 kN"},
                    System_case{"comma_norwegian", QLocale::NorwegianBokmal, QLocale::Norway, "Cmd_nor", "152,5 kNm",
                                "370,0 kN"},
                    System_case{"point_norwegian", QLocale::English, QLocale::UnitedStates, "Cmd_nor", "152.5 kNm",
                                "370.0 kN"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TablePickDialogs, OkRightAfterOpeningRunsNoPassAndKeepsTheRow)
{
    start();
    int passes = 0;
    while_open("p04", [this] { click_menu("mnup04"); }, [&](Qt_form&) { passes = recalculation_pass_count; });
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(section_type, section_ipe);
    EXPECT_EQ(row_ipe, 10);
    EXPECT_FALSE(Window_loaded("p04"));
}

TEST_F(TablePickDialogs, CloseBoxClosesAsOkDoes)
{
    start();
    int passes = 0;
    while_open("p03", [this] { click_menu("mnup03"); }, [&](Qt_form& p03) {
        passes = recalculation_pass_count;
        p03.window()->close();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(section_type, section_hem);
    EXPECT_FALSE(Window_loaded("p03"));
}

struct Pick_case {
    const char* item;  // Profile menu item
    const char* dialog;
    Qt::Key key;
    int16_t* row;
    int16_t stored;
    const char* shown;
    const char* height;  // the picked profile's h (published table)
};
void PrintTo(const Pick_case& c, std::ostream* os)
{
    *os << c.dialog;
}

class TablePickPicks : public TablePickDialogs, public testing::WithParamInterface<Pick_case> {};

TEST_P(TablePickPicks, StoresTheListIndexWithOnePass)
{
    const Pick_case& c = GetParam();
    start();
    while_open(c.dialog, [&] { click_menu(c.item); }, [&](Qt_form& dialog) {
        const int passes = recalculation_pass_count;
        key_on_list(dialog, c.key);
        EXPECT_EQ(*c.row, c.stored);
        EXPECT_EQ(list(dialog).currentText().toStdString(), c.shown);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(dialog.text("sth"), c.height);
        if (std::string(c.dialog) == "p05")
            save_screenshot(dialog, "zolm-ec3-p05-upe.png");
    });
    EXPECT_EQ(*c.row, c.stored);
}

// The lists hold HEA 100 ... 1000 (24), IPE 80 ... 600 (18) and UPE 80 ... 400 (14); HEA 100 is 96 mm deep.
INSTANTIATE_TEST_SUITE_P(Families, TablePickPicks,
                         testing::Values(Pick_case{"mnup01", "p01", Qt::Key_Home, &row_hea, 0, "HEA100", "96 mm"},
                                         Pick_case{"mnup04", "p04", Qt::Key_End, &row_ipe, 17, "IPE600", "600 mm"},
                                         Pick_case{"mnup05", "p05", Qt::Key_End, &row_upe, 13, "UPE400", "400 mm"}),
                         [](const auto& info) { return std::string(info.param.dialog); });

// Opening a project changes the row global under a dialog that the recalculation loaded hidden; shown, the
// dialog names the profile that is computed, and bringing its list there runs no pick.
TEST_F(TablePickDialogs, DialogLoadedHiddenShowsTheRowOfAProjectOpenedSince)
{
    start();
    section_type = section_heb;
    row_heb = 0;
    Recalculate_all();
    ASSERT_TRUE(Window_loaded("p02"));
    ASSERT_FALSE(Window("p02").window_visible());
    EXPECT_EQ(list(Screen_form("p02")).currentIndex(), 0);

    // What the project reader leaves: the rows of the file, then one pass.
    busy = true;
    row_heb = 7;
    Recalculate_all();
    const int passes = recalculation_pass_count;

    while_open("p02", [this] { click_section_picture(); }, [&](Qt_form& p02) {
        EXPECT_EQ(list(p02).currentIndex(), 7);
        EXPECT_EQ(list(p02).currentText().toStdString(), "HEB240");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    });
    EXPECT_EQ(row_heb, 7);
}

// RHS 150 x 100 x 8 (row 50 of the hot-finished table, EN 10210-2): t 8, r = 1.5 t = 12.
TEST_F(TablePickDialogs, PassWithARectangularHollowSectionFillsItsDialogWithoutAPick)
{
    start();
    const int passes = recalculation_pass_count;
    section_type = section_rhs_hot;
    Recalculate_all();

    EXPECT_EQ(recalculation_pass_count, passes + 1);
    ASSERT_TRUE(Window_loaded("p07"));
    Qt_form& p07 = Screen_form("p07");
    EXPECT_FALSE(p07.window_visible());
    EXPECT_EQ(list(p07).currentText().toStdString(), "RHS 150x100x8");
    EXPECT_EQ(p07.text("sth"), "150 mm");
    EXPECT_EQ(p07.text("stb"), "100 mm");
    EXPECT_EQ(p07.text("sttw"), "8.0 mm");
    EXPECT_EQ(p07.text("str"), "12.0 mm");
    EXPECT_EQ(p07.text("osta"), "3680 mm2");
}

TEST_F(TablePickDialogs, HollowDialogClosesTheSectionAndAnOpenOneOpensItWithoutTickingTheCheck)
{
    start();
    main().set_value("Check_vipping", 1);

    while_open("p06", [this] { click_menu("mnup06"); }, [&](Qt_form& p06) {
        // The hot-finished tubes have one corner radius, told by the label's own tool tip.
        EXPECT_EQ(p06.widget("str")->toolTip().toStdString(), " r = 1.5*t ");
        EXPECT_TRUE(section_closed);
        EXPECT_EQ(section_type, section_shs_hot);
        EXPECT_EQ(section_series_name, "RHS");
        EXPECT_FALSE(main().enabled("Fra_lat_tor"));
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(main().value("Check_vipping"), 0);
    });
    while_open("p01", [this] { click_menu("mnup01"); }, [&](Qt_form&) {
        EXPECT_FALSE(section_closed);
        EXPECT_TRUE(main().enabled("Fra_lat_tor"));
        EXPECT_TRUE(main().enabled("Check_vipping"));
        EXPECT_EQ(main().value("Check_vipping"), 0);
    });
}

// RHS 150 x 100 x 8 turned lies on its long side: h 100, b 150; the list keeps the tabled name.
TEST_F(TablePickDialogs, TurnButtonTurnsTheRectangularTubesAndTheirDrawing)
{
    start();
    ASSERT_EQ(row_rhs, 50);
    while_open("p07", [this] { click_menu("mnup07"); }, [&](Qt_form& p07) {
        EXPECT_EQ(p07.widget("str")->toolTip().toStdString(), " r = 1.5*t ");
        QWidget& turn = *p07.widget("cbuttbucklingy");
        QWidget& drawing = *p07.widget("pic1");
        const Section_box upright = Section_box_of(drawing.grab().toImage());
        EXPECT_GT(upright.height(), upright.width());
        int passes = recalculation_pass_count;

        Click_through_window(turn);
        EXPECT_EQ(rhs_upright, 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p07.icon("pic1"), "pic07_90");
        const Section_box lying = Section_box_of(drawing.grab().toImage());
        EXPECT_GT(lying.width(), lying.height());
        EXPECT_EQ(p07.text("sth"), "100 mm");
        EXPECT_EQ(p07.text("stb"), "150 mm");
        EXPECT_EQ(list(p07).currentText().toStdString(), "RHS 150x100x8");
        save_screenshot(p07, "zolm-ec3-p07-turned.png");

        passes = recalculation_pass_count;
        Click_through_window(turn);
        EXPECT_EQ(rhs_upright, 1);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p07.icon("pic1"), "pic07");
        EXPECT_EQ(p07.text("sth"), "150 mm");
        Click_through_window(turn);
    });
    // One flag turns both rectangular families: CFRHS 140 x 80 x 5 (row 50) lies on its long side.
    while_open("p09", [this] { click_menu("mnup09"); }, [&](Qt_form& p09) {
        EXPECT_EQ(p09.icon("pic1"), "pic09_90");
        EXPECT_EQ(rhs_upright, 0);
        EXPECT_EQ(p09.text("sth"), "80 mm");
        EXPECT_EQ(p09.text("stb"), "140 mm");
        EXPECT_EQ(list(p09).currentText().toStdString(), "CFRHS 140x80x5");
    });
}

// A flag other than 0 or 1 (from a damaged project file) counts as turned, and the first press makes it 1.
TEST_F(TablePickDialogs, AFlagOutsideZeroAndOneOpensTurnedAndTheFirstPressSetsOne)
{
    start();
    rhs_upright = 5;
    while_open("p07", [this] { click_menu("mnup07"); }, [&](Qt_form& p07) {
        EXPECT_EQ(p07.icon("pic1"), "pic07_90");
        EXPECT_EQ(p07.text("sth"), "100 mm");
        Click_through_window(*p07.widget("cbuttbucklingy"));
        EXPECT_EQ(rhs_upright, 1);
        EXPECT_EQ(p07.icon("pic1"), "pic07");
    });
}

TEST_F(TablePickDialogs, CornerRadiusTipHangsUnderThePointerWithTheUpArrow)
{
    start();
    while_open("p08", [this] { click_menu("mnup08"); }, [&](Qt_form& p08) {
        QWidget& radius = *p08.widget("str");
        QWidget& tip = *p08.widget("tooltip");
        EXPECT_FALSE(tip.isVisible());
        EXPECT_TRUE(radius.toolTip().isEmpty());  // the three-line tip replaces the platform's
        const int passes = recalculation_pass_count;
        const QPoint at(40, 8);  // pixels within the label
        QTest::mouseMove(p08.window()->windowHandle(), radius.mapTo(p08.window(), at));
        QCoreApplication::processEvents();

        ASSERT_TRUE(tip.isVisible());
        EXPECT_EQ(p08.text("tooltip"), " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n");
        const double tpp = Screen_twips_per_pixel_x();
        const double x = at.x() * tpp, y = at.y() * tpp;
        EXPECT_DOUBLE_EQ(p08.left("tooltip"), p08.left("str") + x + 10 - p08.width("tooltip") / 2);
        EXPECT_DOUBLE_EQ(p08.top("tooltip"), p08.top("str") + y + p08.height("str") + 15);
        EXPECT_EQ(Current_mouse_pointer(), Mouse_pointer::up_arrow);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
        save_screenshot(p08, "zolm-ec3-p08-radius-tip.png");

        // Over another value the tip stays: only the free area of the picture box hides it.
        QWidget& height = *p08.widget("sth");
        QTest::mouseMove(p08.window()->windowHandle(), height.mapTo(p08.window(), QPoint(40, 8)));
        EXPECT_TRUE(tip.isVisible());
        // On to the free area under the list.
        QWidget& column = *p08.widget("pic2");
        QTest::mouseMove(p08.window()->windowHandle(), column.mapTo(p08.window(), QPoint(5, column.height() - 5)));
        QCoreApplication::processEvents();
        EXPECT_FALSE(tip.isVisible());
        EXPECT_EQ(Current_mouse_pointer(), Mouse_pointer::normal);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(recalculation_pass_count, passes);
    });
}

namespace {
struct Stopped_pass_case {
    const char* button;  // the program's language button
    const char* title;
    const char* text;
};
void PrintTo(const Stopped_pass_case& c, std::ostream* os)
{
    *os << c.button;
}
class TablePickStoppedPass : public TablePickDialogs, public testing::WithParamInterface<Stopped_pass_case> {};
}

// A pass that stops at its input check shows its message, in the program's language, over the dialog; the
// dialog stays open (it does not close when its window loses the focus), the pick is stored and the labels
// keep the last section.
TEST_P(TablePickStoppedPass, MessageLeavesTheDialogOpenWithThePickStored)
{
    const Stopped_pass_case& c = GetParam();
    start();
    QTest::mouseClick(main().widget(c.button), Qt::LeftButton);
    while_open("p01", [this] { click_section_picture(); }, [&](Qt_form& p01) {
        Answered_message_boxes boxes;
        span_input_error = true;
        key_on_list(p01, Qt::Key_Down);

        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], c.text);
        EXPECT_EQ(boxes.titles[0], c.title);
        EXPECT_EQ(boxes.active_while_up, std::vector<bool>{true});
        EXPECT_EQ(row_hea, 6);
        EXPECT_EQ(p01.text("sth"), "190 mm");  // still the HEA 200
        EXPECT_TRUE(p01.window_visible());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), p01.window());
        span_input_error = false;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TablePickStoppedPass,
    testing::Values(Stopped_pass_case{"Cmd_eng", "Stiffness analysis",
                                      "Data  missing, no executing of stiffness analysis"},
                    Stopped_pass_case{"Cmd_nor", "Stivhetsanalyse", "Der mangler data for å utføre beregningen,"}),
    [](const auto& info) { return std::string(info.param.button); });
