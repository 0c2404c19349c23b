// The Setup dialog and its example window on screen. The dialog: a fixed border without minimise and
// maximise boxes, centred on the main window, its lists and buttons wired to the core handlers; OK and the
// close box unload it, so every opening loads it afresh. The example window: sizable, centred on the dialog
// that opens it, closed by its close box.
#pragma once
#include "platform/qt/qt_window.h"

class Setup_dialog : public Qt_window {
    Q_OBJECT
public:
    Setup_dialog();
    void form_activate() override;

protected:
    void showEvent(QShowEvent* event) override;
};

class Setup_example_window : public Qt_window {
    Q_OBJECT
public:
    Setup_example_window();
    void form_activate() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// Registers both windows with the windows on screen.
void Register_setup_dialog();
