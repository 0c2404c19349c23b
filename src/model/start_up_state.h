// What the start-up fixes for the whole run: the deflection switches of the analysis, the project-file
// dialog's filter, the title part of the window caption and the initial folder of the file dialogs; and
// what the File menu's commands keep beside them.
#pragma once
#include <array>
#include <string>

struct Start_up_state {
    bool sls_switch_1 = false;  // the three choose the deflection combination; nothing changes them later
    bool sls_switch_2 = true;
    bool sls_switch_3 = false;
    std::string file_dialog_filter;    // "*.zec3"
    std::string file_dialog_ext;       // "zec3"
    std::string caption_title;         // title part of the window caption
    std::string saved_window_caption;  // the caption as it was before the last file command
    std::string last_folder;           // initial folder of the Open and Save As dialogs
    // The path each recent-file item mnurecentfile(1..4) shows, kept beside its caption (element 0, the
    // separator, is not used): the caption escapes "&", which a menu takes as an access key.
    std::array<std::string, 5> recent_file_item_path;
};
extern Start_up_state start_up_state;

inline auto& sls_switch_1 = start_up_state.sls_switch_1;
inline auto& sls_switch_2 = start_up_state.sls_switch_2;
inline auto& sls_switch_3 = start_up_state.sls_switch_3;
inline auto& file_dialog_filter = start_up_state.file_dialog_filter;
inline auto& file_dialog_ext = start_up_state.file_dialog_ext;
inline auto& caption_title = start_up_state.caption_title;
inline auto& saved_window_caption = start_up_state.saved_window_caption;
inline auto& last_folder = start_up_state.last_folder;
inline auto& recent_file_item_path = start_up_state.recent_file_item_path;
