// The detailed-results window on screen: built from its control table, a fixed border without minimise and
// maximise boxes, opened centred on the main window. Its activation, span buttons, icon button, OK and the
// hidden table button run the core handlers of detailed_results_window.h; the close box unloads it as OK
// does, so every opening loads it afresh.
#pragma once
#include "platform/qt/qt_window.h"

class Detailed_results_window : public Qt_window {
    Q_OBJECT
public:
    Detailed_results_window();
    void form_activate() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// Registers the window with the windows on screen.
void Register_detailed_results_window();
