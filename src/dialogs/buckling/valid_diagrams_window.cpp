// The valid moment diagrams window on screen.
#include "dialogs/buckling/valid_diagrams_window.h"

#include <QObject>

#include "app/main_window_steel_commands.h"
#include "dialogs/buckling/valid_diagrams.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"

namespace {
class Valid_diagrams_window : public Qt_window {
public:
    Valid_diagrams_window() : Qt_window(valid_diagrams_window_name)
    {
        // No minimise or maximise box; the close box unloads it as OK does.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        Build_controls(*this, Valid_diagrams_controls());
        QObject* ok = findChild<QObject*>("Cmdok");
        Zolm_check(ok != nullptr, "the valid-diagrams window without its OK button");
        Connect_click(*ok, Valid_diagrams_Cmdok_Click);
    }

    void form_activate() override { Valid_diagrams_form_activate(); }

    // Every opening is a fresh window (OK unloads it), centred on the main window at its size from the load.
    void setVisible(bool visible) override
    {
        if (visible && !isVisible() && !placed_)
            placed_ = Centre_on_main_window(*this);
        Qt_window::setVisible(visible);
    }

private:
    bool placed_ = false;
};
}

void Register_valid_diagrams_window()
{
    Register_qt_window(valid_diagrams_window_name, [] { return new Valid_diagrams_window; });
}
