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
#include <cassert>
#include <map>

#include "platform/qt_colors.h"
#include "platform/qt_command_button.h"
#include "platform/qt_fonts.h"
#include "platform/qt_picture.h"
#include "platform/qt_window.h"
#include "platform/qt_wrapping_check.h"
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
        if (spec.flags & bordered) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Opaque, as the windows' labels are: a heading that overlaps its neighbour covers it.
            label->setAutoFillBackground(true);
        }
        return label;
    }
    case Control_kind::text: return new QLineEdit(caption, parent);
    case Control_kind::button: return new Qt_command_button(caption, parent);
    case Control_kind::graphic_button: return new Qt_command_button(QString(), parent);
    case Control_kind::check: return new Qt_wrapping_check(caption, parent);
    case Control_kind::option: return new Qt_wrapping_option(caption, parent);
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

// A caption wider than its control's design width in the substitute font: a plain label, a check box or
// an option button wraps it onto further lines where the design height holds them, as the windows have
// always shown such captions; where it does not, the control is widened to show its caption whole on one
// line. The design width stays what the layout reads. Returns the width in pixels to show.
int fit_caption(QWidget& widget, int width, int height)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->frameShape() != QFrame::NoFrame)
            return width;
        label->setWordWrap(false);
        const int one_line = label->sizeHint().width();
        if (one_line <= width)
            return width;
        const bool wraps = Wrapped_text_fits(label->fontMetrics(), label->text(), width, height);
        label->setWordWrap(wraps);
        return wraps ? width : one_line;
    }
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (!button || !(qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
        return width;
    const int one_line = button->sizeHint().width();
    if (one_line <= width || Wrapped_caption_fits(*button, width, height))
        return width;
    return one_line;
}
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
    const int w = fit_caption(widget, Twips_to_pixels(width, tpp), h);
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
    bool blue_frames = false;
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
        if (spec.flags & blue_caption) {
            // Marked by a property: a style sheet cannot select the frame by a name such as "Frastål".
            w->setProperty("zolm_blue_caption", true);
            blue_frames = true;
        }
    }
    if (blue_frames)
        window.setStyleSheet(window.styleSheet() + "QGroupBox[zolm_blue_caption=\"true\"]::title { color: blue; }\n");
}
