// Where a frame shows its caption, for the tests that check a caption fits its frame.
#pragma once
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>

// The caption's rectangle in the frame's coordinates, as the frame's style draws it.
inline QRect Frame_caption_rect(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
}

// Where a frame's or a label's caption is drawn, as it shows on screen: a frame's caption rectangle, or the
// strip along the top of any other control.
inline QImage Caption_strip(QWidget& control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return control.grab(Frame_caption_rect(*frame)).toImage();
    return control.grab(QRect(0, 0, control.width(), control.fontMetrics().height() + 4)).toImage();
}

// Whether any pixel of the caption's strip is of a strong blue.
inline bool Caption_shows_blue(QWidget& control)
{
    const QImage strip = Caption_strip(control);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QColor c = strip.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                return true;
        }
    return false;
}

// The darkest pixel of the caption's strip: the colour of the text itself, where its strokes are solid
// (the edges of smoothed text are lighter). The frame's border is lighter than any text colour.
inline QColor Darkest_caption_pixel(QWidget& control)
{
    const QImage strip = Caption_strip(control);
    QColor darkest = Qt::white;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QColor c = strip.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    return darkest;
}
