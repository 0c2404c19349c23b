// Whether a picture box shows a drawing: its grabbed image holds more colours than its background alone.
#pragma once
#include <QImage>
#include <QList>
#include <QWidget>

// The distinct colours of every second pixel of every second row of the widget as it is shown.
inline int Distinct_colours_shown(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (!seen.contains(image.pixel(x, y)))
                seen.push_back(image.pixel(x, y));
    return static_cast<int>(seen.size());
}
