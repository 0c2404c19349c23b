// The program started on its real main window (offscreen): state after start-up, the window's size, and a
// screenshot of the started program in the build folder.
#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/qt_form.h"
#include "platform/qt_platform.h"
#include "platform/qt_window.h"
#include "platform/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

namespace {
class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Register_main_window();
        Install_qt_windows();
    }
    void TearDown() override
    {
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        Unload_all_windows();
        Set_window_factory(nullptr);
    }
    Qt_form& main() { return dynamic_cast<Qt_form&>(Main_form()); }

    Temp_config_folder config;
};
}

TEST_F(MainWindow, StartsNotBusyWithTheFocusInTheProjectName)
{
    Main_form_load();

    EXPECT_FALSE(busy);
    EXPECT_TRUE(main().window_visible());
    EXPECT_EQ(main().focused_control(), "txtprosjekt");
}

TEST_F(MainWindow, OuterSizeIs1024By741Pixels)
{
    // The offscreen screen has 96 dots per inch.
    ASSERT_DOUBLE_EQ(Screen_twips_per_pixel_x(), 15.0);
    Main_form_load();

    // 15360 x 11116.8 twips at 15 twips per pixel: 1024 x 741.12 px, rounded once to 1024 x 741.
    EXPECT_DOUBLE_EQ(main().width(main_window_name), 15360.0);
    EXPECT_NEAR(main().height(main_window_name), 11116.8, 1e-9);
    EXPECT_EQ(main().window()->frameGeometry().size(), QSize(1024, 741));
}

TEST_F(MainWindow, DecimalMarkIsProbedOnTheWindowsLabel)
{
    Main_form_load();
    EXPECT_EQ(decimal_comma, 0);
    EXPECT_EQ(main().text("test"), "1.1");
}

TEST_F(MainWindow, ScreenshotOfTheStartedProgram)
{
    Main_form_load();
    QCoreApplication::processEvents();

    const QString path = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-started.png";
    ASSERT_TRUE(main().window()->grab().save(path));
}
