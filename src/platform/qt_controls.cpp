// Controls from a table.
#include "platform/qt_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cassert>
#include <map>

#include "platform/qt_colors.h"
#include "platform/qt_command_button.h"
#include "platform/qt_fonts.h"
#include "platform/qt_picture.h"
#include "platform/qt_window.h"
#include "platform/twips.h"

namespace {
QWidget* make(const Control_spec& spec, QWidget* parent)
{
    const QString caption = QString::fromStdString(spec.caption);
    switch (spec.kind) {
    case Control_kind::frame: return new QGroupBox(caption, parent);
    case Control_kind::picture: {
        auto* picture = new Qt_picture(parent);
        if (spec.flags & drawing)
            picture->set_background(color_white);
        return picture;
    }
    case Control_kind::label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((spec.flags & centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        if (spec.flags & bordered)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case Control_kind::text: return new QLineEdit(caption, parent);
    case Control_kind::button: return new Qt_command_button(caption, parent);
    case Control_kind::graphic_button: return new Qt_command_button(QString(), parent);
    case Control_kind::check: return new QCheckBox(caption, parent);
    case Control_kind::option: return new QRadioButton(caption, parent);
    case Control_kind::combo: return new QComboBox(parent);
    case Control_kind::list: return new QListWidget(parent);
    }
    return nullptr;
}

// Controls whose text needs a minimum height to be read.
bool has_text_height(const QWidget& widget)
{
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget);
}

// Controls whose caption is shown whole even where the design width is narrower than the text in the
// substitute font (the design width stays what the layout reads).
bool shows_whole_caption(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->frameShape() == QFrame::NoFrame;
    return qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
}

// A label, check box or option button designed high enough for two lines breaks its caption at blanks to
// its width, as the windows have always shown such captions; a one-line control widens instead.
bool wraps_caption(const QWidget& widget, int height)
{
    const bool wrappable = qobject_cast<const QLabel*>(&widget) || qobject_cast<const QCheckBox*>(&widget) ||
                           qobject_cast<const QRadioButton*>(&widget);
    return wrappable && height >= 2 * widget.fontMetrics().lineSpacing();
}

// The caption broken at blanks into lines no wider than `width` pixels (a word wider than that stands
// alone on its line).
QString wrapped(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& paragraph : caption.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

// Check boxes and option buttons draw no wrapped text of their own: their caption is kept aside and shown
// with line breaks.
void wrap_button_caption(QAbstractButton& button, int width)
{
    const bool option = qobject_cast<QRadioButton*>(&button) != nullptr;
    const QStyle* style = button.style();
    const int indicator =
        style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button) +
        style->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                           &button);
    const QString caption = Button_caption(button);
    button.setProperty("zolm_caption", caption);
    button.setText(wrapped(caption, button.fontMetrics(), width - indicator));
}
}

QString Button_caption(const QAbstractButton& button)
{
    const QVariant kept = button.property("zolm_caption");
    return kept.isValid() ? kept.toString() : button.text();
}

void Set_button_caption(QAbstractButton& button, const QString& caption)
{
    button.setProperty("zolm_caption", caption);
    button.setText(caption);
    Refit_widget(button);
}

void Place_widget_twips(QWidget& widget, double left, double top, double width, double height)
{
    const double tpp = Screen_twips_per_pixel_x();
    int h = Twips_to_pixels(height, tpp);
    // The smallest height that shows a line of text: the font's height and the frame around it. Where the
    // design is lower (a text box of 10 twips), the control takes this height and reports it, so what is
    // placed below it keeps clear of it.
    const int text_height = widget.fontMetrics().height() + 4;
    if (has_text_height(widget) && h < text_height) {
        h = text_height;
        height = Pixels_to_twips(h, tpp);
    }
    int w = Twips_to_pixels(width, tpp);
    const bool wraps = wraps_caption(widget, h);
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setWordWrap(wraps);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && wraps)
        wrap_button_caption(*button, w);
    // A wrapped button still widens where one word (or the style's margins) needs more than its width.
    if (shows_whole_caption(widget) && !(wraps && qobject_cast<QLabel*>(&widget)))
        w = std::max(w, widget.sizeHint().width());
    widget.setProperty("zolm_twips_left", left);
    widget.setProperty("zolm_twips_top", top);
    widget.setProperty("zolm_twips_width", width);
    widget.setProperty("zolm_twips_height", height);
    widget.setGeometry(Twips_to_pixels(left, tpp), Twips_to_pixels(top, tpp), w, h);
}

void Refit_widget(QWidget& widget)
{
    const double tpp = Screen_twips_per_pixel_x();
    const QRect g = widget.geometry();
    auto kept = [&](const char* name, int pixels) {
        const QVariant v = widget.property(name);
        return v.isValid() ? v.toDouble() : Pixels_to_twips(pixels, tpp);
    };
    Place_widget_twips(widget, kept("zolm_twips_left", g.x()), kept("zolm_twips_top", g.y()),
                       kept("zolm_twips_width", g.width()), kept("zolm_twips_height", g.height()));
}

void Build_controls(Qt_window& window, const std::vector<Control_spec>& controls)
{
    std::map<std::string, QWidget*> made;
    QString blue_frames;
    for (const Control_spec& spec : controls) {
        QWidget* parent = window.client();
        if (!spec.container.empty()) {
            auto it = made.find(spec.container);
            assert(it != made.end() && "container listed after what it holds");
            parent = it->second;
        }
        QWidget* w = make(spec, parent);
        w->setObjectName(QString::fromStdString(spec.name));
        made[spec.name] = w;
        Place_widget_twips(*w, spec.left, spec.top, spec.width, spec.height);
        if (spec.flags & bold) {
            QFont font = w->font();
            font.setBold(true);
            w->setFont(font);
        }
        if (spec.flags & light_yellow)
            Apply_back_color(*w, 255 | (255 << 8) | (192 << 16));
        if (!spec.tooltip.empty())
            w->setToolTip(QString::fromStdString(spec.tooltip));
        if (spec.flags & hidden)
            w->hide();
        if (spec.flags & blue_caption)
            blue_frames += QString("QGroupBox#%1::title { color: blue; }\n").arg(w->objectName());
    }
    if (!blue_frames.isEmpty())
        window.setStyleSheet(window.styleSheet() + blue_frames);
}
