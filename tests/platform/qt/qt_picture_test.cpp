// The picture box on screen: drawing in the user scale lands on the right pixels and stays when the box
// grows; text moves the current position to the next line.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/picture_scale.h"
#include "platform/qt/qt_picture.h"

namespace {
// A 200 x 100 pixel box with x from 0 to 100 and y from 100 at the top to 0 at the bottom.
class QtPicture : public testing::Test {
protected:
    void SetUp() override
    {
        picture.resize(200, 100);
        picture.set_background(color_white);
        Set_picture_scale(picture, 0, 100, 100, 0);
    }
    QColor pixel(int x, int y) const { return picture.pixmap().toImage().pixelColor(x, y); }

    Qt_picture picture;
};
}

TEST_F(QtPicture, FilledBoxInTheUserScale)
{
    // x 10..20 -> pixels 20..40; y 90..80 -> pixels 10..20 from the top.
    picture.box(10, 90, 20, 80, color_dark_red, true);
    EXPECT_EQ(pixel(30, 15), QColor(192, 0, 0));
    EXPECT_EQ(pixel(50, 15), QColor(Qt::white));
    EXPECT_EQ(pixel(30, 50), QColor(Qt::white));
}

TEST_F(QtPicture, FilledPolygonAndLine)
{
    picture.polygon({{50, 50}, {90, 50}, {90, 10}}, color_green, true);
    EXPECT_EQ(pixel(170, 60), QColor(0, 128, 0));  // inside the triangle (x 85, y 40)
    EXPECT_EQ(pixel(110, 85), QColor(Qt::white));  // below-left of it
    picture.line(0, 5, 100, 5, color_black);
    EXPECT_EQ(pixel(100, 95), QColor(Qt::black));
}

TEST_F(QtPicture, DrawingStaysWhenTheBoxGrows)
{
    picture.box(10, 90, 20, 80, color_dark_red, true);
    picture.resize(300, 150);
    EXPECT_EQ(pixel(30, 15), QColor(192, 0, 0));
    EXPECT_EQ(pixel(250, 120), QColor(Qt::white));
}

TEST_F(QtPicture, TextEndsItsLine)
{
    picture.text(10, 90, "Span 1");
    EXPECT_DOUBLE_EQ(picture.current_x(), 0.0);
    // y grows upwards here: the next line lies one text height below, at a smaller y.
    EXPECT_NEAR(picture.current_y(), 90 - picture.text_height("Span 1"), 1e-9);
    EXPECT_GT(picture.text_width("Span 1"), 0.0);
}

TEST_F(QtPicture, ClearFillsWithTheBackground)
{
    picture.box(0, 100, 100, 0, color_black, true);
    picture.clear();
    EXPECT_EQ(pixel(100, 50), QColor(Qt::white));
}

TEST(QtPictureInHiddenWindow, DrawingBeforeTheWindowIsShownCoversTheWholeBox)
{
    // A window lays out and draws its pictures before it is first shown (the About box, the beam sketch at
    // start-up); the box has no resize event yet. Drawing there once landed on a 100 x 30 pixel pixmap.
    QWidget window;
    auto* picture = new Qt_picture(&window);
    picture->setGeometry(0, 0, 300, 150);
    picture->set_background(color_white);
    Set_picture_scale(*picture, 0, 100, 100, 0);

    picture->box(80, 20, 100, 0, color_dark_red, true);

    ASSERT_EQ(picture->pixmap().size(), QSize(300, 150));
    EXPECT_EQ(picture->pixmap().toImage().pixelColor(280, 140), QColor(192, 0, 0));
}
