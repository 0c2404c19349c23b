// The wrapping command button.
#include "platform/qt/qt_command_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/qt_focus_frame.h"
#include "platform/qt/qt_registered_pictures.h"

Qt_command_button::Qt_command_button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void Qt_command_button::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is taken out before the style draws the button, so the style paints only the
    // bevel and the caption is drawn below with word wrap instead of on one clipped line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
    // Inside the bevel, around the caption or the picture.
    constexpr int bevel = 3;
    Paint_focus_frame(painter, *this, rect().adjusted(bevel, bevel, -bevel, -bevel));
}

void Qt_command_button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out, so the keypad's Enter counts as plain Enter; Enter with
    // Shift, Ctrl or Alt goes to QPushButton's own handling.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key presses the button once.
        if (!event->isAutoRepeat())
            click();
        // Accepted even when auto-repeated, so a held Enter does not reach the window.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Qt_command_button::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // An empty name means no registered picture is shown, so there is nothing to redraw at the new
    // size.
    const std::string shown = Registered_picture_shown(*this);
    if (!shown.empty())
        Show_registered_picture(*this, shown);
}
