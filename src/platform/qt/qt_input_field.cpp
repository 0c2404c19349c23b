// The shared input-field behaviour.
#include "platform/qt/qt_input_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "model/program_state.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_control_events.h"
#include "platform/user_action.h"

namespace {
// Swallows the mouse press now on its way to `taker` (or to a part of it, as a list's viewport): the click
// that took the focus from a refused field does nothing more. Gone after that press or, if none comes, once
// control is back in the event loop.
class Swallowed_click : public QObject {
public:
    explicit Swallowed_click(QWidget& taker) : QObject(qApp), taker_(&taker)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (!press || !taker_ || !watched->isWidgetType())
            return false;
        auto* target = static_cast<QWidget*>(watched);
        if (target != taker_ && !taker_->isAncestorOf(target))
            return false;
        taker_ = nullptr;
        deleteLater();
        return true;
    }

private:
    QPointer<QWidget> taker_;
};
}

Input_field::Input_field(QLineEdit& field, Reader reader, Entry_step entry, Refused_text refused)
    : QObject(&field), field_(field), reader_(std::move(reader)), entry_(entry), refused_(refused)
{
    setObjectName("zolm_input_field");
    field.installEventFilter(this);
    Enter_acts_as_tab(field);
    connect(&field, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

Input_field* Input_field::Attach(QLineEdit& field, Reader reader, Entry_step entry, Refused_text refused)
{
    return new Input_field(field, std::move(reader), entry, refused);
}

bool Input_field::Finish_editing(QWidget& window)
{
    // The window's own focus, which a menu that has just closed may not have given back yet.
    auto* edit = qobject_cast<QLineEdit*>(window.focusWidget());
    Input_field* field = edit ? of(*edit) : nullptr;
    if (!field || field->reading_ || !field->edited_)
        return true;
    return field->read();
}

Input_field* Input_field::of(QLineEdit& field)
{
    return field.findChild<Input_field*>("zolm_input_field", Qt::FindDirectChildrenOnly);
}

void Input_field::mark_written()
{
    edited_ = false;
}

void Input_field::mark_edited()
{
    edited_ = true;
    selection_pending_ = false;
}

bool Input_field::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &field_)
        return false;
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool by_key = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
        if (by_key && !selects_on_entry()) {
            // Qt's line edit selects its whole text when tabbed into; this field's entry step does not. It
            // is given the focus as if by the program, which comes back here.
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(&field_, &plain);
            return true;
        }
        enter();
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a menu (the menu bar's keys included, after Alt or a menu's Escape) took the focus
        // for a moment: the user has not left the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            leave(reason);
    }
    return false;
}

bool Input_field::selects_on_entry() const
{
    return entry_ == Entry_step::green_selected || (entry_ == Entry_step::green_selected_unless_busy && !busy);
}

void Input_field::enter()
{
    switch (entry_) {
    case Entry_step::none: return;
    case Entry_step::green_only: Apply_back_color(field_, color_bright_green); return;
    case Entry_step::green_selected_unless_busy:
        if (busy)
            return;
        break;
    case Entry_step::green_selected: break;
    }
    Apply_back_color(field_, color_bright_green);
    field_.selectAll();
    // A mouse click that gave the focus would otherwise place the cursor and drop the selection.
    selection_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (selection_pending_ && field_.hasFocus())
            field_.selectAll();
        selection_pending_ = false;
    });
}

void Input_field::leave(Qt::FocusReason reason)
{
    if (reading_)
        return;
    if (!edited_) {
        Apply_back_color(field_, color_white);
        return;
    }
    // The control the focus moves to, known only now: the reader's message box takes the focus itself.
    const QPointer<QWidget> taker = QApplication::focusWidget();
    if (read())
        return;
    if (reason == Qt::MouseFocusReason && taker && taker != &field_)
        new Swallowed_click(*taker);
    // The focus is moving on when this runs: give it back once the move is done.
    QPointer<QLineEdit> field(&field_);
    QTimer::singleShot(0, &field_, [field] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

bool Input_field::read()
{
    const User_action action;
    reading_ = true;
    const bool accepted = reader_(field_);
    reading_ = false;
    if (accepted) {
        edited_ = false;
        Apply_back_color(field_, color_white);
        return true;
    }
    // A reader that wrote the value kept back has made the text unchanged again (mark_written).
    if (refused_ == Refused_text::typed)
        edited_ = true;
    Apply_back_color(field_, color_bright_green);
    return false;
}
