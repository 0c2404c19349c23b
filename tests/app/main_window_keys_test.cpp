// The main window by keys alone (offscreen): the Tab key's round through every control that takes input
// or runs a command, Space on each button, check box and option, the focus frame of buttons, option
// buttons and check boxes, and the support buttons' place. Screenshots of the window with the focus on a
// button and on an option button in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/beam_input_window_fixture.h"
#include "app/main_window_steel_commands.h"
#include "checks/detailed_results_controls.h"
#include "diagrams/combination_windows.h"
#include "diagrams/results_grid_window.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "files/file_commands.h"
#include "input/load_dialog_window.h"
#include "input/load_grids.h"
#include "platform/file_dialogs.h"
#include "support/fixture_folder.h"

namespace {
// The stops of the example project (two spans, lateral-torsional buckling not checked, S355, annex "Euc"),
// in the window's reading order: the beam input, the design basis and the loads, the steel data, the results.
const std::vector<std::string> default_round = {
    "txtprosjekt", "txtid", "Optfelt_1", "Txtfelt_0", "Txtfelt_1", "Cmd_start", "Cmd_end",
    "Opt_610a", "Cmd_610a_b", "Cmdegenlast", "Cmdnyttelast", "Cmdnyttelast_2", "Check_profilvekt",
    "Opt_loadcomb1", "Cmd_loadcomb2", "cbofyk", "CheckElastic", "Check_vipping", "cbuttsupport",
    "CheckFlangebuck", "CheckWebbuck", "cmd_pic1a", "cmd_detres", "Cmd_grid_krefter"};

// The round with `inserted` right after `before`.
std::vector<std::string> with_after(std::vector<std::string> round, const std::string& before,
                                    const std::string& inserted)
{
    const auto at = std::find(round.begin(), round.end(), before);
    EXPECT_NE(at, round.end()) << before << " is not in the round";
    if (at != round.end())
        round.insert(at + 1, inserted);
    return round;
}

class MainWindowKeys : public Beam_input_window_fixture {
protected:
    std::string focused() { return main().focused_control(); }

    // Tab from the project field until the focus comes back to it: the stops in the order visited (the
    // project field first). Every stop must be visible and enabled when it is reached.
    std::vector<std::string> tab_round()
    {
        Activate_by_user(*main().window());
        main().set_focus("txtprosjekt");
        QCoreApplication::processEvents();
        std::vector<std::string> stops = {focused()};
        constexpr int more_than_the_window_has = 80;
        for (int i = 0; i < more_than_the_window_has; ++i) {
            press(Qt::Key_Tab);
            const std::string now = focused();
            if (now == stops.front())
                return stops;
            const QWidget* w = main().widget(now);
            EXPECT_TRUE(w && w->isVisible() && w->isEnabled()) << now << " is a stop while hidden or disabled";
            stops.push_back(now);
        }
        ADD_FAILURE() << "the Tab key never came back to the project field";
        return stops;
    }

