// The buckling group's pictures rendered offscreen as the controls show them: every name at its size on
// screens of pixel ratio 1 and 2, drawn (not blank) and unlike every other picture; and a contact sheet of
// them all in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "dialogs/buckling/buckling_picture_table.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "platform/picture_registry.h"
#include "platform/qt/qt_registered_pictures.h"
#include "platform/twips.h"

namespace {
// A drawing covers at least this part of its picture with something other than its ground.
constexpr double least_drawn_share = 0.03;

QSize logical_size(const Expected_picture& picture)
{
    return {Twips_to_pixels(picture.width, standard_twips_per_pixel),
            Twips_to_pixels(picture.height, standard_twips_per_pixel)};
}

QImage rendered(std::string_view name, QSize size, qreal ratio)
{
    return Render_registered_picture(std::string(name), size, ratio).toImage();
}

// The part of the image that differs from its commonest colour, the ground it is drawn on (transparent for
// the buttons, white for the explanatory pictures).
double drawn_share(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int ground = 0;
    for (const auto& [colour, n] : counts)
        ground = std::max(ground, n);
    const double all = static_cast<double>(image.width()) * image.height();
    return all > 0 ? (all - ground) / all : 0.0;
}

bool same_drawing_allowed(std::string_view a, std::string_view b)
{
    for (const auto& pair : same_drawing_pairs)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a))
            return true;
    // Two names that each share the sign with a third share it with each other.
    return (a == "Cmd_restraint" || a == "Cmd_pic_cvalues") && (b == "Cmd_restraint" || b == "Cmd_pic_cvalues");
}

class BucklingPicturesOnScreen : public testing::Test {
protected:
    void SetUp() override { Register_buckling_pictures(); }
};
}

TEST_F(BucklingPicturesOnScreen, EveryPictureIsDrawnAtItsSizeOnBothPixelRatios)
{
    for (const Expected_picture& picture : expected_buckling_pictures) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(picture.name) + " at ratio " + std::to_string(ratio));
            const QSize size = logical_size(picture);
            const QImage image = rendered(picture.name, size, ratio);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), size * ratio);
            EXPECT_GE(drawn_share(image), least_drawn_share);
        }
    }
}

TEST_F(BucklingPicturesOnScreen, NoTwoNamesShowTheSamePictureExceptTheSharedDrawings)
{
    // Every picture squeezed into one size, so that pictures of one size and of different sizes compare
    // alike.
    const QSize common(60, 45);
    std::vector<QImage> images;
    for (const Expected_picture& picture : expected_buckling_pictures)
        images.push_back(rendered(picture.name, common, 1));
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            const std::string_view a = expected_buckling_pictures[i].name, b = expected_buckling_pictures[j].name;
            if (!same_drawing_allowed(a, b)) {
                EXPECT_NE(images[i], images[j]) << a << " and " << b;
            }
        }
}

TEST_F(BucklingPicturesOnScreen, ContactSheetOfEveryPictureAtRatiosOneAndTwo)
{
    // Cells in rows across a sheet: the name, then the picture at ratio 1 beside itself at ratio 2, on the
    // grey of a button face.
    constexpr int sheet_width = 1500, gap = 12, caption = 16;
    struct Cell {
        std::string name;
        QImage one, two;
    };
    std::vector<Cell> cells;
    for (const Expected_picture& picture : expected_buckling_pictures) {
        const QSize size = logical_size(picture);
        Cell cell{std::string(picture.name), rendered(picture.name, size, 1), rendered(picture.name, size, 2)};
        cell.one.setDevicePixelRatio(1);
        cell.two.setDevicePixelRatio(1);
        cells.push_back(cell);
    }
    std::vector<QPoint> places;
    int x = gap, y = gap, row_height = 0;
    for (const Cell& cell : cells) {
        const int w = cell.one.width() + gap + cell.two.width();
        const int h = caption + cell.two.height();
        if (x + w + gap > sheet_width) {
            x = gap;
            y += row_height + gap;
            row_height = 0;
        }
        places.emplace_back(x, y);
        x += w + 2 * gap;
        row_height = std::max(row_height, h);
    }
    QImage sheet(sheet_width, y + row_height + gap, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont("Liberation Sans", 8));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const QPoint at = places[i];
        painter.setPen(Qt::black);
        painter.drawText(at + QPoint(0, caption - 4), QString::fromStdString(cell.name));
        const QPoint one = at + QPoint(0, caption), two = one + QPoint(cell.one.width() + gap, 0);
        painter.fillRect(QRect(one, cell.one.size()), QColor(240, 240, 240));
        painter.fillRect(QRect(two, cell.two.size()), QColor(240, 240, 240));
        painter.drawImage(one, cell.one);
        painter.drawImage(two, cell.two);
    }
    painter.end();
    ASSERT_TRUE(sheet.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-buckling-pictures.png"));
}
