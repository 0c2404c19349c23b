// Windows by name. Core code asks for a window's Form by the window's name ("frm_Zolm_EC3_Main",
// "frm_B_egenlast", "p01"); writing to a window that is not open loads it hidden. The program installs a
// factory that builds the real Qt windows; a window it does not build (tests, headless use, a window whose
// Qt side is still to come) is the Recorded_form of the window's control table. A window name without a
// table is reported (Report_unknown_window) when it is first loaded, and gets a table-less recorded form.
// A window's load handler runs on its Form each time the window is loaded, on screen and recorded alike.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/form.h"

// The Form of the named window, loaded hidden on first use; loading runs the window's load handler.
Form& Window(const std::string& window_name);
// Convenience for the main window.
Form& Main_form();
constexpr const char* main_window_name = "frm_Zolm_EC3_Main";

bool Window_loaded(const std::string& window_name);
// Unloads the window: its next use loads it afresh. Unloading a window that is not loaded does nothing
// (and is no use of its name).
void Unload_window(const std::string& window_name);

// A factory returns the Form of a newly loaded window, or nullptr to fall back to the recorded form.
using Window_factory = std::function<std::unique_ptr<Form>(const std::string& window_name)>;
void Set_window_factory(Window_factory factory);
// A window's load handler: runs once per load, right after the window is built and before Window() returns
// it to the caller that first named it, so the caller finds the layout done. Registered once for the life of
// the program (a handler registered again replaces the first; an empty one removes it).
using Window_load_handler = std::function<void(Form& form)>;
void Register_window_load_handler(const std::string& window_name, Window_load_handler handler);

// Unloads every window (tests start clean).
void Unload_all_windows();

// The recorded form of a window, for tests (the window must be a Recorded_form).
Recorded_form& Recorded_window(const std::string& window_name);
