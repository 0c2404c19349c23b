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
    case Control_kind::picture: return new Qt_picture(parent);
    case Control_kind::label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((spec.flags & centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        if (spec.flags & bordered)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case Control_kind::text: return new QLineEdit(caption, parent);
    case Control_kind::button: return new QPushButton(caption, parent);
    case Control_kind::graphic_button: return new QPushButton(parent);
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
}

void Place_widget_twips(QWidget& widget, double left, double top, double width, double height)
{
    widget.setProperty("zolm_twips_left", left);
    widget.setProperty("zolm_twips_top", top);
    widget.setProperty("zolm_twips_width", width);
    widget.setProperty("zolm_twips_height", height);
    const double tpp = Screen_twips_per_pixel_x();
    int h = Twips_to_pixels(height, tpp);
    if (has_text_height(widget))
        h = std::max(h, widget.minimumSizeHint().height());
    widget.setGeometry(Twips_to_pixels(left, tpp), Twips_to_pixels(top, tpp), Twips_to_pixels(width, tpp), h);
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
        if (spec.flags & untabbed)
            w->setFocusPolicy(Qt::ClickFocus);
        if (spec.flags & hidden)
            w->hide();
        if (spec.flags & blue_caption)
            blue_frames += QString("QGroupBox#%1::title { color: blue; }\n").arg(w->objectName());
    }
    if (!blue_frames.isEmpty())
        window.setStyleSheet(window.styleSheet() + blue_frames);
}
