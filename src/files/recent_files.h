// The recent-files list of the File menu: up to four project paths in the per-user settings (application
// "Zolm-NS3472", section "Recent Files", keys RecentFile1..RecentFile4, RecentFile1 the newest), shown by the
// menu items mnurecentfile(1) to mnurecentfile(4) of the main window.
#pragma once
#include <cstdint>
#include <string>

constexpr const char* recent_files_app = "Zolm-NS3472";
constexpr const char* recent_files_section = "Recent Files";
constexpr int max_recent_files = 4;

// Fills the menu items from the stored list: item i shows "i. path" and becomes visible, and keeps the path
// in `recent_file_item_path`(i) (the caption doubles an "&", which a menu would take as an access key).
// With no first entry the menu stays as it is; items are never hidden or emptied again.
void Load_recent_files_menu();

// Stores the path as the newest entry; the others move down one place, the fourth falls off. A path listed
// already is listed twice.
void Push_recent_file(const std::string& path);
// Stores the path as the newest entry: a path an item shows already (exactly, with case) moves up from
// there, any other is pushed.
void Add_recent_file(const std::string& path);
// Moves the entry of item k (1 to 4) to the top, the entries above it down one place; those below stay. Any
// other k only stores the path as the newest entry.
void Move_recent_file_to_top(const std::string& path, int k);

// Opens the file of item k with Open_project_file, without a dialog; `last_folder` stays. The entry goes to
// the top first unless it is the current file, which is then read again. A file that no longer exists is
// reported as Open reports it ("Cannot find file : -" and the path), and nothing changes: no file is made,
// the list keeps its order, the model stays. An item that shows no file does nothing.
void Open_recent_file(int16_t k);
