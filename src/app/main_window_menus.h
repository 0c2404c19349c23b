// The main window's menu commands and its two language buttons. Each handler is thin: it opens a window by
// name or calls the routine that does the work. Only the language buttons look at `busy`.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The File menu's Open (1), Save (2) and Save As (3): for Open, the question about unsaved changes
// (Ask_to_save_changes) first; then the window caption kept in `saved_window_caption`, then
// File_menu_command.
void mnufileitem_Click(int16_t index);
// A recent file (1 to 4): the question about unsaved changes, the window caption kept in
// `saved_window_caption`, then Open_recent_file.
void mnurecentfile_Click(int16_t index);
// After the question about unsaved changes, unloads the main window, whose unload handler unloads the
// windows that close with it and ends the program.
void mnuexit_Click();
// The Setup dialog `frm_Zolm_EC3_default`, modal.
void mnudefault_Click();
// The print-options dialog `frm_Zolm_EC3_printout`, modal.
void mnuutskrift_Click();
// `Show_help_contents`.
void mnuhelpcontents_Click();
// `Show_about_box`: the About box, modal, with its texts of the current language.
void mnuabout_Click();
// Unless `busy`: the language, both caption sets of the main window in it, and one pass.
void Cmd_eng_Click();
void Cmd_nor_Click();

// An item of the Profile menu: the family it makes current and the family's dialog. The series name is
// set only by the items whose dialog does not set its own (nullptr: left as it was).
struct Profile_menu_item {
    const char* item;
    int16_t type;
    const char* series_name;
    const char* dialog;
    bool modeless;  // the British families' dialogs stay open beside the main window
};
// The items of the Profile menu in menu order (the heading of the British families has no command).
const std::vector<Profile_menu_item>& Profile_menu_items();
// The click of a Profile item: `section_type` (and the series name) first, then the family's dialog.
void Profile_menu_Click(const Profile_menu_item& item);

// A control of the main window and the handler of its click, for the window on screen to connect.
struct Main_window_command {
    std::string control;
    std::function<void()> handler;
};
// The commands of this file: the menu items and the language buttons.
std::vector<Main_window_command> Main_window_menu_commands();
