// The File menu's Open, Save and Save As: the file dialogs, the project file read or written, the current
// file name, the window caption, the dialogs' initial folder and the recent-files list kept up to date, and
// every failure reported in the current language (never as a success).
#pragma once
#include <cstdint>
#include <string>

// 1 Open, 2 Save, 3 Save As; any other index does nothing. The menu handler stores the window caption in
// `saved_window_caption` first. Open: the Open dialog in `last_folder`; cancel is reported and changes
// nothing; otherwise `last_folder` takes the chosen file's folder, a missing file is reported by name, a
// file the caption names already (the caption still in the file commands' form, as right after a Save As)
// is reported as open and not read, and any other file is read by Open_project_file and, once read, goes
// to the top of the recent-files list (a file that could not be read is not listed). Save: a project never
// saved goes on as Save As; otherwise `file_name` is written without a dialog, and nothing else changes.
// Save As: the Save As dialog (which asks before replacing a file); cancel is reported; `last_folder` takes
// the chosen folder; once the file is written, `file_name` is the path, the caption the file commands' form
// and the path the newest recent file (moved up when it is listed already). A failed Save As changes
// neither `file_name`, nor the caption, nor the list. A name chosen without an extension gets ".zec3".
// `busy` is False afterwards.
void File_menu_command(int16_t index);

// Reads the project at `path` and recalculates. `file_name` and the caption (`caption_title` & "  :  " &
// path) name the file while it is read. Only a regular file is read, and only its first 5059 bytes. A file
// that cannot be read, one that holds no whole project record (too short, or its texts run past the record)
// and one the project check refuses are reported and leave the model as it was: `file_name` goes back to
// what it was, the caption to `saved_window_caption`, and `busy` is False. True when the project was read.
// When the pass after the reading stops at an input error of the new project, the previous project's
// results go from the screen: the utilisation labels and the diagrams' labels empty (the diagram table
// with the new project's spans), the two diagrams blank, the results windows unloaded and their buttons
// disabled.
bool Open_project_file(const std::string& path);

// Writes the current model to `path` as one record of exactly 5059 bytes, replacing the file only when the
// whole record was written (a failure leaves the old file byte for byte). A symbolic link is written
// through to the file at its end and stays a link; a file whose mode gives the user no write bit (root
// judged by the owner's bits) is refused; the new file keeps the old one's permissions. False on any
// failure, with one message: a writer that fails reports it in its own words, and every other failure (a
// record too long for its length, a read-only file, a file that cannot be written) as "Error encountered
// while trying to Savefile rutine.".
[[nodiscard]] bool Save_project_file(const std::string& path);
// The same with the Save As writers and "Error encountered while trying to saveasfile rutine", which also
// reports the failure of the Save As steel writer (that writer has no message of its own).
[[nodiscard]] bool Save_project_file_as(const std::string& path);

// True when no file of that name exists (nor the folder it would be in); a file that exists but cannot be
// read is not missing.
[[nodiscard]] bool Project_file_missing(const std::string& path);
