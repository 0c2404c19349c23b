// The combination windows on screen (offscreen), opened the way the user opens them: the program started
// with the example project (two spans, G and Q1 on both), the span count, the language and the combination
// type chosen by clicks on the main window, then a click on its explanation button. The window comes up
// modal, captioned and drawn in the colours of its rows; OK and the close box unload it; nothing is
// recalculated. Each window is written to a PNG file in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <functional>
#include <string>

#include "app/beam_input_window_fixture.h"
#include "diagrams/combination_windows.h"
#include "diagrams/combination_windows_on_screen.h"
#include "model/model.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"

namespace {
class CombinationWindowsOnScreen : public Beam_input_window_fixture {
protected:
    void SetUp() override
    {
        Register_combination_windows();
        Beam_input_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Beam_input_window_fixture::TearDown();
        // The other tests of this program see the windows as recorded ones again.
        Register_qt_window(single_combination_window_name, nullptr);
        Register_qt_window(pattern_window_name, nullptr);
    }

    // Clicks the explanation button; once `window` is up and active, `look` sees it, it is written to
    // zolm-ec3-<window>-<suffix>.png, and the user clicks OK (or its close box). Returns whether the window
    // came up modal.
    bool while_up(const std::string& window, const std::string& suffix, const std::function<void(Qt_form&)>& look,
                  bool by_close_box = false)
    {
        bool came_up = false;
        // The click activates the main window first, which runs pending timers: the timer waits for the
        // window to be loaded (within the button's modal show) and gives up after a while.
        QTimer poll;
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!Window_loaded(window)) {
                if (++tries > 200)
                    poll.stop();
                return;
            }
            poll.stop();
            Qt_form& f = Screen_form(window);
            for (int i = 0; i < 10 && !f.window()->isActiveWindow(); ++i)
                QCoreApplication::processEvents();
            came_up = f.window_visible() && f.window()->isModal();
            look(f);
            const QString file = QString("%1/zolm-ec3-%2-%3.png")
                                     .arg(ZOLM_TEST_BUILD_DIR, QString::fromStdString(window),
                                          QString::fromStdString(suffix));
            EXPECT_TRUE(f.window()->grab().save(file)) << suffix;
            if (by_close_box)
                f.window()->close();
            else
                Click_through_window(*f.widget("Cmdok"));
        });
        poll.start(5);
        click("Cmd_loadcomb2");
        poll.stop();
        return came_up;
    }

    // The drawing of a window's picture as an image.
    static QImage drawing(Qt_form& f, const char* picture)
    {
        auto* p = dynamic_cast<Qt_picture*>(f.widget(picture));
        EXPECT_NE(p, nullptr) << picture;
        return p ? p->pixmap().toImage() : QImage();
    }

    // The pixel colour at the point (x, y) of a scale from 0 to `right` across and from `bottom` to 100
    // upwards.
    static QColor at(const QImage& image, double x, double y, double right = 100, double bottom = 0)
    {
        const int px = static_cast<int>(x / right * image.width());
        const int py = static_cast<int>((100 - y) / (100 - bottom) * image.height());
        return image.pixelColor(px, py);
    }

    static int pixels(double twips) { return Twips_to_pixels(twips, standard_twips_per_pixel); }
};

const QColor blue(0, 0, 255), green(0, 255, 0), light_grey(192, 192, 192), white(255, 255, 255);
}

