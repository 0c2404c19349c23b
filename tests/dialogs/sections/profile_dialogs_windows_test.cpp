// The INP, UNP and British dialogs on the real main window (offscreen), opened by the Profile menu and the
// section-picture button after a real start-up, picked in by clicking, switched between sub-types and closed
// as a user does, with the model, the main window and the passes checked on a point and a comma system, in
// English and in Norwegian (the dialogs have one set of captions).
// Screenshots of the five dialogs go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string>
#include <utility>

#include "analysis/recalculation.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_window.h"
#include "dialogs/sections/table_pick_window_fixture.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/comma_system.h"

namespace {
class ProfileDialogs : public TablePickDialogs {
protected:
    void SetUp() override
    {
        Register_profile_pictures();
        Register_profile_dialogs();
        TablePickDialogs::SetUp();
    }
    void TearDown() override
    {
        TablePickDialogs::TearDown();
        for (const Table_pick_family& family : Profile_pick_families())
            Register_qt_window(family.dialog, nullptr);
    }

    // The user opens the list and clicks the item at `index` in its popup.
    static void pick_by_click(Qt_form& dialog, int index)
    {
        QComboBox& box = list(dialog);
        Click_through_window(box);
        QAbstractItemView* popup = box.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
        // The list ignores a release that comes within a double-click time of its opening.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex item = popup->model()->index(index, 0);
        popup->scrollTo(item);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, popup->visualRect(item).center());
        QCoreApplication::processEvents();
    }
    static std::string frame_title(Qt_form& dialog, const char* frame)
    {
        return static_cast<QGroupBox*>(dialog.widget(frame))->title().toStdString();
    }
    // How many windows of that name the program has on the screen.
    static int windows_named(const char* name)
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() == name && window->isVisible();
        return count;
    }
    // A modeless dialog the Profile menu opened, up and active.
    Qt_form& opened_modeless(const char* item, const char* dialog)
    {
        click_menu(item);
        Qt_form& form = Screen_form(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.window())) << dialog;
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.window()->isModal()) << dialog;
        return form;
    }
};

struct System_case {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* program_language;  // the language button pressed after start-up
    const char* tw;   // INP 300's web, shown beside "r =" too
    const char* uc_h; // UC 356x368x129
    const char* inp_my_rd;
    const char* uc_my_rd;
};
void PrintTo(const System_case& c, std::ostream* os)
{
    *os << c.label;
}
class ProfileDialogsOnSystem : public ProfileDialogs, public testing::WithParamInterface<System_case> {
protected:
    void SetUp() override
    {
        system.emplace(GetParam().language, GetParam().territory);
        ASSERT_TRUE(system->active());
        ProfileDialogs::SetUp();
    }
    void TearDown() override
    {
        ProfileDialogs::TearDown();
        system.reset();
    }
    std::optional<Number_system_for_test> system;
};
}

