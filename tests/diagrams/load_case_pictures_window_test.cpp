// The three load diagrams on the real main window (offscreen) after start-up with the example project
// (G 2.00 and Q1 4.00 kN/m on two spans of 5 m, no Q2): written to PNG files in the build folder for a
// person to look at, and checked where their colours must be.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <set>

#include "app/start_up.h"
#include "diagrams/load_case_pictures.h"
#include "load_lists.h"
#include "model/model.h"
#include "platform/qt/qt_picture.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class LoadDiagramsOnTheMainWindow : public Main_window_fixture {
protected:
    // The picture's image, also written to the build folder under its name (and a suffix).
    QImage image_of(const char* name, const QString& suffix = QString())
    {
        auto* picture = dynamic_cast<Qt_picture*>(main().widget(name));
        EXPECT_NE(picture, nullptr) << name;
        if (!picture)
            return {};
        const QString path =
            QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + name + (suffix.isEmpty() ? "" : "-" + suffix) + ".png";
        EXPECT_TRUE(picture->grab().save(path)) << name;
        return picture->pixmap().toImage();
    }

    Temp_config_folder config;
};

// The pixel at x % of the width and y % of the height from the bottom: where the diagram units put (x, y).
QColor at(const QImage& image, double x, double y)
{
    return image.pixelColor(static_cast<int>(x * image.width() / 100), static_cast<int>(image.height() - y * image.height() / 100));
}

std::set<QRgb> colours_of(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}
}

TEST_F(LoadDiagramsOnTheMainWindow, ExampleProjectAfterStartUp)
{
    Main_form_load();
    QCoreApplication::processEvents();
    // The start-up's own pass draws them.
    EXPECT_EQ(recalculation_pass_count, 1);

    const QColor grey(192, 192, 192), blue(0, 0, 255), black(0, 0, 0);
    const QImage g = image_of("Picegenlast");
    const QImage q1 = image_of("Picnyttelast");
    const QImage q2 = image_of("Picnyttelast_2");
    ASSERT_FALSE(g.isNull());
    ASSERT_FALSE(q1.isNull());
    ASSERT_FALSE(q2.isNull());

    // G: the load areas stand from 20 to 30 over both spans (2 to 50 and 50 to 98), between the arrows at
    // every 12 units; the beam line at 10.
    EXPECT_EQ(at(g, 20, 25), grey);
    EXPECT_EQ(at(g, 80, 25), grey);
    EXPECT_EQ(at(g, 20, 10), black);
    // Q1: from 10 to 21.
    EXPECT_EQ(at(q1, 20, 15), grey);
    EXPECT_EQ(at(q1, 80, 15), grey);
    for (const QImage* image : {&g, &q1}) {
        const std::set<QRgb> colours = colours_of(*image);
        EXPECT_TRUE(colours.count(blue.rgb() & 0xFFFFFF)) << "labels and caption words";
        EXPECT_TRUE(colours.count(black.rgb() & 0xFFFFFF));
    }
    // Q2 has no load: one colour, the window's.
    EXPECT_EQ(colours_of(q2).size(), 1u);
}

// Every kind of load on the pictures of the main window, drawn as the readers draw them (picture cleared,
// G over its beam), for a person to look at: G with all four rows, Q1 with an upward trapezoid, points of
// both signs and moments of both senses.
TEST_F(LoadDiagramsOnTheMainWindow, EveryKindOfLoad)
{
    Main_form_load();
    QCoreApplication::processEvents();
    load_state.g = {};
    Add_uniform(load_state.g, 1, 2);
    Add_uniform(load_state.g, 2, -1);
    Add_trapezoid(load_state.g, 2, 0, 5, 1, 4);
    Add_point(load_state.g, 1, 10, 2.5f);
    Add_moment(load_state.g, 2, 4, 2.5f);
    load_state.q1 = {};
    Add_trapezoid(load_state.q1, 1, -2, -4, 0, 5);
    Add_point(load_state.q1, 1, -10, 2.5f);
    Add_point(load_state.q1, 2, 100, 2.5f);
    Add_moment(load_state.q1, 1, 3, 1);
    Add_moment(load_state.q1, 2, -3, 4);

    Picture& g_picture = main().picture("Picegenlast");
    g_picture.clear();
    sketch_margin = 2;
    sketch_base_y = 10;
    Draw_case_beam(g_picture, sketch_margin, sketch_base_y);
    case_diagram_y_g = 20;
    Draw_case_g(g_picture, sketch_margin, case_diagram_y_g);
    Picture& q1_picture = main().picture("Picnyttelast");
    q1_picture.clear();
    case_diagram_y_q = 10;
    Draw_case_q1(q1_picture, sketch_margin, case_diagram_y_q);
    QCoreApplication::processEvents();

    const QImage g_image = image_of("Picegenlast", "all-kinds");
    const QImage q1_image = image_of("Picnyttelast", "all-kinds");
    // G: the shaft of the point load at x 26 from 54 to 64; Q1: the upward trapezoid's area from 10 to
    // 15.5 at its left end (h = 11 for 4 kN/m, 2 kN/m half of it).
    EXPECT_EQ(at(g_image, 26, 59), QColor(0, 0, 0));
    EXPECT_EQ(at(q1_image, 7, 12), QColor(192, 192, 192));
}
