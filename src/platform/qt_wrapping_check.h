// Check boxes and option buttons whose caption wraps onto further lines when the control is too narrow for
// it on one line but tall enough for more ("Section Class 1-2:  Elastic design" in a narrow frame), as
// the windows have always shown them. The caption is drawn in the control's own area beside the indicator.
#pragma once
#include <QCheckBox>
#include <QRadioButton>

class Qt_wrapping_check : public QCheckBox {
    Q_OBJECT
public:
    Qt_wrapping_check(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

class Qt_wrapping_option : public QRadioButton {
    Q_OBJECT
public:
    Qt_wrapping_option(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// Whether `text` wrapped at word boundaries fits an area of `width` x `height` pixels.
bool Wrapped_text_fits(const QFontMetrics& metrics, const QString& text, int width, int height);
// Whether the caption of `button` (a check box or an option button) fits its area at a width and height in
// pixels (the indicator included) when wrapped at word boundaries.
bool Wrapped_caption_fits(const QAbstractButton& button, int width, int height);