    // Tab from the project field on to `name`, as a keyboard user gets there.
    void tab_to(const std::string& name)
    {
        Activate_by_user(*main().window());
        main().set_focus("txtprosjekt");
        for (int i = 0; i < 80 && focused() != name; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
    }
};
}

TEST_F(MainWindowKeys, TabVisitsEveryCommandOfTheExampleProjectOnceAndComesRound)
{
    EXPECT_EQ(tab_round(), default_round);
    // The window that never shows, and the button that opened it, are out of every key's way.
    EXPECT_FALSE(control("Fra_dom_last").isVisible());
    EXPECT_FALSE(control("cmd_dom_last").isVisibleTo(main().window()));
}

// Lateral-torsional buckling checked: its input button and the valid-diagrams button are stops.
TEST_F(MainWindowKeys, WithTheBucklingCheckOnItsButtonsAreStops)
{
    tab_to("Check_vipping");
    press(Qt::Key_Space);
    ASSERT_EQ(main().value("Check_vipping"), 1);
    std::vector<std::string> expected = with_after(default_round, "Check_vipping", "cmd_lat_buck");
    expected = with_after(expected, "CheckWebbuck", "Cmd_acc_moment");
    EXPECT_EQ(tab_round(), expected);

    // Off again: both are passed over.
    tab_to("Check_vipping");
    press(Qt::Key_Space);
    ASSERT_EQ(main().value("Check_vipping"), 0);
    EXPECT_EQ(tab_round(), default_round);
}

// The grade "User defined", the last of the list, chosen by keys: its yield strength field is a stop.
TEST_F(MainWindowKeys, WithTheUserDefinedGradeFykIsAStop)
{
    tab_to("cbofyk");
    press(Qt::Key_End);
    ASSERT_EQ(main().text("cbofyk"), "User defined");
    EXPECT_EQ(tab_round(), with_after(default_round, "cbofyk", "ifyk"));
}

// Three spans: the third length is a stop; the chosen option stays the one stop of the span count.
TEST_F(MainWindowKeys, ThreeSpansAddTheThirdLength)
{
    tab_to("Optfelt_1");
    press(Qt::Key_Right);
    ASSERT_EQ(span_count, 3);
    std::vector<std::string> expected = default_round;
    expected[2] = "Optfelt_2";
    expected = with_after(expected, "Txtfelt_1", "Txtfelt_2");
    EXPECT_EQ(tab_round(), expected);
}

// Under the Norwegian annex the two language buttons are shown: they are the last stops.
TEST_F(MainWindowKeys, UnderTheNorwegianAnnexTheLanguageButtonsAreTheLastStops)
{
    Unload_all_windows();
    start_program_under("Nor");
    std::vector<std::string> expected = default_round;
    expected.insert(expected.end(), {"Cmd_eng", "Cmd_nor"});
    EXPECT_EQ(tab_round(), expected);

    // Space on the English flag does what its click does.
    tab_to("Cmd_eng");
    press(Qt::Key_Space);
    EXPECT_EQ(language_code, "Eng");
}

// Enter keeps its own way: from the last span length to the beam sketch, and Tab goes on from there to
// the support buttons.
TEST_F(MainWindowKeys, EnterLeadsToTheSketchAndTabOnToTheSupports)
{
    tab_to("Txtfelt_1");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "Picfelt");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Cmd_start");
}

// ---- Space does what a click does ----

namespace {
// A button of the round and the window its click opens (modally, a recorded window of the tests).
struct Space_case {
    const char* button;
    const char* window;
    bool buckling_check_on = false;
};
void PrintTo(const Space_case& c, std::ostream* os)
{
    *os << c.button;
}
class SpaceOnAButton : public MainWindowKeys, public testing::WithParamInterface<Space_case> {};
}

TEST_P(SpaceOnAButton, OpensWhatItsClickOpens)
{
    const Space_case& c = GetParam();
    // The window as its recording, which tells the show it had (a test before may have put it on screen).
    Forget_test_window(c.window);
    if (c.buckling_check_on)
        click("Check_vipping");
    const int passes = recalculation_pass_count;
    tab_to(c.button);
    Unload_window(c.window);

    press(Qt::Key_Space);
    ASSERT_TRUE(Window_loaded(c.window));
    EXPECT_EQ(Recorded_window(c.window).modal_shows, 1);

    Unload_window(c.window);
    click(c.button);
    ASSERT_TRUE(Window_loaded(c.window));
    EXPECT_EQ(Recorded_window(c.window).modal_shows, 1);
    EXPECT_EQ(recalculation_pass_count, passes);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SpaceOnAButton,
    testing::Values(Space_case{"Cmd_610a_b", "frm_B_loadcomb_ec"},
                    Space_case{"Cmd_loadcomb2", single_combination_window_name},
                    Space_case{"cmd_lat_buck", buckling_dialog_name, true},
                    Space_case{"cbuttsupport", stiffener_dialog_name},
                    Space_case{"Cmd_acc_moment", valid_diagrams_window_name, true},
                    Space_case{"cmd_pic1a", "p01"},
                    Space_case{"cmd_detres", detailed_results_window_name},
                    Space_case{"Cmd_grid_krefter", results_grid_window_name}),
    [](const auto& info) { return std::string(info.param.button); });

// The support type of either end by keys alone, on the example project (both ends simple). Space on the
// button shows its list, as a click does, with the focus in it and the present type marked; the arrows move
// the mark and choose nothing, Enter chooses the marked row; Escape and Tab close the list and change
// nothing. The focus is back on the button after each; only the choice runs a pass. A click on a row still
// chooses at once.
struct Support_keys_case {
    const char *button, *list, *other_list;
    bool start;
};
void PrintTo(const Support_keys_case& c, std::ostream* os)
{
    *os << c.button;
}
class SupportTypeByKeys : public MainWindowKeys, public testing::WithParamInterface<Support_keys_case> {
protected:
    static const std::string& code() { return GetParam().start ? start_support_code : end_support_code; }
    // The list open on its button, with the focus in it.
    void expect_open(int marked_row)
    {
        const Support_keys_case& c = GetParam();
        EXPECT_TRUE(main().visible(c.list));
        EXPECT_FALSE(main().visible(c.other_list));
        EXPECT_EQ(focused(), c.list);
        EXPECT_EQ(main().list_index(c.list), marked_row);
    }
    void expect_closed_on_the_button()
    {
        EXPECT_FALSE(main().visible(GetParam().list));
        EXPECT_EQ(focused(), GetParam().button);
    }
};

