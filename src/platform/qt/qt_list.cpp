// The list box whose rows are chosen by a click or by Enter or Space.
#include "platform/qt/qt_list.h"

#include <QKeyEvent>

namespace {
// Enter, Return and Space choose; a modifier other than the keypad's makes them another key.
bool chooses(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}
}

Qt_list::Qt_list(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit row_chosen(row(item)); });
}

void Qt_list::choose_row(int row)
{
    if (row == currentRow())
        return;
    setCurrentRow(row);
    if (row >= 0)
        emit row_chosen(row);
}

bool Qt_list::event(QEvent* event)
{
    // The keys the list answers stay its own while it has the focus: no shortcut of the window takes them
    // (Escape closes the list, it does not close the window).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (chooses(*key) || key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QListWidget::event(event);
}

void Qt_list::keyPressEvent(QKeyEvent* event)
{
    if (!chooses(*event)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (currentRow() >= 0)
        emit row_chosen(currentRow());
}
