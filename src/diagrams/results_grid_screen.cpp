// The results window on screen: the core's handlers on a window built from its table.
#include "diagrams/results_grid_screen.h"

#include "diagrams/results_grid_window.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"

namespace {
class Results_grid_window : public Qt_window {
public:
    Results_grid_window() : Qt_window(results_grid_window_name)
    {
        // A fixed single border without minimise and maximise boxes: the close box closes it.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        Build_controls(*this, Results_grid_window_controls());
    }

    void form_activate() override { Results_grid_form_activate(); }
};
}

void Register_results_grid_window()
{
    Register_qt_window(results_grid_window_name, [] { return new Results_grid_window; });
}
