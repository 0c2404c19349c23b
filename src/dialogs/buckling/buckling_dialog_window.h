// The buckling dialog on screen: its controls built from its control table, every button, list and option
// wired to its core handler, the span buttons to the span selector, and the typed-k, distance and
// moment-factor boxes made input fields. It has no close box; a close
// request does what OK does, every entry having been applied already.
#pragma once
#include "platform/qt/qt_window.h"

class QLineEdit;

class Buckling_dialog_window : public Qt_window {
    Q_OBJECT
public:
    Buckling_dialog_window();

    void form_activate() override;
    // Each showing centres the dialog on the main window.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connect_click(const std::string& control, void (*handler)());
    void attach_input_fields();
    QLineEdit& line_edit(const char* name);
    void keep_lowest_control_in_view();
};

// Registers the dialog with the window service.
void Register_buckling_dialog();
