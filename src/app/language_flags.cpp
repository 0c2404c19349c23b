// Flags drawn to their official proportions, simplified where an icon's size cannot show the detail (the
// red diagonals of the Union Flag are centred, not counterchanged).
#include "app/language_flags.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "platform/qt/qt_window.h"

namespace {
// Official colours of the two flags.
const QColor union_blue(1, 33, 105);
const QColor union_red(200, 16, 46);
const QColor norway_red(186, 12, 47);
const QColor norway_blue(0, 32, 91);

// The Union Flag on a 60 x 30 grid: white diagonals 6 wide, red ones 2; the white cross 10 wide, the red
// one 6.
void draw_union_flag(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 60, 30), union_blue);
    p.setClipRect(QRectF(0, 0, 60, 30));
    auto diagonals = [&p](const QColor& colour, double width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(60, 30));
        p.drawLine(QPointF(0, 30), QPointF(60, 0));
    };
    diagonals(Qt::white, 6);
    diagonals(union_red, 2);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), union_red);
    p.fillRect(QRectF(0, 12, 60, 6), union_red);
}

// The flag of Norway on a 22 x 16 grid: red fields 6 and 12 wide beside a white cross 4 wide with a blue
// cross 2 wide inside it; the fields are 6 high above and below.
void draw_norwegian_flag(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 22, 16), norway_red);
    p.fillRect(QRectF(6, 0, 4, 16), Qt::white);
    p.fillRect(QRectF(0, 6, 22, 4), Qt::white);
    p.fillRect(QRectF(7, 0, 2, 16), norway_blue);
    p.fillRect(QRectF(0, 7, 22, 2), norway_blue);
}

// The flag's grid of `grid_width` x `grid_height` scaled to the largest size that fits `room` in its
// proportions.
template <class Draw>
QPixmap flag(QSize room, double grid_width, double grid_height, Draw draw)
{
    const double scale = std::min(room.width() / grid_width, room.height() / grid_height);
    QPixmap pixmap(std::max(1, static_cast<int>(grid_width * scale)), std::max(1, static_cast<int>(grid_height * scale)));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixmap.width() / grid_width, pixmap.height() / grid_height);
    draw(p);
    p.end();
    return pixmap;
}

void put_flag(QAbstractButton* button, const QPixmap& pixmap)
{
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}
}

void Show_language_flags(Qt_window& main_window)
{
    auto* english = main_window.findChild<QAbstractButton*>("Cmd_eng");
    auto* norwegian = main_window.findChild<QAbstractButton*>("Cmd_nor");
    if (!english || !norwegian)
        return;
    // Clear of the button's raised edge.
    auto room = [](const QAbstractButton* button) { return button->size() - QSize(8, 8); };
    put_flag(english, flag(room(english), 60, 30, draw_union_flag));
    put_flag(norwegian, flag(room(norwegian), 22, 16, draw_norwegian_flag));
}
