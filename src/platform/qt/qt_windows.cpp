// The registry of windows on screen and the factory the window service uses.
#include "platform/qt/qt_windows.h"

#include <map>
#include <memory>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/unknown_names.h"
#include "platform/windows.h"

namespace {
std::map<std::string, Qt_window_builder>& builders()
{
    static std::map<std::string, Qt_window_builder> registry;
    return registry;
}
}

void Register_qt_window(const std::string& window_name, Qt_window_builder builder)
{
    if (builder)
        builders()[window_name] = std::move(builder);
    else
        builders().erase(window_name);
}

void Forget_qt_windows()
{
    builders().clear();
}

void Install_qt_windows()
{
    Set_window_factory([](const std::string& name) -> std::unique_ptr<Form> {
        auto it = builders().find(name);
        if (it == builders().end())
            return nullptr;
        // A window on screen is built from its table; one without is reported as the recorded ones are.
        static const Control_table no_table;
        const Control_table* table = Control_table_of(name);
        if (!table)
            Report_unknown_window(name);
        return std::make_unique<Qt_form>(it->second(), table ? *table : no_table);
    });
}
