// Registered pictures on screen: rendered for a control at its size and its screen's device pixel ratio, and
// shown in a picture box (under its drawing) or on a graphical button.
#pragma once
#include <QPixmap>
#include <QSize>
#include <string>

class QWidget;

// The named picture filling `size` logical pixels, on a transparent ground, with size * ratio device pixels.
// A null pixmap for a name that nothing registered or an empty size.
QPixmap Render_registered_picture(const std::string& name, QSize size, qreal device_pixel_ratio);
// Shows the named picture on a picture box or button, and keeps the name on the control; a name that nothing
// registered shows no picture. A button shows it inside its frame.
void Show_registered_picture(QWidget& control, const std::string& name);
// The name last shown on the control, or "".
std::string Registered_picture_shown(const QWidget& control);
