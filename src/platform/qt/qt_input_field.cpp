// The shared input-field behaviour.
#include "platform/qt/qt_input_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "platform/qt/qt_colors.h"

Input_field::Input_field(QLineEdit& field, Reader reader) : QObject(&field), field_(field), reader_(std::move(reader))
{
    setObjectName("zolm_input_field");
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

Input_field* Input_field::Attach(QLineEdit& field, Reader reader)
{
    return new Input_field(field, std::move(reader));
}

Input_field* Input_field::of(QLineEdit& field)
{
    return field.findChild<Input_field*>("zolm_input_field", Qt::FindDirectChildrenOnly);
}

void Input_field::mark_written()
{
    edited_ = false;
}

bool Input_field::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &field_)
        return false;
    if (event->type() == QEvent::FocusIn) {
        Apply_back_color(field_, color_bright_green);
        field_.selectAll();
        // A mouse click that gave the focus would otherwise place the cursor and drop the selection.
        QPointer<QLineEdit> field(&field_);
        QTimer::singleShot(0, &field_, [field] {
            if (field && field->hasFocus())
                field->selectAll();
        });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(&field_, &tab);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a menu took the focus for a moment: the user has not left the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave();
    }
    return false;
}

void Input_field::leave()
{
    if (reading_)
        return;
    if (!edited_) {
        Apply_back_color(field_, color_white);
        return;
    }
    reading_ = true;
    const bool accepted = reader_(field_);
    reading_ = false;
    if (accepted) {
        edited_ = false;
        Apply_back_color(field_, color_white);
        return;
    }
    edited_ = true;
    Apply_back_color(field_, color_bright_green);
    // The focus is moving on when this runs: give it back once the move is done.
    QPointer<QLineEdit> field(&field_);
    QTimer::singleShot(0, &field_, [field] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}
