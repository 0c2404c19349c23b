// Check boxes and option buttons whose caption wraps onto further lines when the control is too narrow for
// it on one line but tall enough for more ("Section Class 1-2:  Elastic design" in a narrow frame), as
// the windows have always shown them. The caption is drawn in the control's own area beside the indicator,
// and a click anywhere on the control counts.
#pragma once
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

// Draws the indicator of `option` by the style, then the caption wrapped in the rest of the control.
void Paint_wrapped_caption(QAbstractButton& button, QStyleOptionButton& option);

template <class Button>
class Qt_wrapping_caption : public Button {
public:
    Qt_wrapping_caption(const QString& caption, QWidget* parent) : Button(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        Paint_wrapped_caption(*this, option);
    }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using Qt_wrapping_check = Qt_wrapping_caption<QCheckBox>;
using Qt_wrapping_option = Qt_wrapping_caption<QRadioButton>;

// Whether `text` wrapped at word boundaries fits an area of `width` x `height` pixels.
bool Wrapped_text_fits(const QFontMetrics& metrics, const QString& text, int width, int height);
// Whether the caption of `button` (a check box or an option button) fits its area at a width and height in
// pixels (the indicator included) when wrapped at word boundaries.
bool Wrapped_caption_fits(const QAbstractButton& button, int width, int height);
