// Click handlers and key routines.
#include "platform/qt/qt_control_events.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

#include "platform/invariant.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_list.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_window.h"
#include "platform/user_action.h"

namespace {
constexpr int16_t key_code_enter = 13;

Qt_window* window_of(QObject& control)
{
    for (QObject* o = &control; o; o = o->parent())
        if (auto* window = qobject_cast<Qt_window*>(o))
            return window;
    return nullptr;
}

// The handler, skipped while a handler block of the control's window is open.
std::function<void()> unless_blocked(QObject& control, std::function<void()> handler)
{
    return [control = QPointer<QObject>(&control), handler = std::move(handler)] {
        const Qt_window* window = control ? window_of(*control) : nullptr;
        if (window && window->handlers_blocked())
            return;
        const User_action action;
        handler();
    };
}

// A click on a picture box: the left button pressed and released over it.
class Picture_click : public QObject {
public:
    Picture_click(QWidget& picture, std::function<void()> handler)
        : QObject(&picture), picture_(picture), handler_(std::move(handler))
    {
        picture.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &picture_)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            pressed_ = false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && picture_.rect().contains(mouse->position().toPoint()))
                handler_();
        }
        return false;
    }

private:
    QWidget& picture_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

// The focus leaving a control.
class Focus_loss : public QObject {
public:
    Focus_loss(QWidget& control, std::function<void()> handler)
        : QObject(&control), control_(control), handler_(std::move(handler))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &control_ && event->type() == QEvent::FocusOut) {
            const User_action action;
            handler_();
        }
        return false;
    }

private:
    QWidget& control_;
    std::function<void()> handler_;
};

std::optional<int16_t> key_code(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key_code_enter;
    case Qt::Key_Tab: return modifiers == Qt::NoModifier ? std::optional<int16_t>(9) : std::nullopt;
    case Qt::Key_Backtab: return std::nullopt;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = key.text();
    if (text.isEmpty() || text.at(0).unicode() > 0x7fff)
        return std::nullopt;
    return static_cast<int16_t>(text.at(0).unicode());
}

// A mouse press outside a control: watched in the whole program while the control is shown.
class Press_outside : public QObject {
public:
    Press_outside(QWidget& control, std::function<void()> handler)
        : QObject(&control), control_(control), handler_(std::move(handler))
    {
        control.installEventFilter(this);
        if (control.isVisible())
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &control_) {
            if (type == QEvent::Show)
                qApp->installEventFilter(this);
            else if (type == QEvent::Hide)
                qApp->removeEventFilter(this);
            return false;
        }
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!press || !watched->isWidgetType() || !control_.isVisible())
            return false;
        // A press that a child passes on to its parent comes here again: by then the control is hidden.
        auto* pressed = static_cast<QWidget*>(watched);
        if (pressed == &control_ || control_.isAncestorOf(pressed))
            return false;
        const User_action action;
        handler_();
        return false;
    }

private:
    QWidget& control_;
    std::function<void()> handler_;
};

// The keys of one control: its routine and its Enter. One event filter per control, so that the routine
// runs before the Enter of an input field whichever of the two the control was given first.
class Control_keys : public QObject {
public:
    static Control_keys& of(QWidget& control)
    {
        if (auto* keys = control.findChild<QObject*>(object_name, Qt::FindDirectChildrenOnly))
            return static_cast<Control_keys&>(*keys);
        return *new Control_keys(control);
    }

    Key_routine routine;
    bool enter_as_tab = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &control_ || event->type() != QEvent::KeyPress || passing_tab_)
            return false;
        const std::optional<int16_t> code = key_code(*static_cast<QKeyEvent*>(event));
        if (!code)
            return false;
        const User_action action;
        if (routine) {
            int16_t key = *code;
            const Key_routine run = routine;  // a copy: the routine may give the control another one
            run(key);
            if (key == 0)
                return true;
        }
        if (enter_as_tab && *code == key_code_enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            passing_tab_ = true;
            QApplication::sendEvent(&control_, &tab);
            passing_tab_ = false;
            return true;
        }
        return false;
    }

private:
    static constexpr const char* object_name = "zolm_control_keys";

    explicit Control_keys(QWidget& control) : QObject(&control), control_(control)
    {
        setObjectName(object_name);
        control.installEventFilter(this);
    }

    QWidget& control_;
    bool passing_tab_ = false;  // the Tab that Enter became goes past the routine
};
}

void Connect_click(QObject& control, std::function<void()> handler)
{
    const std::function<void()> run = unless_blocked(control, std::move(handler));
    if (auto* check = qobject_cast<QCheckBox*>(&control)) {
        QObject::connect(check, &QCheckBox::stateChanged, check, [run](int) { run(); });
    } else if (auto* option = qobject_cast<QAbstractButton*>(&control); option && option->isCheckable()) {
        // An option button or a graphic option: when it becomes set.
        QObject::connect(option, &QAbstractButton::toggled, option, [run](bool on) {
            if (on)
                run();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, [run] { run(); });
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [run](int row) {
            if (row >= 0)
                run();
        });
    } else if (auto* list = qobject_cast<Qt_list*>(&control)) {
        QObject::connect(list, &Qt_list::row_chosen, list, [run](int) { run(); });
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        // A menu takes the focus from no field: the field being edited is left first, and its refusal
        // keeps the command from acting on what the field showed (a length typed and not yet read).
        QObject::connect(action, &QAction::triggered, action, [run, window = QPointer<Qt_window>(window_of(*action))] {
            const User_action command;
            if (!window || Input_field::Finish_editing(*window))
                run();
        });
    } else if (auto* picture = qobject_cast<Qt_picture*>(&control)) {
        new Picture_click(*picture, run);
    } else {
        Zolm_check(false, "a control without a click");
    }
}

void Connect_key_press(QWidget& control, Key_routine routine)
{
    Control_keys::of(control).routine = std::move(routine);
}

void Connect_lost_focus(QWidget& control, std::function<void()> handler)
{
    new Focus_loss(control, std::move(handler));
}

void Connect_press_outside(QWidget& control, std::function<void()> handler)
{
    new Press_outside(control, std::move(handler));
}

void Enter_acts_as_tab(QWidget& control)
{
    Control_keys::of(control).enter_as_tab = true;
}
