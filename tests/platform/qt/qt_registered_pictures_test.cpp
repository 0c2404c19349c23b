// Registered pictures on screen (offscreen): on the main window's section button through set_icon, on the
// picture boxes and graphical buttons that carry a registered name, and rendered for a screen of twice the
// pixel ratio. PNGs of the button and of that rendering go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_registered_pictures.h"
#include "platform/qt/qt_window.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"

namespace {
const QColor dark_red(192, 0, 0);

int pixels_of(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

class RegisteredPictureOnScreen : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_test_pictures();
    }
};
}

TEST_F(RegisteredPictureOnScreen, SetIconShowsThePictureOnTheMainWindowsButton)
{
    main().set_icon("cmd_pic1a", "pic_test");

    auto* button = qobject_cast<QAbstractButton*>(main().widget("cmd_pic1a"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(main().icon("cmd_pic1a"), "pic_test");
    ASSERT_FALSE(button->icon().isNull());
    main().show_window();
    QCoreApplication::processEvents();
    const QImage shown = button->grab().toImage();
    // The dark red square fills the button's face inside its frame.
    EXPECT_GT(pixels_of(shown, dark_red), shown.width() * shown.height() / 2);
    ASSERT_TRUE(shown.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-registered-picture-button.png"));

    main().set_icon("cmd_pic1a", "pic_nothing");
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(main().icon("cmd_pic1a"), "pic_nothing");
}

TEST_F(RegisteredPictureOnScreen, RenderedForTwiceThePixelRatioHasTwiceThePixelsEachWay)
{
    const QPixmap pixmap = Render_registered_picture("pic_test", QSize(60, 45), 2);
    EXPECT_EQ(pixmap.size(), QSize(120, 90));
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(60, 45));
    EXPECT_EQ(pixels_of(pixmap.toImage(), dark_red), 120 * 90);
    EXPECT_EQ(Render_registered_picture("pic_test", QSize(60, 45), 1).size(), QSize(60, 45));
    ASSERT_TRUE(pixmap.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-registered-picture-ratio-2.png"));
    // Text and lines at twice the pixels, for a person to look at.
    const QPixmap label = Render_registered_picture("pic_test_label", QSize(60, 45), 2);
    ASSERT_TRUE(label.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-registered-label-ratio-2.png"));

    EXPECT_TRUE(Render_registered_picture("pic_nothing", QSize(60, 45), 2).isNull());
    EXPECT_TRUE(Render_registered_picture("pic_test", QSize(0, 45), 2).isNull());
}

TEST_F(RegisteredPictureOnScreen, ControlsWithARegisteredNameShowTheirPicture)
{
    // 600 x 450 twips: 40 x 30 px.
    static const Control_table table = {
        {"pic_test", Control_kind::picture, "", "", 0, 0, 600, 450},
        {"pic_test_label", Control_kind::graphic_button, "", "", 900, 0, 600, 450},
    };
    Qt_window window("frm_registered_probe");
    Build_controls(window, table);

    auto* picture = window.findChild<Qt_picture*>("pic_test");
    ASSERT_NE(picture, nullptr);
    const QImage box = picture->pixmap().toImage();
    EXPECT_EQ(box.size(), QSize(40, 30));
    // The square fills the box from corner to corner.
    EXPECT_EQ(box.pixelColor(0, 0), dark_red);
    EXPECT_EQ(box.pixelColor(39, 29), dark_red);
    // Drawing on the box stays over the picture, and clearing the drawing leaves the picture.
    picture->line(0, 0, 600, 450, 0xFFFFFF);
    picture->clear();
    EXPECT_EQ(picture->pixmap().toImage().pixelColor(20, 15), dark_red);

    auto* button = window.findChild<QAbstractButton*>("pic_test_label");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(Registered_picture_shown(*button), "pic_test_label");
}