TEST_P(SupportTypeByKeys, ArrowsMarkEnterChoosesEscapeAndTabChangeNothing)
{
    const Support_keys_case& c = GetParam();
    tab_to(c.button);
    int passes = recalculation_pass_count;

    press(Qt::Key_Space);
    expect_open(1);  // "Simple"
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    expect_open(2);  // "Fixed", the last row: the second Down stays there
    EXPECT_EQ(main().list_item(c.list, 2), "Fixed");
    screenshot(("zolm-ec3-support-list-by-keys-" + std::string(c.button) + ".png").c_str());
    EXPECT_EQ(code(), "R");
    EXPECT_EQ(recalculation_pass_count, passes);
    press(Qt::Key_Return);
    EXPECT_EQ(code(), "I");
    expect_closed_on_the_button();
    EXPECT_EQ(recalculation_pass_count, passes + 1);

    // Enter on the button opens the list as Space does.
    passes = recalculation_pass_count;
    for (const auto& [opening, closing] : {std::pair{Qt::Key_Space, Qt::Key_Escape}, std::pair{Qt::Key_Return, Qt::Key_Tab}}) {
        press(opening);
        expect_open(2);
        press(Qt::Key_Up);
        expect_open(1);
        press(closing);
        EXPECT_EQ(code(), "I") << closing;
        expect_closed_on_the_button();
    }
    EXPECT_EQ(recalculation_pass_count, passes);

    // Shown by the program without a mark, the focus left on the button, the list takes the focus by Tab: the
    // row Qt then makes current is no choice.
    main().set_visible(c.list, true);
    main().set_list_index(c.list, -1);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), c.list);
    EXPECT_EQ(code(), "I");
    EXPECT_EQ(recalculation_pass_count, passes);
    press(Qt::Key_Escape);

    click(c.button);
    expect_open(2);
    pick_row(c.list, 0);
    EXPECT_EQ(code(), "F");
    expect_closed_on_the_button();
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// Left any way but a choice, the list closes and changes nothing, with the type in force marked again for its
// next showing: Shift+Tab (the focus on the button before it), a click elsewhere in the window (the focus
// where the click put it), a click on a place that takes no focus (the restraint picture, the blank of the
// steel-data frame, the results table: the focus back on the button), a menu opened and closed again
// (Alt+F, Escape, Escape) and another window taken into use and left again (the focus back on the button).
// Each time Down had marked "Fixed" over the Simple in force.
TEST_P(SupportTypeByKeys, LeftAnyOtherWayItClosesAndChangesNothing)
{
    const Support_keys_case& c = GetParam();
    QWidget other_window;
    other_window.resize(200, 100);
    const struct {
        const char* way;
        std::function<void()> leave;
        const char* focus_after;
    } ways[] = {
        {"shift_tab", [&] { press(Qt::Key_Backtab, Qt::ShiftModifier); }, c.button},
        {"click_elsewhere", [&] { Click_through_window(control("txtprosjekt")); }, "txtprosjekt"},
        {"click_restraint_picture", [&] { Click_through_window(control("Picbuck")); }, c.button},
        {"click_steel_frame_blank",
         [&] {
             QWidget& frame = control("Frastål");
             for (int y = frame.height() - 4; y > frame.height() / 2; y -= 2)
                 for (int x = 4; x < frame.width() - 4; x += 2)
                     if (!frame.childAt(x, y)) {
                         Click_through_window(frame, QPoint(x, y));
                         return;
                     }
             ADD_FAILURE() << "no blank in the steel-data frame";
         },
         c.button},
        {"click_results_table", [&] { Click_through_window(control("Lbl_mom_0")); }, c.button},
        {"menu",
         [&] {
             press(Qt::Key_F, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             Key_into_window(*QApplication::activePopupWidget(), Qt::Key_Escape);
             press(Qt::Key_Escape);
         },
         c.button},
        {"another_window",
         [&] {
             other_window.show();
             Activate_by_user(other_window);
             ASSERT_FALSE(main().window()->isActiveWindow());
             EXPECT_FALSE(main().visible(c.list)) << "while the other window is in use";
             Activate_by_user(*main().window());
         },
         c.button},
    };
    for (const auto& way : ways) {
        tab_to(c.button);
        const int passes = recalculation_pass_count;
        press(Qt::Key_Space);
        press(Qt::Key_Down);
        ASSERT_EQ(main().list_index(c.list), 2) << way.way;

        way.leave();

        EXPECT_FALSE(main().visible(c.list)) << way.way;
        EXPECT_EQ(main().list_index(c.list), 1) << way.way << ": Simple, the type in force";
        EXPECT_EQ(code(), "R") << way.way;
        EXPECT_EQ(focused(), way.focus_after) << way.way;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << way.way;
        EXPECT_EQ(recalculation_pass_count, passes) << way.way;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, SupportTypeByKeys,
                         testing::Values(Support_keys_case{"Cmd_start", "lst_opplegg_start", "lst_opplegg_end", true},
                                         Support_keys_case{"Cmd_end", "lst_opplegg_end", "lst_opplegg_start", false}),
                         [](const auto& info) { return std::string(info.param.button); });

// Each load-case button opens its dialog, by Space as by a click, and the dialog comes up with its fields.
TEST_F(MainWindowKeys, SpaceOnALoadCaseButtonOpensItsDialog)
{
    for (const Load_case c : {Load_case::g, Load_case::q1, Load_case::q2}) {
        const char* opener = c == Load_case::g ? "Cmdegenlast" : c == Load_case::q1 ? "Cmdnyttelast" : "Cmdnyttelast_2";
        const std::string name = Load_dialog_of(c).window_name;
        tab_to(opener);
        // The button acts when Space is let go: the dialog is waited for from then on.
        QTest::keyPress(main().window()->windowHandle(), Qt::Key_Space);
        bool up = false;
        QTimer::singleShot(0, qApp, [&] {
            up = QTest::qWaitFor([&] { return Window_loaded(name) && Screen_form(name).window()->isActiveWindow(); });
            if (!up)
                return;
            Qt_form& dialog = Screen_form(name);
            EXPECT_TRUE(dialog.widget(Load_grid_of(c, Load_kind::uniform).span_field(0))->isVisible()) << name;
            Click_through_window(*dialog.widget(Load_dialog_of(c).ok_button));
        });
        QTest::keyRelease(main().window()->windowHandle(), Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_TRUE(up) << opener;
        EXPECT_FALSE(Window(name).window_visible()) << name;
    }
}

// Space on each check box ticks it and runs its handler as a click does (one pass), and Space again
// unticks it; on the set option of a group it changes nothing, as a click on it does not.
TEST_F(MainWindowKeys, SpaceOnCheckBoxesAndOptionsActsAsAClick)
{
    for (const char* check : {"Check_profilvekt", "CheckElastic", "Check_vipping", "CheckFlangebuck", "CheckWebbuck"}) {
        tab_to(check);
        const int before = main().value(check);
        const int passes = recalculation_pass_count;
        press(Qt::Key_Space);
        EXPECT_EQ(main().value(check), before == 1 ? 0 : 1) << check;
        EXPECT_GE(recalculation_pass_count, passes + 1) << check;
        press(Qt::Key_Space);
        EXPECT_EQ(main().value(check), before) << check;
    }
    EXPECT_TRUE(self_weight_on == (main().value("Check_profilvekt") == 1));
    for (const char* option : {"Optfelt_1", "Opt_610a", "Opt_loadcomb1"}) {
        tab_to(option);
        const int passes = recalculation_pass_count;
        press(Qt::Key_Space);
        EXPECT_NE(main().value(option), 0) << option;
        EXPECT_EQ(recalculation_pass_count, passes) << option;
    }
    // The arrow key chooses the next option of the group, as a click on it does.
    tab_to("Opt_610a");
    press(Qt::Key_Down);
    EXPECT_EQ(design_situation, "610b");
    EXPECT_EQ(focused(), "Opt_610b");
}

// ---- The focus frame ----

namespace {
// Whether `differs` (width x height, row by row) holds a rectangular frame of at least 2 pixels' width,
// every pixel of it differing, at least half as wide and half as high as the control: around the control
// or its caption, not a mark on the box or circle of an indicator.
bool holds_two_pixel_frame(const std::vector<bool>& differs, int width, int height)
{
    auto at = [&](int x, int y) { return differs[static_cast<size_t>(y * width + x)]; };
    // Runs of differing pixels to the right and downwards from each pixel.
    std::vector<int> right(differs.size(), 0), down(differs.size(), 0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x) {
            const size_t i = static_cast<size_t>(y * width + x);
            if (!at(x, y))
                continue;
            right[i] = 1 + (x + 1 < width ? right[i + 1] : 0);
            down[i] = 1 + (y + 1 < height ? down[i + static_cast<size_t>(width)] : 0);
        }
    auto run_right = [&](int x, int y) { return right[static_cast<size_t>(y * width + x)]; };
    auto run_down = [&](int x, int y) { return down[static_cast<size_t>(y * width + x)]; };
    constexpr int band = 2;
    const int least_width = std::max(3 * band, width / 2), least_height = std::max(3 * band, height / 2);
    for (int y0 = 0; y0 + least_height <= height; ++y0)
        for (int x0 = 0; x0 + least_width <= width; ++x0)
            for (int x1 = x0 + least_width - 1; x1 < width && x1 - x0 + 1 <= run_right(x0, y0); ++x1)
                for (int y1 = y0 + least_height - 1; y1 < height && y1 - y0 + 1 <= run_down(x0, y0); ++y1) {
                    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
                    bool frame = true;
                    for (int b = 0; b < band && frame; ++b)
                        frame = run_right(x0, y0 + b) >= w && run_right(x0, y1 - b) >= w &&
                                run_down(x0 + b, y0) >= h && run_down(x1 - b, y0) >= h;
                    if (frame)
                        return true;
                }
    return false;
}

class FocusFrame : public MainWindowKeys, public testing::WithParamInterface<const char*> {};
}

// The control's image with the focus against its image without: they differ by a frame at least 2 pixels
// wide around the control or its caption.
TEST_P(FocusFrame, ShowsAFrameTwoPixelsWide)
{
    const std::string name = GetParam();
    QWidget& w = control(name);
    tab_to("txtprosjekt");
    const QImage without = w.grab().toImage();
    tab_to(name);
    ASSERT_TRUE(w.hasFocus());
    const QImage with = w.grab().toImage();
    ASSERT_EQ(with.size(), without.size());

    std::vector<bool> differs(static_cast<size_t>(with.width() * with.height()));
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            differs[static_cast<size_t>(y * with.width() + x)] = with.pixel(x, y) != without.pixel(x, y);
    EXPECT_TRUE(holds_two_pixel_frame(differs, with.width(), with.height())) << name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FocusFrame, testing::Values("cmd_detres", "Opt_610a", "CheckElastic", "Cmdegenlast"));

TEST_F(MainWindowKeys, ScreenshotsWithTheFocusOnAButtonAndOnAnOption)
{
    tab_to("cmd_detres");
    screenshot("zolm-ec3-focus-on-button.png");
    tab_to("Opt_610a");
    screenshot("zolm-ec3-focus-on-option.png");
}

// ---- The support buttons stay where they are ----

// Top 30 in the sketch's scale after start-up, after a span-count change and after Open, at the same
// pixel row each time.
TEST_F(MainWindowKeys, SupportButtonsKeepTheirTop)
{
    const int start_up_row = control("Cmd_start").y();
    EXPECT_FLOAT_EQ(main().top("Cmd_start"), 30.0f);
    EXPECT_FLOAT_EQ(main().top("Cmd_end"), 30.0f);

    tab_to("Optfelt_1");
    press(Qt::Key_Right);
    ASSERT_EQ(span_count, 3);
    EXPECT_FLOAT_EQ(main().top("Cmd_start"), 30.0f);
    EXPECT_FLOAT_EQ(main().top("Cmd_end"), 30.0f);
    EXPECT_EQ(control("Cmd_start").y(), start_up_row);

    Fixture_folder folder;
    const std::string path = folder.path() + "/three.zec3";
    Recorded_file_dialog_log().answers = {path};
    File_menu_command(3);
    ASSERT_EQ(file_name, path);
    tab_to("Optfelt_2");
    press(Qt::Key_Left);
    ASSERT_EQ(span_count, 2);
    Recorded_file_dialog_log().answers = {path};
    File_menu_command(1);
    ASSERT_EQ(span_count, 3);
    EXPECT_FLOAT_EQ(main().top("Cmd_start"), 30.0f);
    EXPECT_FLOAT_EQ(main().top("Cmd_end"), 30.0f);
    EXPECT_EQ(control("Cmd_start").y(), start_up_row);
}
