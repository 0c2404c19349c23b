// The persistent picture box.
#include "platform/qt/qt_picture.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_registered_pictures.h"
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

Qt_picture::Qt_picture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's face colour until the owner sets another.
    background_ = palette().color(QPalette::Window);
    pixmap_ = QPixmap(std::max(1, QWidget::width()), std::max(1, QWidget::height()));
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

double Qt_picture::twips_per_pixel() const
{
    return Screen_twips_per_pixel_x();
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

void Qt_picture::set_picture(const QPixmap& picture)
{
    picture_ = picture;
    clear();
}

void Qt_picture::clear_surface()
{
    QPixmap& c = canvas();
    c.fill(background_);
    if (!picture_.isNull()) {
        QPainter p(&c);
        p.drawPixmap(0, 0, picture_);
    }
    update();
}

void Qt_picture::paint(const std::function<void(QPainter&)>& draw)
{
    QPainter p(&canvas());
    draw(p);
    p.end();
    update();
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
    // A registered picture follows the box's size, whatever size it had: a box made at 0 x 0 holds no
    // picture yet, and is drawn when it first gets a size (its pending resize arrives when it is shown).
    const std::string shown = Registered_picture_shown(*this);
    if (!shown.empty() && (picture_.isNull() || picture_.deviceIndependentSize().toSize() != event->size()))
        Show_registered_picture(*this, shown);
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
