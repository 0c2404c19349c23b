// The wrapping check box and option button.
#include "platform/qt_wrapping_check.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Painting and measuring share these flags, so Wrapped_text_fits measures the same wrapping that
// paint_wrapped draws.
constexpr int wrap_flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The indicator by the style, then the caption wrapped in the space the style gives the caption.
void paint_wrapped(QAbstractButton& button, QStyleOptionButton& option, QStyle::ControlElement element,
                   QStyle::SubElement contents)
{
    QStylePainter painter(&button);
    const QString caption = option.text;
    // The style would otherwise draw the caption on one line; with the text cleared it draws only
    // the indicator, and the caption is drawn below on the painter.
    option.text.clear();
    painter.drawControl(element, option);
    // The caption area starts where the style puts the caption and runs to the control's right
    // edge over its full height, so AlignVCenter centres the wrapped lines in the whole control.
    QRect area = button.style()->subElementRect(contents, &option, &button);
    area.setRight(button.rect().right());
    area.setTop(0);
    area.setBottom(button.rect().bottom());
    painter.setPen(button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                          QPalette::WindowText));
    // `option` is the caller's copy, and its text stays cleared after this returns.
    painter.drawText(area, wrap_flags, caption);
}

// The space left of the caption: indicator and the gap after it.
int indicator_space(const QAbstractButton& button)
{
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const QStyle* style = button.style();
    const int indicator =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button);
    const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                           nullptr, &button);
    return indicator + spacing;
}
}

Qt_wrapping_check::Qt_wrapping_check(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void Qt_wrapping_check::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_wrapped(*this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

bool Qt_wrapping_check::hitButton(const QPoint& pos) const
{
    // Clicks on wrapped lines outside the style's own label rectangle still toggle the control.
    return rect().contains(pos);
}

Qt_wrapping_option::Qt_wrapping_option(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

void Qt_wrapping_option::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_wrapped(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

bool Qt_wrapping_option::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

bool Wrapped_text_fits(const QFontMetrics& metrics, const QString& text, int width, int height)
{
    if (width <= 0)
        return false;
    // A height this large leaves the width as the only limit on wrapping, so `needed` is the
    // text's full wrapped height.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), wrap_flags, text);
    // A line may lose a pixel of its leading at the edges: the glyphs are still whole.
    constexpr int leading_tolerance = 2;
    // With the tolerance, text needing 34 pixels still fits a height of 32.
    return needed.width() <= width && needed.height() <= height + leading_tolerance;
}

bool Wrapped_caption_fits(const QAbstractButton& button, int width, int height)
{
    // With an indicator of 13 and a spacing of 4, a control 120 wide leaves 103 pixels for the
    // caption.
    return Wrapped_text_fits(button.fontMetrics(), button.text(), width - indicator_space(button), height);
}
