// The wrapping check box and option button.
#include "platform/qt/qt_wrapping_check.h"

#include <QStylePainter>

#include "platform/qt/qt_focus_frame.h"

namespace {
constexpr int wrap_flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

bool is_check(const QAbstractButton& button)
{
    return qobject_cast<const QCheckBox*>(&button) != nullptr;
}

// The space left of the caption: indicator and the gap after it.
int indicator_space(const QAbstractButton& button)
{
    const bool check = is_check(button);
    const QStyle* style = button.style();
    const int indicator =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button);
    const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                           nullptr, &button);
    return indicator + spacing;
}
}

void Paint_wrapped_caption(QAbstractButton& button, QStyleOptionButton& option)
{
    const bool check = is_check(button);
    QStylePainter painter(&button);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(check ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);
    QRect area = button.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                &option, &button);
    area.setRight(button.rect().right());
    area.setTop(0);
    area.setBottom(button.rect().bottom());
    painter.setPen(button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                          QPalette::WindowText));
    QRect drawn;
    painter.drawText(area, wrap_flags, caption, &drawn);
    // Around the caption, a little clear of its letters; around the whole control when it has none.
    constexpr int margin = 2;
    Paint_focus_frame(painter, button,
                      caption.isEmpty() ? button.rect() : drawn.adjusted(-margin, -margin, margin, margin));
}

bool Wrapped_text_fits(const QFontMetrics& metrics, const QString& text, int width, int height)
{
    if (width <= 0)
        return false;
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), wrap_flags, text);
    // A line may lose a pixel of its leading at the edges: the glyphs are still whole.
    constexpr int leading_tolerance = 2;
    return needed.width() <= width && needed.height() <= height + leading_tolerance;
}

bool Wrapped_caption_fits(const QAbstractButton& button, int width, int height)
{
    return Wrapped_text_fits(button.fontMetrics(), button.text(), width - indicator_space(button), height);
}
