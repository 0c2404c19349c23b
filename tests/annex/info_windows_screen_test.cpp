// The information windows on screen (offscreen) with the started main window behind them: opened as the
// program opens them (the Setup dialog's psi0 opener, the main window's formula button), their texts in
// the language of the moment, their sizes from the main window's, every text shown whole, OK and the close
// box, and a screenshot of every window in both languages in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "annex/formula_windows.h"
#include "annex/info_window_on_screen.h"
#include "annex/info_windows.h"
#include "annex/psi0_windows.h"
#include "app/start_up.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/shown_whole.h"
#include "support/temp_config_folder.h"

namespace {
class InfoWindowsOnScreen : public Main_window_fixture {
protected:
    void SetUp() override
    {
        // Registering comes before the base fixture's SetUp, so whatever that SetUp starts already
        // finds the annex information windows registered.
        Register_annex_info_windows();
        Main_window_fixture::SetUp();
    }

    // The program started under `annex`, whose language follows it.
    void start(const char* annex)
    {
        start_program_under(annex);
    }

    // Shows the window without waiting for it, as far as its activation.
    static Qt_form& shown(const std::string& window)
    {
        // Unlike while_up, nothing waits here. One pass of event processing lets the show and
        // activation events be handled before the caller measures or reads the window.
        Qt_form& f = Screen_form(window);
        f.show_window();
        QCoreApplication::processEvents();
        return f;
    }

    // Runs `open`, which waits for the window it opens; once that window is up and active, `look` sees it
    // and the user clicks its OK button. Returns whether the window came up.
    static bool while_up(const std::string& window, const std::function<void()>& open,
                         const std::function<void(Qt_form&)>& look)
    {
        // Stays false when the timer finds no loaded window. A window that `open` never brought up
        // therefore reports false instead of failing inside the lambda.
        bool came_up = false;
        QTimer::singleShot(0, qApp, [&] {
            if (!Window_loaded(window))
                return;
            Qt_form& f = Screen_form(window);
            // Up to ten rounds of event processing give the window time to become active. If it
            // never does, the lambda carries on and `came_up` still decides from visibility and
            // modality.
            for (int i = 0; i < 10 && !f.window()->isActiveWindow(); ++i)
                QCoreApplication::processEvents();
            // Both conditions are needed: a window shown without modality counts as not having
            // come up.
            came_up = f.window_visible() && f.window()->isModal();
            look(f);
            // The OK button's name comes from the registered list. A window missing from that list
            // gets no click.
            for (const Annex_info_window& w : Annex_info_windows())
                if (w.name == window)
                    Click_through_window(*f.widget(w.ok_button));
        });
        open();
        QCoreApplication::processEvents();  // a timer that found no window runs within this test
        return came_up;
    }

    // Saves a PNG of the whole window, named from the window's object name and the language, for
    // example zolm-ec3-frm_B_loadcomb_fin-Nor.png in the build folder.
    static void screenshot(Qt_form& f, const std::string& language)
    {
        // Pending layout and paint events are handled first, so the grab shows the finished
        // window.
        QCoreApplication::processEvents();
        const QString file = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" +
                             QString::fromStdString(f.window()->objectName().toStdString() + "-" + language) + ".png";
        // ASSERT in a void helper only leaves screenshot; the calling test goes on to unload the
        // window.
        ASSERT_TRUE(f.window()->grab().save(file));
    }

