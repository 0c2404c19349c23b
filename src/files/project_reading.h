// Opening a project from a decoded project record: the whole record checked first, then its two halves read
// into the model, the main window and the load dialogs. The caller (Open) recalculates afterwards.
#pragma once
#include "files/project_record.h"

// The message of a project file whose model part cannot be read (exclamation icon, the program's title).
constexpr const char* unreadable_project_text = "Error occurred trying to Use Open_bjelk  , please retry.";

// A record that Refused_project_part refuses is reported with the message of the reader that takes the
// refused field, "Error occurred trying to Use Open_bjelk  , please retry." (model part) or "Error to
// Open_NS , please retry. Error =9" (steel part), exclamation icon, the program's title; a part refused
// for a value that is no finite number where a window shows it (a load, a span length, a factor, fy, a
// section dimension) is reported with Nonfinite_value_message instead. Nothing of the model or the windows
// changes and false comes back. Otherwise Read_project_model_part and
// Read_project_steel_part run and true comes back with `busy` set: the caller's Recalculate_all clears it.
// No click handler of the main window or the load dialogs runs meanwhile.
[[nodiscard]] bool Read_project(const Project_record& record);
