// The messages of the File menu's commands, in both languages, with their titles and icons.
#pragma once
#include <string>

enum class File_command_message {
    open_cancelled,     // the Open dialog cancelled
    save_as_cancelled,  // the Save As dialog cancelled
    missing_file,       // Open: no file of the chosen name (the path follows the text)
    already_open,       // Open: the caption names the chosen file already
    unreadable_file,    // the file exists but cannot be read (no permission, not a regular file)
    incompatible_file,  // the file holds no project record of this program (the version follows the text)
    save_failed,        // Save: nothing was written, the old file stays
    save_as_failed,     // Save As: nothing was written, the old file stays
};

// Shows the message in the current language; `detail` is appended to the text (the path or the version).
void Show_file_command_message(File_command_message message, const std::string& detail = {});
