// The registry of windows on screen and the factory the window service uses.
#include "platform/qt/qt_windows.h"

#include <map>
#include <memory>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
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
    builders()[window_name] = std::move(builder);
}

void Install_qt_windows()
{
    Set_window_factory([](const std::string& name) -> std::unique_ptr<Form> {
        auto it = builders().find(name);
        if (it == builders().end())
            return nullptr;
        return std::make_unique<Qt_form>(it->second());
    });
}
