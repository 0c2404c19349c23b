// The beam sketch on the real main window (offscreen): after start-up with the example project (two spans of
// 5 m on simple supports), then redrawn by the span-count change for one and for five spans and by the
// support change for a fixed start. Each state goes to a PNG file in the build folder for a person to look
// at, and is checked where the sketch must be black.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "analysis/beam_supports.h"
#include "app/start_up.h"
#include "input/beam_changes.h"
#include "model/model.h"
#include "platform/qt/qt_picture.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class BeamSketchOnTheMainWindow : public Main_window_fixture {
protected:
    // The sketch's own drawing; the picture with the boxes and buttons over it is written to the build
    // folder under the suffix.
    QImage sketch(const char* suffix)
    {
        QCoreApplication::processEvents();
        auto* picture = dynamic_cast<Qt_picture*>(main().widget("Picfelt"));
        EXPECT_NE(picture, nullptr);
        if (!picture)
            return {};
        const QString path = QString("%1/zolm-ec3-Picfelt-%2.png").arg(ZOLM_TEST_BUILD_DIR, suffix);
        EXPECT_TRUE(picture->grab().save(path)) << suffix;
        return picture->pixmap().toImage();
    }

    // Whether the pixel of the sketch units (x, y), moved by (dx, dy) pixels, or one next to it is black: a
    // line at a fractional position may fall on either neighbouring pixel.
    static bool black_near(const QImage& image, double x, double y, int dx = 0, int dy = 0)
    {
        const int cx = static_cast<int>(x * image.width() / 100) + dx;
        const int cy = static_cast<int>(image.height() - y * image.height() / 100) + dy;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (image.rect().contains(cx + i, cy + j) && image.pixelColor(cx + i, cy + j) == QColor(0, 0, 0))
                    return true;
        return false;
    }

    Temp_config_folder config;
};
}

TEST_F(BeamSketchOnTheMainWindow, AfterStartUpAndEverySpanCountChange)
{
    Main_form_load();
    EXPECT_EQ(recalculation_pass_count, 1);  // the start-up's own

    // Two spans: the beam line at y 85 from 10 to 42, the dimension line at 40, triangles under the nodes
    // (4 px below the apex is inside the filled triangle).
    const QImage two = sketch("start-up");
    ASSERT_FALSE(two.isNull());
    EXPECT_TRUE(black_near(two, 18, 85));
    EXPECT_TRUE(black_near(two, 34, 85));
    EXPECT_TRUE(black_near(two, 30, 40));
    for (double node_x : {10.0, 26.0, 42.0})
        EXPECT_TRUE(black_near(two, node_x, 85, 0, 4)) << node_x;
    EXPECT_FALSE(black_near(two, 58, 85));

    span_count = 1;
    Change_span_count();
    const QImage one = sketch("one-span");
    EXPECT_TRUE(black_near(one, 18, 85));
    EXPECT_FALSE(black_near(one, 34, 85));

    span_count = 5;
    Change_span_count();
    const QImage five = sketch("five-spans");
    for (int s = 1; s <= 5; ++s)
        EXPECT_TRUE(black_near(five, 10 + 16 * s - 8, 85)) << s;
    EXPECT_TRUE(black_near(five, 90, 85, 0, 4));
    EXPECT_FALSE(black_near(five, 95, 85));

    // A fixed start: the wall left of node 1, no triangle right under it.
    int16_t fixed = 2;
    Set_start_support(fixed);
    const QImage wall = sketch("five-spans-fixed-start");
    EXPECT_TRUE(black_near(wall, 10, 85, -3, -5));
    EXPECT_FALSE(black_near(wall, 10, 85, 3, 6));

    // The redraws draw; none of them recalculates.
    EXPECT_EQ(recalculation_pass_count, 1);
}
