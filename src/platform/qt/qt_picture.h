// A picture box on screen: a persistent pixmap (what is drawn stays when the widget is covered or resized)
// with a user scale, a current position, and the drawing calls of Picture. Without a user scale the
// coordinates are twips, as a freshly placed picture box has them.
#pragma once
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include "platform/picture.h"

class Qt_picture : public QWidget, public Picture {
    Q_OBJECT
public:
    explicit Qt_picture(QWidget* parent = nullptr);

    void set_scale(float left, float top, float width, float height) override;
    float scale_left() const override;
    float scale_top() const override;
    float scale_width() const override;
    float scale_height() const override;

    void clear() override;
    void line(double x1, double y1, double x2, double y2, Bgr_color color) override;
    void box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled) override;
    void circle(double x, double y, double radius, Bgr_color color) override;
    void polygon(const std::vector<std::pair<double, double>>& points, Bgr_color color, bool filled) override;
    void text(double x, double y, const std::string& text) override;
    void set_font(const std::string& name, double size, bool bold) override;
    void set_draw_width(int pixels) override;
    double text_width(const std::string& text) const override;
    double text_height(const std::string& text) const override;

    // Where the next text goes: after a text, the start of the next line.
    double current_x() const { return current_x_; }
    double current_y() const { return current_y_; }
    void set_background(Bgr_color color);

    bool has_user_scale() const { return user_scale_; }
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

private:
    // The pixmap at the widget's size, for drawing.
    QPixmap& canvas() const;
    void grow_to(const QSize& size) const;
    QPointF to_pixels(double x, double y) const;
    double width_twips() const;
    double height_twips() const;

    mutable QPixmap pixmap_;  // follows the widget size as soon as it is drawn on or read
    QColor background_;
    QFont font_;
    int draw_width_ = 1;
    bool user_scale_ = false;
    float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    double current_x_ = 0, current_y_ = 0;
};

// The twips size a control was given (exactly, before rounding to pixels), else its pixel size in twips.
double Widget_twips_width(const QWidget& widget);
double Widget_twips_height(const QWidget& widget);