// INP from the menu while HEA 200 is current: INP 300 (row 11) at once, with one pass before any pick. A
// click on INP 180 (index 5; DIN 1025-1: h 180, A 27.9 cm2) stores it with one pass; the close box keeps it.
// INP 300 in S355 (tf 16.2 <= 40 mm), class 1: My,Rd = Wpl,y fy / gamma_M0 = 762 cm3 x 355 / 1.0 = 270.5 kNm.
TEST_P(ProfileDialogsOnSystem, InpFromTheMenuPicksByClickAndClosesAsOk)
{
    const System_case& c = GetParam();
    start();
    QTest::mouseClick(main().widget(c.program_language), Qt::LeftButton);
    ASSERT_EQ(section_type, section_hea);
    const int passes = recalculation_pass_count;

    while_open("p15", [this] { click_menu("mnup015"); }, [&](Qt_form& p15) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(section_type, section_inp);
        EXPECT_EQ(section_series_name, "INP");
        EXPECT_EQ(p15.caption(), "INP");
        ASSERT_EQ(list(p15).count(), 21);
        EXPECT_EQ(list(p15).itemText(0).toStdString(), "INP80");
        EXPECT_EQ(list(p15).currentIndex(), 11);
        EXPECT_EQ(list(p15).currentText().toStdString(), "INP300");
        EXPECT_EQ(p15.text("sth"), "300 mm");
        EXPECT_EQ(p15.text("sttw"), c.tw);
        EXPECT_EQ(p15.text("str"), c.tw);
        EXPECT_EQ(p15.icon("pic1"), "pic15");
        EXPECT_EQ(p15.text("omyd"), c.inp_my_rd);
        EXPECT_EQ(frame_title(p15, "fr2"), "Dimension && Weight");
        EXPECT_EQ(frame_title(p15, "fr3"), "Section property");
        EXPECT_EQ(frame_title(p15, "fr4"), "Capacity");
        EXPECT_EQ(p15.text("lbl_str"), "r =");
        const QPoint centre = p15.window()->frameGeometry().center();
        EXPECT_LE((centre - main().window()->frameGeometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(p15.window()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        if (std::string(c.label) == "point")
            save_screenshot(p15, "zolm-ec3-p15-inp.png");

        const int before_pick = recalculation_pass_count;
        pick_by_click(p15, 5);
        EXPECT_EQ(row_inp, 5);
        EXPECT_EQ(recalculation_pass_count, before_pick + 1);
        EXPECT_EQ(list(p15).currentText().toStdString(), "INP180");
        EXPECT_EQ(p15.text("sth"), "180 mm");
        EXPECT_EQ(p15.text("osta"), "2790 mm2");
        p15.window()->close();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(section_type, section_inp);
    EXPECT_EQ(row_inp, 5);
    EXPECT_FALSE(Window_loaded("p15"));
}

// UC from its option: 31 rows at the stored UC 356x368x129 (BS 4-1: h 355.6), its drawing, the section UC.
// Its flange outstand c = 368.6 / 2 - 10.4 / 2 - 15.2 = 163.9 mm is 9.37 tf, over 10 eps = 8.14 and under
// 14 eps = 11.4 (eps = 0.814 for S355): class 3, My,Rd = Wel,y fy = 2260 cm3 x 355 = 802.3 kNm.
TEST_P(ProfileDialogsOnSystem, BritishUOptionSwitchesToUc)
{
    const System_case& c = GetParam();
    start();
    QTest::mouseClick(main().widget(c.program_language), Qt::LeftButton);
    Qt_form& p101 = opened_modeless("mnuu", "p101");
    EXPECT_EQ(section_type, section_british_u);
    EXPECT_EQ(section_series_name, "U");
    EXPECT_EQ(frame_title(p101, "fr11"), "Profile type");
    EXPECT_TRUE(static_cast<QRadioButton*>(p101.widget("prof1"))->isChecked());
    const int passes = recalculation_pass_count;

    Click_through_window(*p101.widget("prof2"));

    EXPECT_EQ(british_u_subtype, british_uc);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    ASSERT_EQ(list(p101).count(), 31);
    EXPECT_EQ(list(p101).currentIndex(), 10);
    EXPECT_EQ(list(p101).currentText().toStdString(), "UC 356x368x129");
    EXPECT_EQ(p101.icon("pic1"), "picuc");
    EXPECT_EQ(p101.text("sth"), c.uc_h);
    EXPECT_EQ(p101.text("osectionclass"), "3");
    EXPECT_EQ(p101.text("omyd"), c.uc_my_rd);
    EXPECT_EQ(section_type, section_british_u);
    if (std::string(c.label) == "point")
        save_screenshot(p101, "zolm-ec3-p101-uc.png");
    Click_through_window(*p101.widget("Command1"));
    EXPECT_FALSE(Window_loaded("p101"));
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ProfileDialogsOnSystem,
    testing::Values(System_case{"point", QLocale::English, QLocale::UnitedStates, "Cmd_eng", "10.8 mm", "355.6 mm",
                                "270.5 kNm", "802.3 kNm"},
                    System_case{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "Cmd_nor", "10,8 mm", "355,6 mm",
                                "270,5 kNm", "802,3 kNm"}),
    [](const auto& info) { return std::string(info.param.label); });

// UNP 280 (DIN 1026-1: r1 15, r2 7.5) from the section-picture button while UNP is current.
TEST_F(ProfileDialogs, UnpFromTheSectionPictureKeepsUnp)
{
    start();
    section_type = section_unp;
    section_series_name = "UNP";
    Recalculate_all();
    while_open("p16", [this] { click_section_picture(); }, [&](Qt_form& p16) {
        EXPECT_EQ(section_type, section_unp);
        EXPECT_EQ(p16.caption(), "UNP");
        ASSERT_EQ(list(p16).count(), 16);
        EXPECT_EQ(list(p16).itemText(0).toStdString(), "UNP80");
        EXPECT_EQ(list(p16).currentText().toStdString(), "UNP280");
        EXPECT_EQ(frame_title(p16, "fr2"), "Dimension");
        for (const auto& [caption, label] : {std::pair{"lbl_str1", "str1"}, std::pair{"lbl_str2", "str2"},
                                             std::pair{"lbl_ste", "ste"}, std::pair{"lbl_stes", "stes"}}) {
            EXPECT_NE(p16.text(label), "") << label;
            EXPECT_NE(p16.text(caption), "") << caption;
        }
        EXPECT_EQ(p16.text("lbl_str1"), "r1 =");
        EXPECT_EQ(p16.text("str1"), "15.0 mm");
        EXPECT_EQ(p16.text("str2"), "7.5 mm");
        EXPECT_EQ(p16.icon("pic1"), "pic16");
        save_screenshot(p16, "zolm-ec3-p16-unp.png");
    });
    EXPECT_EQ(section_type, section_unp);
}

// The British dialogs stay open without modality: the main window takes input meanwhile, and whichever
// dialog the user activates last decides the section. The section-picture button raises the open dialog.
TEST_F(ProfileDialogs, ModelessBritishDialogLetsTheMainWindowWorkAndTakesTheSectionBackWhenActivated)
{
    start();
    Qt_form& p101 = opened_modeless("mnuu", "p101");
    ASSERT_EQ(section_type, section_british_u);

    Activate_by_user(*main().window());
    EXPECT_TRUE(main().window()->isActiveWindow());
    EXPECT_EQ(section_type, section_british_u);  // the main window's activation changes nothing
    while_open("p01", [this] { click_menu("mnup01"); }, [](Qt_form&) {});
    EXPECT_EQ(section_type, section_hea);
    EXPECT_TRUE(p101.window_visible());

    int passes = recalculation_pass_count;
    Activate_by_user(*p101.window());
    EXPECT_EQ(section_type, section_british_u);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(p101.text("sth"), "911.8 mm");  // UB 914x419x343 (row 10, BS 4-1)

    // A pass with the section current brings the list to the stored row without a pick.
    row_ub = 3;
    passes = recalculation_pass_count;
    Recalculate_all();
    EXPECT_EQ(list(p101).currentIndex(), 3);
    EXPECT_EQ(recalculation_pass_count, passes + 1);

    Activate_by_user(*main().window());
    passes = recalculation_pass_count;
    click_section_picture();
    QCoreApplication::processEvents();
    EXPECT_EQ(windows_named("p101"), 1);
    EXPECT_EQ(QApplication::activeWindow(), p101.window());
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    Click_through_window(*p101.widget("Command1"));
}

namespace {
struct Size_case {
    const char* dialog;
    const char* menu_item;  // the Profile menu's item that opens it
    bool modal;
    double width, height;   // twips, outside
    QSize pixels;           // the same at 15 twips a pixel, to the nearest pixel
};
// 7940.4 / 15 = 529.36, 8486.4 / 15 = 565.76, 8221.2 / 15 = 548.08 across; 7946.1 / 15 = 529.74 down.
const Size_case size_cases[] = {
    {"p15", "mnup015", true, 7940.4, 7946.1, QSize(529, 530)},
    {"p16", "mnup16", true, 8486.4, 7946.1, QSize(566, 530)},
    {"p101", "mnuu", false, 8221.2, 7946.1, QSize(548, 530)},
    {"p102", "mnuj", false, 8221.2, 7946.1, QSize(548, 530)},
    {"p103", "mnuc", false, 8486.4, 7946.1, QSize(566, 530)},
};
}

// Each dialog on the screen at its design size, outside, frame included: fixed, a dialog of the main window
// (so no button of its own in the task bar), centred on the main window.
TEST_F(ProfileDialogs, OuterSizeOfEachWindowOnTheScreen)
{
    start();
    ASSERT_DOUBLE_EQ(Screen_twips_per_pixel_x(), 15);
    const auto check = [this](Qt_form& dialog, const Size_case& c) {
        EXPECT_DOUBLE_EQ(dialog.width(c.dialog), c.width) << c.dialog;
        EXPECT_DOUBLE_EQ(dialog.height(c.dialog), c.height) << c.dialog;
        QWidget& window = *dialog.window();
        EXPECT_EQ(window.frameGeometry().size(), c.pixels) << c.dialog;
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << c.dialog;
        EXPECT_EQ(window.windowType(), Qt::Dialog) << c.dialog;
        const QPoint centre = window.frameGeometry().center();
        EXPECT_LE((centre - main().window()->frameGeometry().center()).manhattanLength(), 2) << c.dialog;
    };
    for (const Size_case& c : size_cases) {
        if (c.modal) {
            while_open(c.dialog, [&] { click_menu(c.menu_item); }, [&](Qt_form& dialog) { check(dialog, c); });
        } else {
            Qt_form& dialog = opened_modeless(c.menu_item, c.dialog);
            check(dialog, c);
            Click_through_window(*dialog.widget("Command1"));
            EXPECT_FALSE(Window_loaded(c.dialog));
        }
    }
}

// A window whose client area would end above the capacity frame grows to the frame's bottom and 120 twips
// (here made too low on purpose: at its own size the frame fits).
TEST_F(ProfileDialogs, WindowGrowsToHoldTheCapacityFrame)
{
    start();
    Qt_form& p102 = opened_modeless("mnuj", "p102");
    const double tpp = Screen_twips_per_pixel_x();
    const auto frame_twips = [&] {
        return Pixels_to_twips(p102.window()->frameGeometry().height() - p102.window()->geometry().height(), tpp);
    };
    const double bottom = p102.top("fr4") + p102.height("fr4");
    EXPECT_LE(bottom, p102.height("p102") - frame_twips());  // 5641.8 + 1785 = 7426.8 within 7946.1
    EXPECT_DOUBLE_EQ(p102.height("p102"), 7946.1);

    p102.set_height("p102", 6000);
    Activate_by_user(*main().window());
    Activate_by_user(*p102.window());

    EXPECT_DOUBLE_EQ(p102.height("p102"), bottom + 120 + frame_twips());
    const int client_pixels = p102.window()->centralWidget()->height();
    EXPECT_GE(Pixels_to_twips(client_pixels, tpp) + tpp, bottom + 120);
    Click_through_window(*p102.widget("Command1"));
}

// J and PFC/CH from the menu; CH shows its second radius beside "r2 =", PFC hides it (BS 4-1 CH 178x89x27:
// r1 13.7, r2 3.2).
TEST_F(ProfileDialogs, JAndChannelDialogsFromTheMenu)
{
    start();
    Qt_form& p102 = opened_modeless("mnuj", "p102");
    EXPECT_EQ(section_type, section_british_j);
    EXPECT_EQ(list(p102).count(), 13);
    EXPECT_EQ(list(p102).currentText().toStdString(), "J 89x89x19");
    EXPECT_EQ(p102.icon("pic1"), "picj");
    save_screenshot(p102, "zolm-ec3-p102-j.png");
    Click_through_window(*p102.widget("Command1"));

    Qt_form& p103 = opened_modeless("mnuc", "p103");
    EXPECT_EQ(section_type, section_british_c);
    EXPECT_EQ(frame_title(p103, "fr2"), "Dimension");
    Click_through_window(*p103.widget("prof2"));
    EXPECT_EQ(british_c_subtype, british_ch);
    EXPECT_EQ(list(p103).currentText().toStdString(), "CH 178x89x27");
    EXPECT_EQ(p103.text("lr1"), "r1 =");
    EXPECT_TRUE(p103.widget("lr2")->isVisible());
    EXPECT_EQ(p103.text("str2"), "3.2 mm");
    EXPECT_EQ(p103.icon("pic1"), "picch");
    save_screenshot(p103, "zolm-ec3-p103-ch.png");

    Click_through_window(*p103.widget("prof1"));
    EXPECT_EQ(p103.text("lr1"), "r =");
    EXPECT_FALSE(p103.widget("lr2")->isVisible());
    EXPECT_FALSE(p103.widget("str2")->isVisible());
    // The dialog stays up while the user works in the main window.
    Activate_by_user(*main().window());
    EXPECT_TRUE(p103.window_visible());
    p103.window()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window_loaded("p103"));
    EXPECT_EQ(section_type, section_british_c);
}
