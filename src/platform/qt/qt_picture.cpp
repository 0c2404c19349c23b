// The persistent picture box.
#include "platform/qt/qt_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResizeEvent>
#include <cmath>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_fonts.h"
#include "platform/twips.h"

double Widget_twips_width(const QWidget& widget)
{
    const QVariant kept = widget.property("zolm_twips_width");
    return kept.isValid() ? kept.toDouble() : Pixels_to_twips(widget.width(), Screen_twips_per_pixel_x());
}

double Widget_twips_height(const QWidget& widget)
{
    const QVariant kept = widget.property("zolm_twips_height");
    return kept.isValid() ? kept.toDouble() : Pixels_to_twips(widget.height(), Screen_twips_per_pixel_x());
}

Qt_picture::Qt_picture(QWidget* parent) : QWidget(parent), font_(Font_named("MS Sans Serif", 8.25, false))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's face colour until the owner sets another.
    background_ = palette().color(QPalette::Window);
    pixmap_ = QPixmap(std::max(1, width()), std::max(1, height()));
    pixmap_.fill(background_);
}

double Qt_picture::width_twips() const
{
    return Widget_twips_width(*this);
}

double Qt_picture::height_twips() const
{
    return Widget_twips_height(*this);
}

void Qt_picture::set_scale(float left, float top, float width, float height)
{
    user_scale_ = true;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    current_x_ = left;
    current_y_ = top;
}

float Qt_picture::scale_left() const
{
    return user_scale_ ? left_ : 0.0f;
}

float Qt_picture::scale_top() const
{
    return user_scale_ ? top_ : 0.0f;
}

float Qt_picture::scale_width() const
{
    return user_scale_ ? width_ : static_cast<float>(width_twips());
}

float Qt_picture::scale_height() const
{
    return user_scale_ ? height_ : static_cast<float>(height_twips());
}

QPointF Qt_picture::to_pixels(double x, double y) const
{
    const double sw = scale_width(), sh = scale_height();
    return {sw != 0 ? (x - scale_left()) / sw * width() : 0.0, sh != 0 ? (y - scale_top()) / sh * height() : 0.0};
}

double Qt_picture::user_to_twips_x(double x) const
{
    return (x - scale_left()) / scale_width() * width_twips();
}

double Qt_picture::user_to_twips_y(double y) const
{
    return (y - scale_top()) / scale_height() * height_twips();
}

double Qt_picture::twips_to_user_x(double twips) const
{
    return scale_left() + twips / width_twips() * scale_width();
}

double Qt_picture::twips_to_user_y(double twips) const
{
    return scale_top() + twips / height_twips() * scale_height();
}

double Qt_picture::user_to_twips_width(double w) const
{
    return std::fabs(w / scale_width() * width_twips());
}

double Qt_picture::user_to_twips_height(double h) const
{
    return std::fabs(h / scale_height() * height_twips());
}

double Qt_picture::twips_to_user_width(double twips) const
{
    return std::fabs(twips / width_twips() * scale_width());
}

double Qt_picture::twips_to_user_height(double twips) const
{
    return std::fabs(twips / height_twips() * scale_height());
}

void Qt_picture::set_background(Bgr_color color)
{
    background_ = To_qcolor(color);
    clear();
}

void Qt_picture::clear()
{
    canvas().fill(background_);
    current_x_ = scale_left();
    current_y_ = scale_top();
    update();
}

void Qt_picture::line(double x1, double y1, double x2, double y2, Bgr_color color)
{
    QPainter p(&canvas());
    p.setPen(QPen(To_qcolor(color), draw_width_));
    p.drawLine(to_pixels(x1, y1), to_pixels(x2, y2));
    current_x_ = x2;
    current_y_ = y2;
    update();
}

void Qt_picture::box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled)
{
    QPainter p(&canvas());
    p.setPen(QPen(To_qcolor(color), draw_width_));
    if (filled)
        p.setBrush(To_qcolor(color));
    p.drawRect(QRectF(to_pixels(x1, y1), to_pixels(x2, y2)).normalized());
    current_x_ = x2;
    current_y_ = y2;
    update();
}

void Qt_picture::circle(double x, double y, double radius, Bgr_color color)
{
    // The radius is measured along x, as the windows' circle has it.
    const double r = std::fabs(radius / scale_width() * width());
    QPainter p(&canvas());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(To_qcolor(color), draw_width_));
    p.drawEllipse(to_pixels(x, y), r, r);
    current_x_ = x;
    current_y_ = y;
    update();
}

void Qt_picture::polygon(const std::vector<std::pair<double, double>>& points, Bgr_color color, bool filled)
{
    QPolygonF shape;
    for (const auto& [x, y] : points)
        shape << to_pixels(x, y);
    QPainter p(&canvas());
    p.setPen(QPen(To_qcolor(color), draw_width_));
    if (filled)
        p.setBrush(To_qcolor(color));
    p.drawPolygon(shape);
    update();
}

void Qt_picture::text(double x, double y, const std::string& text)
{
    const QString s = QString::fromStdString(text);
    QPainter p(&canvas());
    p.setFont(font_);
    p.setPen(Qt::black);
    const QPointF at = to_pixels(x, y);
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font_).ascent()), s);
    // Each text ends its line.
    current_x_ = scale_left();
    current_y_ = y + (scale_height() < 0 ? -1 : 1) * text_height(text);
    update();
}

void Qt_picture::set_font(const std::string& name, double size, bool bold)
{
    font_ = Font_named(name, size, bold);
}

void Qt_picture::set_draw_width(int pixels)
{
    draw_width_ = std::max(1, pixels);
}

double Qt_picture::text_width(const std::string& text) const
{
    const double px = QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text));
    return width() > 0 ? std::fabs(px / width() * scale_width()) : 0.0;
}

double Qt_picture::text_height(const std::string&) const
{
    const double px = QFontMetricsF(font_).height();
    return height() > 0 ? std::fabs(px / height() * scale_height()) : 0.0;
}

void Qt_picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

void Qt_picture::resizeEvent(QResizeEvent* event)
{
    grow_to(event->size());
    QWidget::resizeEvent(event);
}

QPixmap& Qt_picture::canvas() const
{
    // A picture box placed while its window is hidden gets its resize event only when it is shown; what is
    // drawn before that must land on a pixmap of the placed size.
    if (pixmap_.size() != size().expandedTo(QSize(1, 1)))
        grow_to(size());
    return pixmap_;
}

void Qt_picture::grow_to(const QSize& size) const
{
    // Keep what was drawn: the new area is filled with the background, the old drawing stays where it was.
    QPixmap grown(std::max(1, size.width()), std::max(1, size.height()));
    grown.fill(background_);
    QPainter p(&grown);
    p.drawPixmap(0, 0, pixmap_);
    p.end();
    pixmap_ = grown;
}
