// The focus frame.
#include "platform/qt/qt_focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace {
// Wide enough to be seen at a glance beside the one-pixel lines of the frames and bevels around it.
constexpr int frame_width = 2;
}

void Paint_focus_frame(QPainter& painter, const QWidget& control, const QRect& around)
{
    if (!control.hasFocus())
        return;
    const QRect r = around.intersected(control.rect());
    if (r.width() < 2 * frame_width || r.height() < 2 * frame_width)
        return;
    const QColor color = control.palette().color(QPalette::Active, QPalette::Highlight);
    // Four bands rather than a wide pen: a pen's width straddles its line and would reach outside `around`.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), frame_width), color);
    painter.fillRect(QRect(r.left(), r.bottom() - frame_width + 1, r.width(), frame_width), color);
    painter.fillRect(QRect(r.left(), r.top(), frame_width, r.height()), color);
    painter.fillRect(QRect(r.right() - frame_width + 1, r.top(), frame_width, r.height()), color);
}
