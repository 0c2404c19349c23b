// BGR colour numbers on widgets. The number written is kept on the widget, so it reads back exactly.
#include "platform/qt/qt_colors.h"

#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QWidget>

namespace {
constexpr const char* fore_property = "zolm_fore_color";
constexpr const char* back_property = "zolm_back_color";

// The palette role that is the widget's background: the text area of an input widget, else the window.
QPalette::ColorRole back_role(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QListWidget*>(&widget) ||
        qobject_cast<const QComboBox*>(&widget))
        return QPalette::Base;
    return QPalette::Window;
}
}

QColor To_qcolor(Bgr_color color)
{
    // The system colours are the desktop's own: the palette's base (a window's background) and text.
    if (color == color_system_window)
        return QGuiApplication::palette().color(QPalette::Base);
    if (color == color_system_window_text)
        return QGuiApplication::palette().color(QPalette::Text);
    return QColor(bgr_red(color), bgr_green(color), bgr_blue(color));
}

Bgr_color To_bgr(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void Apply_fore_color(QWidget& widget, Bgr_color color)
{
    QPalette palette = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, To_qcolor(color));
    widget.setPalette(palette);
    widget.setProperty(fore_property, color);
}

void Apply_back_color(QWidget& widget, Bgr_color color)
{
    QPalette palette = widget.palette();
    palette.setColor(back_role(widget), To_qcolor(color));
    if (back_role(widget) == QPalette::Window) {
        palette.setColor(QPalette::Button, To_qcolor(color));
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
    widget.setProperty(back_property, color);
}

Bgr_color Fore_color_of(const QWidget& widget)
{
    const QVariant kept = widget.property(fore_property);
    return kept.isValid() ? kept.toInt() : To_bgr(widget.palette().color(QPalette::WindowText));
}

Bgr_color Back_color_of(const QWidget& widget)
{
    const QVariant kept = widget.property(back_property);
    return kept.isValid() ? kept.toInt() : To_bgr(widget.palette().color(back_role(widget)));
}
