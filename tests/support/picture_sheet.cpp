// Rendering, measuring and laying out registered pictures for the tests.
#include "support/picture_sheet.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <map>

#include "platform/qt/qt_registered_pictures.h"

QImage Rendered_picture(const std::string& name, QSize size, qreal ratio)
{
    return Render_registered_picture(name, size, ratio).toImage();
}

// The ground is taken to be whichever colour most pixels share; only its count matters. Example: a
// 10 x 10 image of 90 transparent pixels and 10 red ones gives (100 - 90) / 100 = 0.1, an image of
// one colour gives 0, and an empty image gives 0 through the check below.
double Drawn_share(const QImage& image)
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

double Share_unlike_white(const QImage& image)
{
    QImage laid(image.size(), QImage::Format_RGB32);
    laid.fill(Qt::white);
    QPainter painter(&laid);
    QImage unscaled = image;
    // With its pixel ratio at 1 the painter draws the image one pixel per pixel; a ratio-2 image
    // would otherwise cover only a quarter of the white ground.
    unscaled.setDevicePixelRatio(1);
    painter.drawImage(0, 0, unscaled);
    painter.end();
    // Transparent pixels have become white by now, so only drawn pixels are counted.
    int unlike = 0;
    for (int y = 0; y < laid.height(); ++y)
        for (int x = 0; x < laid.width(); ++x)
            if (laid.pixel(x, y) != QColor(Qt::white).rgb())
                ++unlike;
    const double all = static_cast<double>(laid.width()) * laid.height();
    return all > 0 ? unlike / all : 0.0;
}

double Button_picture_share(QAbstractButton& button)
{
    // The button is grabbed with its icon, then without it, and the icon is put back, so the
    // button is left as it was; the pixels that differ between the two grabs are the picture's.
    const QImage with = button.grab().toImage();
    const QIcon icon = button.icon();
    button.setIcon(QIcon());
    const QImage without = button.grab().toImage();
    button.setIcon(icon);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ++changed;
    return static_cast<double>(changed) / (static_cast<double>(with.width()) * with.height());
}

bool Write_contact_sheet(const std::vector<Sheet_picture>& pictures, const QString& path)
{
    // Sheet width, the space between and around cells, and the height of the name line above each
    // cell, all in pixels.
    constexpr int sheet_width = 1500, gap = 12, caption = 16;
    struct Cell {
        std::string name;
        QImage one, two;
    };
    std::vector<Cell> cells;
    for (const Sheet_picture& picture : pictures) {
        Cell cell{picture.name, Rendered_picture(picture.name, picture.size, 1),
                  Rendered_picture(picture.name, picture.size, 2)};
        // At ratio 1 each render is laid out and drawn at its full pixel size, so the ratio-2
        // render keeps all its pixels on the sheet.
        cell.one.setDevicePixelRatio(1);
        cell.two.setDevicePixelRatio(1);
        cells.push_back(cell);
    }
    std::vector<QPoint> places;
    int x = gap, y = gap, row_height = 0;
    for (const Cell& cell : cells) {
        const int w = cell.one.width() + gap + cell.two.width();
        const int h = caption + cell.two.height();
        // A cell that would reach into the right margin starts a new row below the tallest cell of
        // the current one. Example: after a cell of w = 40 + 12 + 80 = 132 at x = 12, the next
        // cell starts at 12 + 132 + 24 = 168.
        if (x + w + gap > sheet_width) {
            x = gap;
            y += row_height + gap;
            row_height = 0;
        }
        places.emplace_back(x, y);
        x += w + 2 * gap;
        row_height = std::max(row_height, h);
    }
    // The height ends one gap below the last row; with no pictures the sheet is 1500 x 24.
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
    return sheet.save(path);
}
