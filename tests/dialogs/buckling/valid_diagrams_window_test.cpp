// The valid moment diagrams window on screen (offscreen), opened by the main window's picture button as the
// user opens it: modal, captioned and drawn in the language of the moment, its size from the main window's,
// OK and the close box unload it, nothing is recalculated. Each language is written to a PNG file in the
// build folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/main_window_menus.h"
#include "app/main_window_steel_commands.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/buckling/valid_diagrams_window.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
class ValidDiagramsWindow : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
        Register_valid_diagrams_window();
        start_program_under("Euc");
        // The button is usable while the buckling check is on.
        Activate_by_user(*main().window());
        Click_through_window(*main().widget("Check_vipping"));
        ASSERT_EQ(main().value("Check_vipping"), 1);
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        Register_qt_window(valid_diagrams_window_name, nullptr);
    }

    // Clicks the main window's button; once the window is up and active `look` sees it, it is written to
    // zolm-ec3-valid-diagrams-<suffix>.png, and the user clicks OK or its close box.
    void while_up(const std::string& suffix, const std::function<void(Qt_form&)>& look, bool by_close_box)
    {
        bool ran = false;
        // The main window active before the timer is set: activating it runs pending timers.
        Activate_by_user(*main().window());
        QTimer::singleShot(0, qApp, [&] {
            EXPECT_TRUE(QTest::qWaitFor([] {
                return Window_loaded(valid_diagrams_window_name) &&
                       Screen_form(valid_diagrams_window_name).window()->isActiveWindow();
            }));
            Qt_form& f = Screen_form(valid_diagrams_window_name);
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.window()->isModal());
            look(f);
            const QString file =
                QString("%1/zolm-ec3-valid-diagrams-%2.png").arg(ZOLM_TEST_BUILD_DIR, QString::fromStdString(suffix));
            EXPECT_TRUE(f.window()->grab().save(file));
            ran = true;
            if (by_close_box)
                f.window()->close();
            else
                Click_through_window(*f.widget("Cmdok"));
        });
        Click_through_window(*main().widget("Cmd_acc_moment"));
        EXPECT_TRUE(ran);
        EXPECT_FALSE(Window_loaded(valid_diagrams_window_name));
    }

    Temp_config_folder config;
};

// The blue of the moment lines somewhere in the picture.
bool drawn_in_blue(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 0, 255))
                return true;
    return false;
}
}

TEST_F(ValidDiagramsWindow, BothLanguagesOkAndCloseBox)
{
    int passes = recalculation_pass_count;
    while_up("eng", [](Qt_form& f) {
        EXPECT_EQ(f.caption(), "Valid diagrams for lateral torsional buckling");
        // 15360 / 2 by 0.8 x 11116.8 twips: 512 x 592.9 px outside.
        EXPECT_NEAR(f.width(valid_diagrams_window_name), 7680, 0.01);
        EXPECT_NEAR(f.height(valid_diagrams_window_name), 8893.44, 0.01);
        EXPECT_NEAR(f.window()->frameGeometry().width(), 512, 1.0);
        EXPECT_NEAR(f.window()->frameGeometry().height(), 592.9, 1.0);
        auto* picture = dynamic_cast<Qt_picture*>(f.widget("Pic_mom_acc"));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(drawn_in_blue(picture->pixmap().toImage()));
        EXPECT_EQ(f.text("Cmdok"), "OK");
    }, false);
    EXPECT_EQ(recalculation_pass_count, passes);
    Cmd_nor_Click();
    passes = recalculation_pass_count;
    while_up("nor", [](Qt_form& f) { EXPECT_EQ(f.caption(), "Gyldige diagrammer vippe beregninger"); }, true);
    EXPECT_EQ(recalculation_pass_count, passes);
}
