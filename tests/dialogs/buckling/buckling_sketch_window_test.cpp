// The buckling sketch on the real main window (offscreen) after start-up: the example project's two 5 m
// spans on simple supports with the check off, read from the picture's pixels, and a screenshot of the
// sketch in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include "app/start_up.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "model/model.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class BucklingSketchWindow : public Main_window_fixture {
protected:
    Temp_config_folder config;
};

bool is(const QImage& image, int x, int y, QColor expected)
{
    return image.pixelColor(x, y) == expected;
}
}

TEST_F(BucklingSketchWindow, StartedProgramShowsTheBandAndThreeSupports)
{
    Main_form_load();
    QCoreApplication::processEvents();
    QWidget* picture = main().widget("Picbuck");
    ASSERT_NE(picture, nullptr);
    const QImage image = picture->grab().toImage();
    ASSERT_TRUE(image.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-buckling-sketch.png"));

    // User x to pixels across the picture, user y (0 at the bottom) to pixel rows down from its top.
    const double width = image.width(), height = image.height();
    const auto px = [&](double x) { return static_cast<int>(width / 100 * x); };
    const auto py = [&](double y) { return static_cast<int>(height - height / 100 * y); };
    const QColor grey(192, 192, 192), blue(0, 0, 255), black(0, 0, 0);

    // Inside the band (y 30 to 55) in the middle of each span: grey. Band from 1.5 to 98.8, the spans 48.65
    // wide, the middle node at 50.15.
    for (double middle : {25.825, 74.475})
        EXPECT_TRUE(is(image, px(middle), py(42.5), grey)) << middle;
    // The two flanges: blue lines two pixels wide on the band's edges.
    int blue_bottom = 0, blue_top = 0;
    for (int y = py(30) - 2; y <= py(30) + 2; ++y)
        blue_bottom += is(image, px(25.825), y, blue) ? 1 : 0;
    for (int y = py(55) - 2; y <= py(55) + 2; ++y)
        blue_top += is(image, px(25.825), y, blue) ? 1 : 0;
    EXPECT_EQ(blue_bottom, 2);
    EXPECT_EQ(blue_top, 2);
    // A black triangle under each of the three nodes, its apex on the band's bottom edge, 7 pixels high.
    for (double node : {1.5, 50.15, 98.8})
        EXPECT_TRUE(is(image, px(node), py(30) + 5, black)) << node;
    // No label: above the band nothing is drawn, and the band's inside is grey from end to end but for
    // the outline of the two spans at the middle node.
    const QColor background = image.pixelColor(image.width() / 2, 0);
    for (int y = 0; y < py(55) - 2; ++y)
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixelColor(x, y), background) << x << ", " << y;
        }
    for (int y = py(55) + 2; y <= py(30) - 2; ++y)
        for (int x = px(1.5) + 2; x <= px(98.8) - 2; ++x)
            if (std::abs(x - px(50.15)) > 1) {
                ASSERT_EQ(image.pixelColor(x, y), grey) << x << ", " << y;
            }
}

// Every kind of detail on the real picture, for a person to look at: a fixed start, web stiffeners at 1500
// mm and end posts on span 1, three restraint points on the top flange and a continuously restrained
// bottom flange on span 2, the check on with its k labels.
TEST_F(BucklingSketchWindow, EveryDetailOnTheRealPicture)
{
    Main_form_load();
    node_support_code[1] = "I";
    ltb_check_off = false;
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 1500;
    end_stiffener_type[1] = 1;
    ltb_restraints_top[2] = 3;
    bot_flange_restrained[2] = -1;
    ltb_k_top[2] = 0.7f;

    Redraw_buckling_sketch(buck_sketch_standard_y0);
    QCoreApplication::processEvents();

    const QImage image = main().widget("Picbuck")->grab().toImage();
    ASSERT_TRUE(image.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-buckling-sketch-details.png"));
    // Span 1 (x 1.5 to 50.15) at 1.25, 2.5 and 3.75 m: magenta at x 13.66, 25.83 and 37.99 inside the band.
    const double width = image.width(), height = image.height();
    int magenta_columns = 0;
    const int row = static_cast<int>(height - height / 100 * 42.5);
    for (int x = 0; x < image.width(); ++x)
        magenta_columns += is(image, x, row, QColor(255, 0, 255)) ? 1 : 0;
    EXPECT_EQ(magenta_columns, 3 * 2) << "three lines two pixels wide";
    EXPECT_TRUE(is(image, static_cast<int>(width / 100 * 13.66), row, QColor(255, 0, 255)));
}
