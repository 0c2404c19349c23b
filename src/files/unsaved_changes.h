// Whether the project on screen has changed since it was last opened or saved, and the question that Exit,
// the close box, Open and a recent file ask before they drop it. "Changed" is judged on the record itself:
// the bytes Save would write now against those of the project as it stood right after start-up's first
// pass, the last Open (after its pass), Save or Save As. A pass, the program's filling of controls, a value
// refused by a field that keeps the model's own (a span length, a section dimension) or a dialog closed
// without a change therefore never count; an accepted value, an option, a load row as the load dialogs hold
// it (refused or not: Save writes it), the span count and the language (which the record holds) do.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The record Save would write now, or nullopt when it cannot be made (a value the file cannot hold, or no
// main window to take the project texts from). The model and the messages stay as they were: the writers'
// own changes to the model are undone, and their failure messages are not shown.
[[nodiscard]] std::optional<std::vector<uint8_t>> Project_record_bytes_now();
// Takes the project as it stands now as the one last opened or saved.
void Remember_project_as_saved();
// True when the record Save would write differs from the one remembered, or cannot be made; false while
// nothing has been remembered, and once the main window is unloaded (the program is ending: no project is on
// screen to keep).
[[nodiscard]] bool Project_changed();

// Before a command that drops the project: nothing when it has not changed; otherwise "Save changes to
// <file_name>?" ("Lagre endringer i <file_name>?"), Yes / No / Cancel, asked once. Yes runs `save` (the
// File menu's Save: Save As for a project never saved), which tells whether the file was written. True when
// the command may go on: unchanged, No, or Yes and the file written (a box that ended without a button
// counts as No); false for Cancel and for a save that was cancelled or failed.
[[nodiscard]] bool Ask_to_save_changes(const std::function<bool()>& save);
