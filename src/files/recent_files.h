// The recent-files list of the File menu: up to four project paths in the per-user settings (application
// "Zolm-NS3472", section "Recent Files", keys RecentFile1..RecentFile4, RecentFile1 the newest), shown by the
// menu items mnurecentfile(1) to mnurecentfile(4) of the main window.
#pragma once
#include <cstdint>
#include <string>

constexpr const char* recent_files_app = "Zolm-NS3472";
constexpr const char* recent_files_section = "Recent Files";
constexpr int max_recent_files = 4;

// Fills the menu items from the stored list: item i shows "i. path", its number the access key, and becomes
// visible, and keeps the path in `recent_file_item_path`(i) (the caption doubles an "&" of the path, which a
// menu would take as an access key).
// With no first entry the menu stays as it is; items are never hidden or emptied again.
void Load_recent_files_menu();

// Stores the path as the newest entry: a path listed already (exactly, with case) moves up from where it
// stands, the entries above it move down one place, those below stay; a new path pushes the others down
// and the fourth falls off. One read-modify-write of the stored list under its lock, so that two copies of
// the program changing the list at once never list a file twice. Called after an Open, a recent file or a
// Save As succeeded; the menu is not refreshed here.
void Put_recent_file_first(const std::string& path);

// Opens the file of item k with Open_project_file, without a dialog; `last_folder` stays. Once the file is
// read, its entry goes to the top unless it was the current file, which is read again and stays where it
// is. A file that no longer exists is reported as Open reports it ("Cannot find file : -" and the path), and
// nothing changes: no file is made, the list keeps its order, the model stays; a file that cannot be read
// keeps its place as well. An item that shows no file does nothing.
void Open_recent_file(int16_t k);
