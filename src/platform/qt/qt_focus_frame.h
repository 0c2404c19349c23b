// The focus frame of the command buttons, check boxes and option buttons: two pixels wide, in the
// platform's highlight colour, around a button's caption or a check box's or option button's caption, so
// that the control the keys act on is plain to see (the style's own mark is a thin line, or none at all
// where the caption is drawn apart from the style). Text fields show their focus by their green.
#pragma once
#include <QRect>

class QPainter;
class QWidget;

// Paints the frame just inside `around` when `control` has the focus; nothing otherwise.
void Paint_focus_frame(QPainter& painter, const QWidget& control, const QRect& around);
