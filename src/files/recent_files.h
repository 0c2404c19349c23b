// The recent-files list of the File menu: up to four project paths in the per-user settings (application
// "Zolm-NS3472", section "Recent Files", keys RecentFile1..RecentFile4, RecentFile1 the newest), shown by the
// menu items mnurecentfile(1) to mnurecentfile(4) of the main window.
#pragma once

constexpr const char* recent_files_app = "Zolm-NS3472";
constexpr const char* recent_files_section = "Recent Files";
constexpr int max_recent_files = 4;

// Fills the menu items from the stored list: item i shows "i. path" and becomes visible. With no first
// entry the menu stays as it is; items are never hidden or emptied again.
void Load_recent_files_menu();
