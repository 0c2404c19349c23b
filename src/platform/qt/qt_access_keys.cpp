// The application's filter of access keys that reach a control.
#include "platform/qt/qt_access_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
class Unused_access_keys : public QObject {
public:
    explicit Unused_access_keys(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key reaches the window first (the open menu's, or the one with the focus), which hands it on to the
        // open menu or the focused control: the rule is for controls, and an open menu takes its items'
        // letters with Alt still held (Alt+F, then Alt+X), as on every desktop.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || qobject_cast<QMenu*>(watched) ||
            qobject_cast<QMenuBar*>(watched))
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // A key that reaches a control here opened no menu: the shortcuts had their turn before it.
        const bool alt_only = (modifiers & Qt::AltModifier) &&
                              !(modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::GroupSwitchModifier));
        return alt_only && !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};
}

void Swallow_unused_access_keys()
{
    static Unused_access_keys* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Unused_access_keys(qApp);
    qApp->installEventFilter(filter);
}