TEST_F(CombinationWindowsOnScreen, BothTypesForTwoSpansInEnglish)
{
    click("Opt_loadcomb2");
    ASSERT_EQ(load_combination_type, 2);
    int passes = recalculation_pass_count;
    EXPECT_TRUE(while_up(pattern_window_name, "two-spans", [&](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Loadcombinations for a two span beam.");
        // 0.4 x 0.45 of the main window's 1024 x 741.12 pixels.
        EXPECT_NEAR(f.window()->frameGeometry().width(), 409.6, 1.0);
        EXPECT_NEAR(f.window()->frameGeometry().height(), 333.5, 1.0);
        const QImage image = drawing(f, "Pic_loadcomb2");
        // Scale 0 to 106 across: G over both spans at 86, Q1 no.2 on span 1 only (76), no.3 on span 2 (71).
        EXPECT_EQ(at(image, 47, 86, 106), blue);
        EXPECT_EQ(at(image, 85, 86, 106), blue);
        EXPECT_EQ(at(image, 47, 76, 106), green);
        EXPECT_EQ(at(image, 85, 76, 106), white);
        EXPECT_EQ(at(image, 47, 71, 106), white);
        EXPECT_EQ(at(image, 85, 71, 106), green);
        EXPECT_EQ(at(image, 47, 66, 106), light_grey);
        // Drawn again over itself, the drawing does not change.
        f.window()->form_activate();
        EXPECT_EQ(drawing(f, "Pic_loadcomb2"), image);
    }));
    EXPECT_FALSE(Window_loaded(pattern_window_name));
    EXPECT_EQ(recalculation_pass_count, passes);

    click("Opt_loadcomb1");
    ASSERT_EQ(load_combination_type, 1);
    passes = recalculation_pass_count;
    EXPECT_TRUE(while_up(single_combination_window_name, "two-spans", [&](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Permanent- + total variable load");
        EXPECT_NEAR(f.window()->frameGeometry().width(), 409.6, 1.0);
        EXPECT_NEAR(f.window()->frameGeometry().height(), 296.4, 1.0);
        const QImage image = drawing(f, "Pic_loadcomb1");
        // The middles of the blocks (44.5, 79.5) at 62, 52 and 42; right of the blocks white.
        EXPECT_EQ(at(image, 44.5, 62), blue);
        EXPECT_EQ(at(image, 79.5, 52), green);
        EXPECT_EQ(at(image, 44.5, 42), light_grey);
        EXPECT_EQ(at(image, 98.5, 62), white);
        f.window()->form_activate();
        EXPECT_EQ(drawing(f, "Pic_loadcomb1"), image);
    }));
    EXPECT_FALSE(Window_loaded(single_combination_window_name));
    EXPECT_FALSE(Window_loaded(pattern_window_name));
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(load_combination_type, 1);
}

TEST_F(CombinationWindowsOnScreen, FiveSpansInNorwegianThenThreeSpansWhileBusy)
{
    click("Optfelt_4");
    ASSERT_EQ(span_count, 5);
    // The language button takes the click on itself (the menus' tests click it so).
    QTest::mouseClick(&control("Cmd_nor"), Qt::LeftButton);
    ASSERT_EQ(language_code, "Nor");
    click("Opt_loadcomb2");
    ASSERT_EQ(load_combination_type, 2);
    const int passes = recalculation_pass_count;

    EXPECT_TRUE(while_up(pattern_window_name, "five-spans-nor", [&](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Lastkombinasjoner for en bjelke med fem felt.");
        // Grown to hold its frame: 9498.19392 + 120 + 450 twips.
        EXPECT_EQ(f.window()->frameGeometry().height(), pixels(10068.19392));
        EXPECT_EQ(f.text("Cmdok"), "OK");
        const QImage image = drawing(f, "Pic_loadcomb2");
        // Scale 0 to 106 and -9 to 100; w = 15.2: no.8 loads spans 2 and 4 (row bottom 45).
        EXPECT_EQ(at(image, 28 + 1.5 * 15.2, 46, 106, -9), green);
        EXPECT_EQ(at(image, 28 + 2.5 * 15.2, 46, 106, -9), white);
        EXPECT_EQ(at(image, 28 + 3.5 * 15.2, 46, 106, -9), green);
        // The Q2 row at 0 still shows.
        EXPECT_EQ(at(image, 28 + 4.5 * 15.2, 1, 106, -9), light_grey);
    }));

    click("Opt_loadcomb1");
    EXPECT_TRUE(while_up(single_combination_window_name, "five-spans-nor", [&](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Permanent- + total variabel last");
        const QImage image = drawing(f, "Pic_loadcomb1");
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(at(image, 27 + (s - 0.5) * 14, 52), green) << s;
    }, true));
    EXPECT_FALSE(Window_loaded(single_combination_window_name));

    // Opened again after the span count changed, while a pass is under way: the new drawing.
    click("Optfelt_2");
    ASSERT_EQ(span_count, 3);
    click("Opt_loadcomb2");
    const int before_busy = recalculation_pass_count;
    busy = true;
    EXPECT_TRUE(while_up(pattern_window_name, "three-spans-nor", [&](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Lastkombinasjoner for en bjelke med tre felt.");
    }));
    busy = false;
    EXPECT_FALSE(Window_loaded(pattern_window_name));
    EXPECT_EQ(recalculation_pass_count, before_busy);
    // Opt_loadcomb1, Optfelt_2 and Opt_loadcomb2 ran one pass each.
    EXPECT_EQ(recalculation_pass_count, passes + 3);
}
