// The combination windows on screen.
#include "diagrams/combination_windows_on_screen.h"

#include <QString>
#include <functional>
#include <string>

#include "diagrams/combination_windows.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"

namespace {
struct Combination_window_design {
    const char* name;
    const Control_table& (*controls)();
    void (*activate)(Form&);
    void (*ok_click)();
};

class Combination_window : public Qt_window {
public:
    explicit Combination_window(const Combination_window_design& design) : Qt_window(design.name), design_(design)
    {
        // A fixed single border without minimise and maximise boxes; the close box unloads it as OK does.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        Build_controls(*this, design.controls());
        QObject* ok = findChild<QObject*>("Cmdok");
        Zolm_check(ok != nullptr, "a combination window without its OK button");
        Connect_click(*ok, design.ok_click);
    }

    void form_activate() override { design_.activate(Window(design_.name)); }

    // Every opening is a fresh window (OK unloads it), centred on the main window at its size from the load.
    void setVisible(bool visible) override
    {
        if (visible && !isVisible() && !placed_)
            placed_ = Centre_on_main_window(*this);
        Qt_window::setVisible(visible);
    }

private:
    const Combination_window_design& design_;
    bool placed_ = false;
};

const Combination_window_design designs[] = {
    {single_combination_window_name, Single_combination_window_controls, Comb1_Form_Activate, Comb1_Cmdok_Click},
    {pattern_window_name, Pattern_window_controls, Comb2_Form_Activate, Comb2_Cmdok_Click},
};
}

void Register_combination_windows()
{
    for (const Combination_window_design& design : designs)
        Register_qt_window(design.name, [&design] { return new Combination_window(design); });
}
