// The label that shortens a text too wide for it.
#include "platform/qt/qt_elided_label.h"

#include <QPainter>
#include <QStyle>

Qt_elided_label::Qt_elided_label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QString Qt_elided_label::shown_text() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void Qt_elided_label::paintEvent(QPaintEvent*)
{
    const QString shown = shown_text();
    // The full text where the label cannot show it, for the pointer to find.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
