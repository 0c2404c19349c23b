// Click handlers.
#include "platform/qt/qt_control_events.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "platform/invariant.h"

void Connect_click(QObject& control, std::function<void()> handler)
{
    if (auto* check = qobject_cast<QCheckBox*>(&control)) {
        QObject::connect(check, &QCheckBox::stateChanged, check, [handler](int) { handler(); });
    } else if (auto* option = qobject_cast<QRadioButton*>(&control)) {
        QObject::connect(option, &QRadioButton::toggled, option, [handler](bool on) {
            if (on)
                handler();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [handler](int row) {
            if (row >= 0)
                handler();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        QObject::connect(list, &QListWidget::currentRowChanged, list, [handler](int row) {
            if (row >= 0)
                handler();
        });
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        QObject::connect(action, &QAction::triggered, action, [handler] { handler(); });
    } else {
        Zolm_check(false, "a control without a click");
    }
}
