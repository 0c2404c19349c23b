// Every text a window on screen shows in its controls: its title, the labels, fields, buttons, frame
// titles, list and grid cells, the choices of a combo box, and the tooltips; each as "control: text".
#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

// Walks every widget under the window, not only its direct children, since findChildren searches
// recursively. Each widget gives its tooltip first, then its own texts from the first cast in the
// chain that matches. Any other kind of widget gives only its tooltip.
inline std::vector<std::string> Window_texts(const QWidget& window)
{
    std::vector<std::string> texts;
    // Empty texts are skipped, so a blank field or an unset tooltip leaves no entry. Each entry is
    // prefixed with the owner's objectName; a label named "Title" showing "Span" gives "Title:
    // Span".
    const auto add = [&texts](const QObject& owner, const QString& text) {
        if (!text.isEmpty())
            texts.push_back(owner.objectName().toStdString() + ": " + text.toStdString());
    };
    add(window, window.windowTitle());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        add(*w, w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(*w, label->text());
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            add(*w, field->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(*w, button->text());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            add(*w, frame->title());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // A combo box gives one entry per choice, in item order, whichever choice is selected.
            for (int i = 0; i < combo->count(); ++i)
                add(*w, combo->itemText(i));
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(*w, list->item(i)->text());
        } else if (const auto* grid = qobject_cast<const QTableWidget*>(w)) {
            // Cells are read row by row. item(r, c) is null for a cell that was never filled, and
            // such a cell is skipped.
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* cell = grid->item(r, c))
                        add(*w, cell->text());
        }
    }
    return texts;
}
