// The thirteen information windows by name, and their tables and load handlers in the window service.
#include "annex/info_windows.h"

#include <map>

#include "annex/formula_windows.h"
#include "annex/psi0_windows.h"
#include "platform/windows.h"

// A table is built at most once per name; later calls return the kept table and ignore `build`.
// The returned references stay valid because inserting into a map never moves its existing
// entries.
const Control_table& Kept_control_table(const std::string& window, const std::function<Control_table()>& build)
{
    static std::map<std::string, Control_table> tables;
    auto it = tables.find(window);
    if (it == tables.end())
        it = tables.emplace(window, build()).first;
    return it->second;
}

const std::vector<Annex_info_window>& Annex_info_windows()
{
    // Built once at the first call: the psi0 windows first, then the annex formula windows, then
    // the user-defined one. The handlers capture each design by reference into the design lists,
    // so those lists must live as long as this vector.
    static const std::vector<Annex_info_window> windows = [] {
        std::vector<Annex_info_window> all;
        for (const Psi0_window_design& d : Psi0_window_designs())
            all.push_back({d.window, &Psi0_window_controls(d), d.border, d.ok_button,
                           [&d](Form& f) { Psi0_window_load(f, d); }, [&d](Form& f) { Psi0_window_activate(f, d); }});
        for (const Formula_window_design& d : Formula_window_designs())
            all.push_back({d.window, &Formula_window_controls(d), d.border, "Command1",
                           [&d](Form& f) { Formula_window_load(f, d); },
                           [&d](Form& f) { Formula_window_activate(f, d); }});
        all.push_back({user_formula_window_name, &User_formula_window_controls(), Info_window_border::sizable,
                       "Command1", User_formula_window_load, User_formula_window_activate});
        return all;
    }();
    return windows;
}

void Register_annex_window_tables()
{
    for (const Annex_info_window& w : Annex_info_windows()) {
        // Only the table and the load handler are registered here; the activate handler is reached
        // through the window on screen.
        Register_control_table(w.name, *w.controls);
        Register_window_load_handler(w.name, w.load);
    }
}

void Info_window_ok_Click(const std::string& window_name)
{
    Unload_window(window_name);
}
