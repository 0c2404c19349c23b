// Labels legible on a shown window: each label's text lies within its own widget, no control stacked above
// it lies across it, no other label's text touches it, and no frame's border runs through it. A frame's
// border is the one its style draws; a control placed inside a frame that is not its parent crosses nothing
// unless it reaches the border.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/qt_elided_label.h"
#include "support/frame_caption.h"

namespace label_overlaps_detail {
inline bool is_control(const QWidget& w)
{
    const QString name = w.objectName();
    return w.isVisible() && !name.isEmpty() && !name.startsWith("qt_");
}

inline QRect on_window(const QWidget& window, const QWidget& w, const QRect& rect)
{
    return QRect(w.mapTo(&window, rect.topLeft()), rect.size());
}

// The frame's inside, within the border its style draws, on the window.
inline QRect frame_inside(const QWidget& window, const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect border = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &frame);
    return on_window(window, frame, border.adjusted(1, 1, -1, -1));
}

// Whether `other` is painted over `label`: of the two branches under their nearest common ancestor, the
// later child lies on top.
inline bool stacked_above(const QWidget& other, const QWidget& label)
{
    const QWidget* common = label.parentWidget();
    while (common && !common->isAncestorOf(&other))
        common = common->parentWidget();
    if (!common)
        return false;
    const auto branch = [common](const QWidget* w) {
        while (w->parentWidget() != common)
            w = w->parentWidget();
        return w;
    };
    const QObjectList& children = common->children();
    return children.indexOf(branch(&other)) > children.indexOf(branch(&label));
}

// Where a label's text lies, in the label's own coordinates; empty for a label that shows no text.
inline QRect text_rect(const QLabel& label)
{
    // A label that shortens a text too long for it shows the shortened one.
    const auto* elided = qobject_cast<const Qt_elided_label*>(&label);
    QString text = elided ? elided->shown_text() : label.text();
    while (text.endsWith(' '))
        text.chop(1);
    if (text.trimmed().isEmpty() || label.textFormat() == Qt::RichText)
        return {};
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return label.fontMetrics().boundingRect(label.contentsRect(), flags, text);
}

inline std::string name_of(const QWidget& w)
{
    return w.objectName().toStdString();
}
}

// One line per fault: "<label> ...". Empty when every label of the window reads whole and clear.
inline std::vector<std::string> Label_text_faults(QWidget& window)
{
    using namespace label_overlaps_detail;
    std::vector<std::string> faults;
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (is_control(*w))
            controls.push_back(w);
    for (QWidget* w : controls) {
        const auto* label = qobject_cast<QLabel*>(w);
        if (!label)
            continue;
        const QRect text = text_rect(*label);
        if (text.isEmpty())
            continue;
        const QRect contents = label->contentsRect();
        const std::string who = name_of(*label) + " \"" + label->text().toStdString() + "\"";
        if (text.width() > contents.width() || text.height() > contents.height())
            faults.push_back(who + " needs " + std::to_string(text.width()) + " x " + std::to_string(text.height()) +
                             " px in " + std::to_string(contents.width()) + " x " + std::to_string(contents.height()));
        const QRect shown = on_window(window, *label, text.intersected(contents));
        for (QWidget* other : controls) {
            if (other == label || label->isAncestorOf(other))
                continue;
            if (const auto* frame = qobject_cast<QGroupBox*>(other)) {
                const QRect outline = on_window(window, *frame, frame->rect());
                if (shown.intersects(outline) && !frame_inside(window, *frame).contains(shown))
                    faults.push_back(who + " crossed by the border of " + name_of(*frame));
                continue;
            }
            if (other->isAncestorOf(label))
                continue;
            if (const auto* neighbour = qobject_cast<QLabel*>(other)) {
                // Labels are see-through: only their texts can meet.
                const QRect other_text = text_rect(*neighbour);
                if (!other_text.isEmpty() &&
                    shown.intersects(on_window(window, *neighbour, other_text.intersected(neighbour->contentsRect()))))
                    faults.push_back(who + " touches the text of " + name_of(*neighbour));
                continue;
            }
            if (stacked_above(*other, *label) && shown.intersects(on_window(window, *other, other->rect())))
                faults.push_back(who + " covered by " + name_of(*other));
        }
    }
    return faults;
}
