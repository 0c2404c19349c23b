// The program started on its real main window (offscreen): state after start-up, the window's size, and a
// screenshot of the started program in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/main_window.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/frame_caption.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class MainWindow : public Main_window_fixture {
protected:
    void TearDown() override
    {
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        Main_window_fixture::TearDown();
    }

    Temp_config_folder config;
};
}

TEST_F(MainWindow, StartsNotBusyWithTheFocusInTheProjectName)
{
    Main_form_load();

    EXPECT_FALSE(busy);
    // The start-up's own pass, and none fired by the controls it fills.
    EXPECT_EQ(recalculation_pass_count, 1);
    EXPECT_TRUE(main().window_visible());
    EXPECT_EQ(main().focused_control(), "txtprosjekt");
    // The keys the user types first go there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main().window()));
    QTest::keyClicks(QApplication::focusWidget(), "Bridge 7");
    EXPECT_TRUE(QString::fromStdString(main().text("txtprosjekt")).endsWith("Bridge 7"));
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

TEST_F(MainWindow, ItsCloseBoxUnloadsItAndTheDialogsThatCloseWithIt)
{
    Main_form_load();
    for (const char* dialog : {"frm_B_egenlast", "frm_B_nyttelast", "frm_B_nyttelast_2"})
        Window(dialog);

    main().window()->close();
    QCoreApplication::processEvents();

    EXPECT_FALSE(Window_loaded(main_window_name));
    EXPECT_FALSE(Window_loaded("frm_B_egenlast"));
    EXPECT_FALSE(Window_loaded("frm_B_nyttelast"));
    // The Q2 dialog closes with the program, without an unload of its own.
    EXPECT_TRUE(Window_loaded("frm_B_nyttelast_2"));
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

// The four frames whose captions are blue, "Frastål" among them: a name a style sheet cannot select once
// left every caption black.
TEST_F(MainWindow, BlueFrameCaptionsAreBlue)
{
    Main_form_load();
    QCoreApplication::processEvents();

    for (const char* frame : {"frabjelk", "Frastål", "frageolast", "Fraresult"}) {
        QWidget* box = main().widget(frame);
        ASSERT_NE(box, nullptr) << frame;
        EXPECT_TRUE(Caption_shows_blue(*box)) << frame;
    }
}

// A caption wider than its place in the substitute font wraps within the place where the design height
// holds more lines, or else widens its control; either way it stays inside the frame or picture box that
// holds it, so no caption runs under a neighbouring frame.
TEST_F(MainWindow, CaptionsStayInsideTheirFrames)
{
    Main_form_load();
    QCoreApplication::processEvents();

    for (QWidget* w : main().window()->findChildren<QWidget*>()) {
        // Held by a frame or a picture box; the window's own client area has room.
        if (w->isHidden() || w->parentWidget() == main().window()->client())
            continue;
        const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!captioned)
            continue;
        EXPECT_LE(w->geometry().right(), w->parentWidget()->width()) << w->objectName().toStdString();
    }
}

TEST_F(MainWindow, ACheckBoxCaptionWrapsInItsDesignPlace)
{
    // "Section Class 1-2:  Elastic design" in a place 1695 twips wide and 0.6 of its frame high: two lines.
    Main_form_load();
    const QWidget* check = main().widget("CheckElastic");
    ASSERT_EQ(main().value("CheckElastic"), 0);
    EXPECT_EQ(check->width(), Twips_to_pixels(1695, 15));
    EXPECT_GE(check->height(), 2 * check->fontMetrics().lineSpacing() - 2);

    // A click on the second line of the caption ticks it, as a click on the caption does.
    QWidget* box = main().widget("CheckElastic");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 4));
    EXPECT_EQ(main().value("CheckElastic"), 1);
}

TEST_F(MainWindow, ALongCaptionWrittenLaterWrapsInsideItsFrame)
{
    Main_form_load();

    const char* caption = "Neg. moment for top flanges and Pos. moment for bottom flanges";
    main().set_text("lbl_maks_moment_1", caption);
    main().set_visible("lbl_maks_moment_1", true);

    auto* label = qobject_cast<QLabel*>(main().widget("lbl_maks_moment_1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(main().text("lbl_maks_moment_1"), caption);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
    // The place the layout gave it: 0.92 x 0.75 of its frame.
    EXPECT_NEAR(main().width("lbl_maks_moment_1"), 0.92 * main().width("Fra_external_moment"), 1e-9);
}
