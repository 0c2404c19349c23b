// The read-only information windows of the national annexes (the psi0 tables and the combination
// formulas): what the window service and the windows on screen need of each, and their registration.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/form.h"

// The window's border: fixed without minimise and maximise boxes, sizable with both, or sizable without
// them.
enum class Info_window_border { fixed, sizable, sizable_without_min_max };

struct Annex_info_window {
    std::string name;
    const Control_table* controls;
    Info_window_border border;
    std::string ok_button;                // its click unloads the window, as the close box does
    std::function<void(Form&)> load;      // lays the window out from the main window's size of the moment
    std::function<void(Form&)> activate;  // the texts of the language of the moment, at every activation
};

// A window's control table, built by `build` at the first call for the window and kept for the program's
// life, as the registry of tables needs.
const Control_table& Kept_control_table(const std::string& window, const std::function<Control_table()>& build);

// The thirteen windows: six psi0 tables, six annex formula windows and the user-defined formula window.
const std::vector<Annex_info_window>& Annex_info_windows();

// Registers each window's control table and load handler under its name.
void Register_annex_window_tables();

// The click of a window's OK button: the window is unloaded, so the next opening lays it out again.
void Info_window_ok_Click(const std::string& window_name);
