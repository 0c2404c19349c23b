// A section dialog on screen (the base of the table-pick and dimension-entry dialogs): built from the control
// table registered under its name, a fixed window without minimise and maximise buttons, centred on the main
// window (or on the screen) the first time it is shown; the close box unloads it (the window service's
// rule). A dialog wires its controls in its constructor and runs its core activation from `activate`.
#pragma once
#include <string>

#include "platform/qt/qt_window.h"

class Section_dialog_window : public Qt_window {
    Q_OBJECT
public:
    explicit Section_dialog_window(const std::string& name);

    void form_activate() final;

protected:
    // The dialog's core activation, after the first showing has centred it.
    virtual void activate() = 0;
    // Whether the first showing centres the dialog on the screen instead of on the main window.
    virtual bool centred_on_screen() const { return false; }
    // The control `name` of the dialog's table.
    QObject& control(const char* name);

private:
    bool centred_ = false;
};
