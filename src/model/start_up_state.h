// What the start-up fixes for the whole run: the deflection switches of the analysis, the project-file
// dialog's filter, the title part of the window caption and the initial folder of the file dialogs.
#pragma once
#include <string>

struct Start_up_state {
    bool sls_switch_1 = false;  // the three choose the deflection combination; nothing changes them later
    bool sls_switch_2 = true;
    bool sls_switch_3 = false;
    std::string file_dialog_filter;  // "*.zec3"
    std::string file_dialog_ext;     // "zec3"
    std::string caption_title;       // title part of the window caption
    std::string last_folder;         // initial folder of the Open and Save As dialogs
};
extern Start_up_state start_up_state;

inline auto& sls_switch_1 = start_up_state.sls_switch_1;
inline auto& sls_switch_2 = start_up_state.sls_switch_2;
inline auto& sls_switch_3 = start_up_state.sls_switch_3;
inline auto& file_dialog_filter = start_up_state.file_dialog_filter;
inline auto& file_dialog_ext = start_up_state.file_dialog_ext;
inline auto& caption_title = start_up_state.caption_title;
inline auto& last_folder = start_up_state.last_folder;
