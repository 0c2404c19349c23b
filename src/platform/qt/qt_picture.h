// A picture box on screen: a persistent pixmap (what is drawn stays when the widget is covered, resized or
// hidden) drawn through Picture, with an optional picture under the drawing (a registered icon). Without a
// scale of its own the coordinates are twips, as a freshly placed picture box has them.
#pragma once
#include <QPixmap>
#include <QWidget>

#include "platform/qt/qt_painted_picture.h"

class Qt_picture : public QWidget, public Qt_painted_picture {
    Q_OBJECT
public:
    explicit Qt_picture(QWidget* parent = nullptr);

    // The picture's font, not the widget's.
    using Picture::font;

    // The colour clear() fills with; clears the box.
    void set_background(Bgr_color color);
    // A picture shown under the drawing, which clear() leaves; a null pixmap for none. Clears the box.
    void set_picture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    bool has_user_scale() const { return scale_mode() == Scale_mode::user; }
    // Control positions inside the picture: user units to twips from the picture's top-left, and back.
    double user_to_twips_x(double x) const;
    double user_to_twips_y(double y) const;
    double twips_to_user_x(double twips) const;
    double twips_to_user_y(double twips) const;
    double user_to_twips_width(double w) const;
    double user_to_twips_height(double h) const;
    double twips_to_user_width(double twips) const;
    double twips_to_user_height(double twips) const;

    const QPixmap& pixmap() const { return canvas(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    double surface_width() const override { return QWidget::width(); }
    double surface_height() const override { return QWidget::height(); }
    double twips_per_pixel() const override;
    void clear_surface() override;
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& font_device() const override { return canvas(); }

private:
    // The pixmap at the widget's size, for drawing.
    QPixmap& canvas() const;
    void grow_to(const QSize& size) const;
    double width_twips() const;
    double height_twips() const;

    mutable QPixmap pixmap_;  // follows the widget size as soon as it is drawn on or read
    QColor background_;
    QPixmap picture_;
};

// The twips size a control was given (exactly, before rounding to pixels), else its pixel size in twips.
double Widget_twips_width(const QWidget& widget);
double Widget_twips_height(const QWidget& widget);
