// The explanatory sketches in the three load dialogs on screen (offscreen), each dialog opened twice by the
// main window's own button in each language: every opening draws the same three sketches, the same in all
// dialogs. The sketches of the G dialog go to PNG files in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <map>
#include <string>

#include "app/main_window_menus.h"
#include "input/load_dialog_window_fixture.h"
#include "platform/qt/qt_picture.h"

namespace {
const Opening_case openings[] = {{Load_case::g, "Cmdegenlast", "g"},
                                 {Load_case::q1, "Cmdnyttelast", "q1"},
                                 {Load_case::q2, "Cmdnyttelast_2", "q2"}};
const char* const sketch_pictures[] = {"Pictrapes", "Picpunkt", "Picmom"};

class LoadSketchesOnScreen : public Load_dialog_window_fixture {
protected:
    static QImage image_of(Qt_form& form, const char* name)
    {
        auto* picture = dynamic_cast<Qt_picture*>(form.widget(name));
        EXPECT_NE(picture, nullptr) << name;
        return picture ? picture->pixmap().toImage() : QImage();
    }

    // Whether a pixel within `reach` of (x, y) has this colour: a line at a fractional position may fall on
    // either neighbouring row or column.
    static bool colour_near(const QImage& image, double x, double y, QColor colour, int reach = 1)
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                if (image.rect().contains(p) && image.pixelColor(p) == colour)
                    return true;
            }
        return false;
    }
};

// Where the sketch units (u, v) lie on the image: u % of its width from the left, v % of its height from the
// bottom.
double px(const QImage& image, double u) { return u * image.width() / 100; }
double py(const QImage& image, double v) { return image.height() - v * image.height() / 100; }
}

TEST_F(LoadSketchesOnScreen, EveryOpeningDrawsTheSameSketchesInEveryDialogAndLanguage)
{
    const int passes = recalculation_pass_count;
    std::map<std::string, QImage> first;  // by picture name, from the G dialog's first opening
    const struct {
        void (*button)();
        const char* language;
    } languages[] = {{Cmd_eng_Click, "eng"}, {Cmd_nor_Click, "nor"}};
    for (const auto& l : languages) {
        l.button();
        for (const Opening_case& o : openings)
            for (int opening = 1; opening <= 2; ++opening)
                open_from_main(o.opener, [&] {
                    Qt_form& form = dialog(o.load_case);
                    QCoreApplication::processEvents();
                    for (const char* name : sketch_pictures) {
                        const QImage image = image_of(form, name);
                        const std::string where =
                            std::string(l.language) + " " + o.name + " " + std::to_string(opening) + " " + name;
                        if (first.count(name) == 0) {
                            first[name] = image;
                            const QString file =
                                QString("%1/zolm-ec3-load-sketch-%2.png").arg(ZOLM_TEST_BUILD_DIR, name);
                            EXPECT_TRUE(form.widget(name)->grab().save(file)) << name;
                        } else {
                            EXPECT_EQ(image, first[name]) << where;
                        }
                    }
                    Click_through_window(control(form, Load_dialog_of(o.load_case).ok_button));
                });
    }
    ASSERT_EQ(first.size(), 3u);
    // A pass for each language button and for each OK.
    EXPECT_EQ(recalculation_pass_count, passes + 2 + 12);

    // What the sketches show where: the blue beam line along the middle, the grey block over it, the black
    // arrowheads with their tips on it, the red dimension lines below it.
    const QColor blue(0, 0, 250), red(250, 0, 0), grey(128, 128, 128), black(0, 0, 0);
    const QImage& trapezoid = first["Pictrapes"];
    EXPECT_TRUE(colour_near(trapezoid, px(trapezoid, 15), py(trapezoid, 50), blue));
    EXPECT_TRUE(colour_near(trapezoid, px(trapezoid, 47), py(trapezoid, 70), grey, 0));
    EXPECT_TRUE(colour_near(trapezoid, px(trapezoid, 40), py(trapezoid, 20), red));
    EXPECT_FALSE(colour_near(trapezoid, px(trapezoid, 47), py(trapezoid, 98), grey, 0));  // above q2's 95
    const QImage& point = first["Picpunkt"];
    EXPECT_TRUE(colour_near(point, px(point, 40), py(point, 50) - 4, black, 0));   // in the arrowhead
    EXPECT_TRUE(colour_near(point, px(point, 40), py(point, 50) - 20, black, 0));  // on the shaft
    EXPECT_TRUE(colour_near(point, px(point, 20), py(point, 30), red));
    const QImage& moment = first["Picmom"];
    EXPECT_TRUE(colour_near(moment, px(moment, 50), py(moment, 50) - 2, black, 0));  // in the arrowhead
    EXPECT_TRUE(colour_near(moment, px(moment, 70), py(moment, 50), blue));
    EXPECT_TRUE(colour_near(moment, px(moment, 20), py(moment, 25), red));
}
