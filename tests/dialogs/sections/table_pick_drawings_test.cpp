// The table-pick dialogs' drawings rendered on screen (offscreen) at their design size: a white card in a
// black border, the section filled, upright tubes taller than wide and turned ones wider than tall. All of
// them side by side go to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "dialogs/sections/section_box.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "platform/picture_registry.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_registered_pictures.h"
#include "platform/twips.h"

namespace {
enum class Shape { tall, wide, square };
struct Drawing_case {
    const char* name;
    Shape shape;
};

const std::vector<Drawing_case> drawings = {
    {"pic01", Shape::square}, {"pic02", Shape::square}, {"pic03", Shape::square}, {"pic04", Shape::tall},
    {"pic05", Shape::tall},   {"pic06", Shape::square}, {"pic07", Shape::tall},   {"pic07_90", Shape::wide},
    {"pic08", Shape::square}, {"pic09", Shape::tall},   {"pic09_90", Shape::wide},
};

QImage rendered(const std::string& name, QSize size)
{
    return Render_registered_picture(name, size, 1).toImage().convertToFormat(QImage::Format_RGB32);
}
}

TEST(TablePickDrawings, ShowTheSectionFilledOnAWhiteCardInABlackBorder)
{
    Set_up_qt_appearance();
    Register_table_pick_drawings();
    const QSize size(Twips_to_pixels(section_drawing_width, standard_twips_per_pixel),
                     Twips_to_pixels(section_drawing_height, standard_twips_per_pixel));
    ASSERT_EQ(size, QSize(227, 228));

    QImage sheet(size.width() * 6, size.height() * 2, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    for (size_t i = 0; i < drawings.size(); ++i) {
        const Drawing_case& c = drawings[i];
        const Registered_picture* registered = Find_registered_picture(c.name);
        ASSERT_NE(registered, nullptr) << c.name;
        EXPECT_EQ(registered->width_twips, section_drawing_width) << c.name;
        EXPECT_EQ(registered->height_twips, section_drawing_height) << c.name;

        const QImage image = rendered(c.name, size);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << c.name;
        EXPECT_EQ(image.pixelColor(size.width() - 1, size.height() / 2), QColor(Qt::black)) << c.name;
        EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white)) << c.name;
        const Section_box box = Section_box_of(image);
        ASSERT_FALSE(box.empty()) << c.name << " shows no section";
        // Inside the card with room for the dimensions and the axes.
        EXPECT_GT(box.left, 10) << c.name;
        EXPECT_GT(box.top, 10) << c.name;
        EXPECT_LT(box.right, size.width() - 20) << c.name;
        EXPECT_LT(box.bottom, size.height() - 20) << c.name;
        switch (c.shape) {
        case Shape::tall: EXPECT_GT(box.height(), box.width() * 5 / 4) << c.name; break;
        case Shape::wide: EXPECT_GT(box.width(), box.height() * 5 / 4) << c.name; break;
        case Shape::square: EXPECT_NEAR(box.width(), box.height(), box.height() / 8) << c.name; break;
        }
        painter.drawImage(static_cast<int>(i % 6) * size.width(), static_cast<int>(i / 6) * size.height(), image);
    }
    // The turn button's symbol, drawn on a transparent ground for the button's face, in the last place.
    const QImage turn = Render_registered_picture("cbuttbucklingy", QSize(120, 120), 1).toImage();
    const QRect place(5 * size.width() + 50, size.height() + 50, 120, 120);
    painter.fillRect(place, Qt::white);
    painter.drawImage(place.topLeft(), turn);
    EXPECT_FALSE(Section_box_of(turn.convertToFormat(QImage::Format_RGB32)).empty());
    painter.end();
    EXPECT_TRUE(sheet.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-table-pick-drawings.png"));
}
