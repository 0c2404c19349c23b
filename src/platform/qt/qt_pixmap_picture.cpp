// The pixmap surface.
#include "platform/qt/qt_pixmap_picture.h"

#include <QPainter>

#include "platform/twips.h"

// size_ is declared before pixmap_, so it is set first and already clamped to no negative side; a
// 100 x 50 size at ratio 2 gives a 200 x 100 device-pixel pixmap.
Qt_pixmap_picture::Qt_pixmap_picture(QSize size, qreal device_pixel_ratio)
    : size_(size.expandedTo(QSize(0, 0))), pixmap_(size_ * device_pixel_ratio)
{
    pixmap_.setDevicePixelRatio(device_pixel_ratio);
    // A new QPixmap's contents are undefined, so it is filled before anything draws on it.
    pixmap_.fill(Qt::transparent);
}

double Qt_pixmap_picture::twips_per_pixel() const
{
    // Logical pixels, as the screen's.
    return Screen_twips_per_pixel_x();
}

void Qt_pixmap_picture::clear_surface()
{
    pixmap_.fill(Qt::transparent);
}

void Qt_pixmap_picture::paint(const std::function<void(QPainter&)>& draw)
{
    // The painter ends when p leaves scope, so each call is one complete painting pass.
    QPainter p(&pixmap_);
    draw(p);
}
