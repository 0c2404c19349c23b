// The registry of loaded windows.
#include "platform/windows.h"

#include <map>

#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/unknown_names.h"

namespace {
// Owns every loaded Form by its name; erasing an entry destroys that form.
std::map<std::string, std::unique_ptr<Form>>& loaded()
{
    static std::map<std::string, std::unique_ptr<Form>> windows;
    return windows;
}

Window_factory& factory()
{
    static Window_factory f;
    return f;
}

std::map<std::string, Window_load_handler>& load_handlers()
{
    static std::map<std::string, Window_load_handler> handlers;
    return handlers;
}
}

// A name already in the registry returns its form at once, without running the load handler again;
// otherwise the factory is tried first, then the table's recorded form, then a reported,
// table-less recorded form.
Form& Window(const std::string& window_name)
{
    auto& windows = loaded();
    auto it = windows.find(window_name);
    if (it != windows.end())
        return *it->second;
    std::unique_ptr<Form> form;
    // An empty factory, as after Set_window_factory(nullptr), is skipped; calling an empty
    // std::function would throw bad_function_call.
    if (factory())
        form = factory()(window_name);
    if (!form) {
        if (const Control_table* table = Control_table_of(window_name)) {
            form = std::make_unique<Recorded_form>(window_name, *table);
        } else {
            Report_unknown_window(window_name);
            form = std::make_unique<Recorded_form>();
        }
    }
    // In the registry before the handler runs: the handler reaches its own window by name.
    Form& loaded_form = *(windows[window_name] = std::move(form));
    auto handler_it = load_handlers().find(window_name);
    if (handler_it != load_handlers().end()) {
        const Window_load_handler handler = handler_it->second;  // a copy: the handler may register handlers
        handler(loaded_form);
    }
    return loaded_form;
}

Form& Main_form()
{
    return Window(main_window_name);
}

bool Window_loaded(const std::string& window_name)
{
    return loaded().count(window_name) != 0;
}

void Unload_window(const std::string& window_name)
{
    // The form leaves the registry before it is destroyed: its unload handler may unload other windows.
    auto& windows = loaded();
    auto it = windows.find(window_name);
    if (it == windows.end())
        return;
    std::unique_ptr<Form> form = std::move(it->second);
    windows.erase(it);
    // If the destructor unloads this same name again, that call finds no entry and returns.
    form.reset();
}

void Register_window_load_handler(const std::string& window_name, Window_load_handler handler)
{
    // A second registration overwrites through operator[]; an empty handler erases the entry, so
    // later loads run no handler.
    if (handler)
        load_handlers()[window_name] = std::move(handler);
    else
        load_handlers().erase(window_name);
}

void Set_window_factory(Window_factory f)
{
    factory() = std::move(f);
}

void Unload_all_windows()
{
    // Starts again from begin() on each pass rather than iterating, because unloading one form may
    // erase others and invalidate iterators.
    while (!loaded().empty())
        Unload_window(loaded().begin()->first);
}

Recorded_form& Recorded_window(const std::string& window_name)
{
    // Window loads the form if needed, so this may run its load handler; a factory-built form that
    // is not a Recorded_form yields nullptr and fails the check.
    auto* form = dynamic_cast<Recorded_form*>(&Window(window_name));
    Zolm_check(form != nullptr, "the window is not a recorded form");
    return *form;
}
