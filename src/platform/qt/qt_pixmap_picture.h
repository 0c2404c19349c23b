// A drawing surface of its own on a pixmap, at a size in logical pixels and a screen's device pixel ratio:
// what a registered picture is rendered on for a control. It starts transparent.
#pragma once
#include <QPixmap>

#include "platform/qt/qt_painted_picture.h"

class Qt_pixmap_picture : public Qt_painted_picture {
public:
    Qt_pixmap_picture(QSize size, qreal device_pixel_ratio);

    const QPixmap& pixmap() const { return pixmap_; }

protected:
    double surface_width() const override { return size_.width(); }
    double surface_height() const override { return size_.height(); }
    double twips_per_pixel() const override;
    void clear_surface() override;
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& font_device() const override { return pixmap_; }

private:
    QSize size_;
    QPixmap pixmap_;
};