    // Lives as long as each test's fixture, so every test runs against its own temporary
    // configuration folder.
    Temp_config_folder config;
};

// Every label and frame of a window shows its whole text, and every control lies inside its container.
void expect_everything_shown(Qt_form& f, const std::string& where)
{
    for (const QLabel* label : f.window()->findChildren<QLabel*>())
        EXPECT_TRUE(Label_shows_whole(*label)) << where << " " << label->objectName().toStdString();
    for (const QGroupBox* frame : f.window()->findChildren<QGroupBox*>())
        EXPECT_TRUE(Frame_title_fits(*frame)) << where << " " << frame->objectName().toStdString();
    // findChildren searches recursively, so nested widgets are checked too. Each widget's geometry
    // is in its parent's coordinates, which is why it is compared with the parent's own rect().
    for (const QWidget* w : f.window()->client()->findChildren<QWidget*>()) {
        const QWidget* container = w->parentWidget();
        EXPECT_TRUE(container->rect().contains(w->geometry())) << where << " " << w->objectName().toStdString();
    }
}

int pixel_width(const std::string& window)
{
    // frameGeometry includes the window frame, the same measure that the psi0 width test asserts
    // as 1024 for the main window.
    return Screen_form(window).window()->frameGeometry().width();
}
}

TEST_F(InfoWindowsOnScreen, NorwayPsi0WindowUnderNorwegianFromTheSetupButton)
{
    start("Nor");
    ASSERT_EQ(language_code, "Nor");
    const int passes = recalculation_pass_count;

    std::map<std::string, std::string> seen;
    // The texts are copied out inside the lambda because OK unloads the window before while_up
    // returns.
    EXPECT_TRUE(while_up("frm_B_build_cat_no", Show_psi0_window, [&](Qt_form& f) {
        seen = {{"caption", f.caption()},       {"frame", f.text("Fra_build_cat")}, {"g", f.text("Lbl_g")},
                {"h1", f.text("Lbl_h1")},       {"w", f.text("Lbl_w")},             {"a value", f.text("Lbl_a_psi0")},
                {"ok", f.text("Cmd_ok")}};
    }));

    EXPECT_EQ(seen["caption"], "Anbefalte verdier for psi0 faktorer, Norge");
    EXPECT_EQ(seen["frame"], "Nyttelastkategorier for bygninger,  psi0 verdier");
    EXPECT_EQ(seen["g"], "G :  Trafikk arealer, kjøretøyvekt > 30kN");
    EXPECT_EQ(seen["h1"], "H, Tak : Snø ");
    EXPECT_EQ(seen["w"], "Vind laster");
    EXPECT_EQ(seen["a value"], "psi0 = 0.7");
    EXPECT_EQ(seen["ok"], "OK");
    // OK unloaded it; nothing was recalculated.
    EXPECT_FALSE(Window_loaded("frm_B_build_cat_no"));
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(InfoWindowsOnScreen, NorwayPsi0WindowReopenedAfterTheSwitchToEnglish)
{
    start("Nor");
    // The first opening is under Norwegian. Its texts are not checked here; what matters is that
    // the reopening after the switch differs.
    while_up("frm_B_build_cat_no", Show_psi0_window, [](Qt_form&) {});
    const int passes = recalculation_pass_count;
    QTest::mouseClick(main().widget("Cmd_eng"), Qt::LeftButton);
    ASSERT_EQ(language_code, "Eng");
    // The click on the English button costs exactly one recalculation pass.
    EXPECT_EQ(recalculation_pass_count, passes + 1);

    std::string wind, caption;
    EXPECT_TRUE(while_up("frm_B_build_cat_no", Show_psi0_window, [&](Qt_form& f) {
        wind = f.text("Lbl_w");
        caption = f.caption();
    }));
    EXPECT_EQ(wind, "Wind load");
    EXPECT_EQ(caption, "Recommended values of psi0 factors, Norway");

    annex_code = "Euc";
    EXPECT_TRUE(while_up("frm_B_build_cat_ec", Show_psi0_window, [&](Qt_form& f) { wind = f.text("Lbl_w"); }));
    EXPECT_EQ(wind, "Wind loads");
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

TEST_F(InfoWindowsOnScreen, Psi0WindowsAreAThirdOfTheMainWindowWide)
{
    start("Euc");
    // Asserted first, because every expected width in these tests is a fraction of 1024 pixels.
    ASSERT_EQ(main().window()->frameGeometry().width(), 1024);
    for (const Psi0_window_design& d : Psi0_window_designs()) {
        shown(d.window);
        // 0.35 x 1024 = 358.4 pixels.
        EXPECT_NEAR(pixel_width(d.window), 358.4, 1.0) << d.window;
        // Each window is unloaded before the next one is shown, so only one window is measured at
        // a time.
        Unload_window(d.window);
    }
}

TEST_F(InfoWindowsOnScreen, FormulaWindowsAreTheirFractionOfTheMainWindowWide)
{
    start("Euc");
    const std::map<std::string, double> factors = {{"frm_B_loadcomb_ec", 0.37},  {"frm_B_loadcomb_no", 0.37},
                                                   {"frm_B_loadcomb_den", 0.37}, {"frm_B_loadcomb_sw", 0.36},
                                                   {"frm_B_loadcomb_uk", 0.36},  {"frm_B_loadcomb_fin", 0.35},
                                                   {"frm_B_loadcomb_user", 0.39}};
    for (const auto& [window, factor] : factors) {
        shown(window);
        // For example 0.37 x 1024 = 378.88 pixels. The tolerance of 1 covers rounding to whole
        // pixels.
        EXPECT_NEAR(pixel_width(window), factor * 1024, 1.0) << window;
        Unload_window(window);
    }
}

// Every row text and value text of both languages shows whole in its label, clear of the value beside it;
// every text of the formula windows too. A screenshot of each window in each language.
TEST_F(InfoWindowsOnScreen, EveryTextShowsWholeInBothLanguages)
{
    start("Euc");
    for (const char* language : {"Eng", "Nor"}) {
        // Set directly, so each window shown after this line takes the language of this pass.
        language_code = language;
        for (const Psi0_window_design& d : Psi0_window_designs()) {
            Qt_form& f = shown(d.window);
            const std::string where = std::string(language) + " " + d.window;
            expect_everything_shown(f, where);
            for (const Psi0_row& row : d.rows) {
                const QWidget* text = f.widget(row.text_label);
                const QWidget* value = f.widget(Psi0_value_label(row));
                // QRect::right() is left + width - 1, so this allows the text label's last pixel
                // column to fall on the value label's first.
                EXPECT_LE(text->geometry().right(), value->geometry().left()) << where << " " << row.text_label;
                EXPECT_FALSE(f.text(row.text_label).empty()) << where << " " << row.text_label;
            }
            screenshot(f, language);
            Unload_window(d.window);
        }
        for (const Annex_info_window& w : Annex_info_windows()) {
            // rfind with position 0 tests for the prefix: only names starting with frm_B_loadcomb
            // go on. The psi0 windows were already covered through their designs above.
            if (w.name.rfind("frm_B_loadcomb", 0) != 0)
                continue;
            Qt_form& f = shown(w.name);
            expect_everything_shown(f, std::string(language) + " " + w.name);
            screenshot(f, language);
            Unload_window(w.name);
        }
    }
}

TEST_F(InfoWindowsOnScreen, FormulaButtonOpensTheNorwayWindowInTheLanguageOfEachOpening)
{
    start("Nor");
    const int passes = recalculation_pass_count;
    auto expressions = [](Qt_form& f) {
        // Joined with "|" so that one string comparison covers all three expression labels.
        return f.text("Lbl_610a_expr") + "|" + f.text("Lbl_610b_expr") + "|" + f.text("Lbl_614b_expr");
    };
    auto click_formula_button = [this] { QTest::mouseClick(main().widget("Cmd_610a_b"), Qt::LeftButton); };

    std::string caption, norwegian_expressions;
    EXPECT_TRUE(while_up("frm_B_loadcomb_no", click_formula_button, [&](Qt_form& f) {
        caption = f.caption();
        norwegian_expressions = expressions(f);
    }));
    EXPECT_EQ(caption, "Design situasjon 6.10a og 6.10.b - Norge");
    EXPECT_FALSE(Window_loaded("frm_B_loadcomb_no"));
    EXPECT_EQ(recalculation_pass_count, passes);

    QTest::mouseClick(main().widget("Cmd_eng"), Qt::LeftButton);
    std::string english_expressions;
    EXPECT_TRUE(while_up("frm_B_loadcomb_no", click_formula_button, [&](Qt_form& f) {
        caption = f.caption();
        english_expressions = expressions(f);
    }));
    EXPECT_EQ(caption, "Design situation 6.10a og 6.10.b - Norway");
    // The expressions are the same in both languages; only the caption follows the language.
    EXPECT_EQ(english_expressions, norwegian_expressions);
    EXPECT_EQ(english_expressions, " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2| 0.89*1.35*G + "
                                   "Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2|G + Q1 + psi0_2*Q2");
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

TEST_F(InfoWindowsOnScreen, UkAndUserWindowsFromTheFormulaHandler)
{
    // The annex code is the three-character "Uk "; the two-character "Uk" opens no psi0 window in
    // the opening cases of the psi0 tests.
    start("Uk ");
    std::string expression, first_line;
    EXPECT_TRUE(while_up("frm_B_loadcomb_uk", Cmd_610a_b_Click, [&](Qt_form& f) {
        expression = f.text("Lbl_610b_expr");
        first_line = f.text("Lbl_line1");
    }));
    EXPECT_EQ(expression, "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2");
    EXPECT_EQ(first_line, "The following combinations of basic loads and loadfactors ");

    // Annex and language are set directly, so the second opening under the user annex needs no
    // restart.
    annex_code = "Use";
    language_code = "Eng";
    std::string legend, cell;
    EXPECT_TRUE(while_up(user_formula_window_name, Cmd_610a_b_Click, [&](Qt_form& f) {
        legend = f.text("Lbl_legend");
        cell = f.text("Lbl_b_g");
    }));
    EXPECT_EQ(legend, "LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ");
    EXPECT_EQ(cell, "LF_uls_b ");
}

TEST_F(InfoWindowsOnScreen, WindowsOpenCentredOverTheMainWindow)
{
    start("Euc");
    QPoint centre;
    while_up("frm_B_loadcomb_ec", Cmd_610a_b_Click,
             [&](Qt_form& f) { centre = f.window()->frameGeometry().center(); });
    const QPoint main_centre = main().window()->frameGeometry().center();
    // A Manhattan distance of at most 2 pixels allows for half-pixel rounding when the window is
    // centred.
    EXPECT_LE((centre - main_centre).manhattanLength(), 2);
}

TEST_F(InfoWindowsOnScreen, BordersOfTheDesign)
{
    start("Euc");
    Qt_form& fixed = shown("frm_B_build_cat_ec");
    Qt_form& sizable = shown("frm_B_build_cat_den");
    Qt_form& without_boxes = shown("frm_B_build_cat_uk");
    // The three windows are open at the same time, so one more round of events settles all of them
    // before they are checked.
    QCoreApplication::processEvents();

    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(fixed.window()->minimumSize(), fixed.window()->maximumSize());
    EXPECT_FALSE(fixed.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(sizable.window()->minimumSize(), sizable.window()->maximumSize());
    EXPECT_TRUE(sizable.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(without_boxes.window()->minimumSize(), without_boxes.window()->maximumSize());
    EXPECT_FALSE(without_boxes.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Resizing moves nothing inside.
    const QRect panel = sizable.widget("Pic_build_cat")->geometry();
    // 600 x 700 pixels is an arbitrary new size. The panel must keep the geometry it had before
    // the resize.
    sizable.window()->resize(600, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(sizable.widget("Pic_build_cat")->geometry(), panel);
}

TEST_F(InfoWindowsOnScreen, CloseBoxUnloadsAsOkDoes)
{
    start("Euc");
    shown("frm_B_loadcomb_fin").window()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window_loaded("frm_B_loadcomb_fin"));

    Click_through_window(*shown("frm_B_build_cat_sw").widget("Cmd_ok"));
    EXPECT_FALSE(Window_loaded("frm_B_build_cat_sw"));
    // Closing an information window leaves the main window showing.
    EXPECT_TRUE(main().window_visible());
}
